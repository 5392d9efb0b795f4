#pragma once

#include <optional>
#include <string>

class ShapeView;

// Plain-text forms of the shape as the grid shows it (its ShapeView: a moveable shape moved to its
// selected base note), for pasting into a mail, a forum post or a song sheet. Lines end with CR LF. The texts
// are the shape's own UTF-8 bytes; column widths count bytes, as the marks are usually digits.

// Strings as lines, frets as columns. With showNotes every marked cell also names its note, with
// octave marks when octaveMarks is set as well.
std::string HorizontalFingeringText(const ShapeView& view, bool showNotes, bool octaveMarks);

// Frets as lines, strings as columns.
std::string VerticalFingeringText(const ShapeView& view, bool showNotes, bool octaveMarks);

// One fret number per string (the lowest marked fret); nullopt for a scale, which has no single
// fret per string.
std::optional<std::string> TabChordText(const ShapeView& view);

// A copy text for a player with a capo on fret `capo`: `capoLine` ("Capo 2") as its first line,
// then the text; without a capo (0 or less) the text as it is.
std::string WithCapoLine(const std::string& text, int capo, const std::string& capoLine);

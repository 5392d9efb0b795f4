#pragma once

#include <string>

class CChordShape;
class ShapeView;

enum class DiagramLabels { Fingers, Notes, Intervals };

struct DiagramOptions {
    DiagramLabels labels = DiagramLabels::Fingers;
    bool leftHanded = false;   // mirrored: the low E string (chords) or the nut (scales) on the right
    int width = 0;             // width attribute in pixels; 0 keeps the drawing's own size
    // A capo on this fret (0 for none) is drawn over the strings and named under the drawing with
    // `capoText` ("Capo 2", in the reader's language); the shape is drawn as fingered.
    int capo = 0;
    std::string capoText {};
};

// Draws a shape as chord books do, as plain SVG 1.1 text: a chord as a vertical box of the
// instrument's strings (the lowest string, a guitar's low E, on the left) with its frets, a scale
// as a horizontal fretboard. A tuning other than the instrument's standard one is written under
// the strings. The same input
// and options always give the same bytes, so files can be compared and cached. Coordinates are
// written with a fixed decimal point whatever the locale, and text uses a generic font family.
class CDiagramWriter {
public:
    // The shape as the fretboard shows it, named `name` above the drawing and in its title (an
    // empty name draws no name line).
    static std::string Write(const ShapeView& view, const std::string& name, const DiagramOptions& options);

    // The name a shape is listed under: a moveable shape's stored name lacks its root
    // ("m7 (E shape)"), so the selected base note is put in front, as the chord list does.
    static std::string ShapeName(const CChordShape& shape);

    // "fingers", "notes", "intervals"; false for anything else.
    static bool ParseLabels(const std::string& text, DiagramLabels& labels);
    // The interval of a note above a root within one octave: "R", "b2", "2", "b3" ... "7".
    static std::string IntervalName(int root, int note);
};

/*
 * Builds copy texts of a ShapeView as character grids. Each text starts with Header, then walks
 * frets lowestFret..highestFret of the view's extent and asks CellText for each string. Cells are
 * padded with dashes so the '|' separators line up. WithCapoLine can then put a capo line in front
 * of any of them.
 */
#include "model/FingeringText.h"

#include "model/ShapeView.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string FretNumber(int fret)
{
    char text[16];
    // Fret 3 gives "03", so fret columns start two characters wide.
    std::snprintf(text, sizeof text, "%02d", fret);
    return text;
}

std::string Header(const ShapeView& view)
{
    return NoteName(view.BaseNote()) + " - " + view.ChordName() + kLineEnd + kLineEnd;
}

std::string Repeat(char c, int count)
{
    // A count of zero or less gives no padding, as when a cell fills its column.
    return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}

ShapeView::NoteLabel Label(bool showNotes, bool octaveMarks)
{
    if (!showNotes)
        return ShapeView::NoteLabel::None;
    return octaveMarks ? ShapeView::NoteLabel::Pitch : ShapeView::NoteLabel::Note;
}

// Room for the widest mark, plus the space and the longest note name ("C#", or "C#''''" with
// octave marks) when notes are shown.
int ColumnWidth(const CChordShape::Extent& extent, bool showNotes, bool octaveMarks)
{
    if (!showNotes)
        return extent.longestMark;
    // Longest mark 1 with notes shown: 1 + 3 = 4; with octave marks, 1 + 7 = 8.
    return extent.longestMark + (octaveMarks ? 7 : 3);
}

} // namespace

std::string HorizontalFingeringText(const ShapeView& view, bool showNotes, bool octaveMarks)
{
    const CChordShape::Extent& extent = view.GetExtent();
    const int width = ColumnWidth(extent, showNotes, octaveMarks);
    // The three spaces stand for a one-byte tuning name and its " |".
    std::string text = Header(view) + "   ";
    // No marked fret gives lowestFret = highestFret = -1 and so no columns at all.
    for (int fret = extent.lowestFret; fret >= 0 && fret <= extent.highestFret; ++fret)
        text += FretNumber(fret) + Repeat(' ', std::max(width, 1));
    text += kLineEnd;
    for (int string = 0; string < view.StringCount(); ++string) {
        text += view.TuningName(string) + " |";
        for (int fret = extent.lowestFret; fret >= 0 && fret <= extent.highestFret; ++fret) {
            const std::string cell = view.CellText(string, fret, Label(showNotes, octaveMarks));
            // Cells are padded to width + 1 and closed by '|'. With width 4, "3" gives "3----|",
            // six bytes, as wide as the header's "03" plus four spaces.
            text += cell + Repeat('-', width - static_cast<int>(cell.size()) + 1) + "|";
        }
        text += kLineEnd;
    }
    return text;
}

std::string VerticalFingeringText(const ShapeView& view, bool showNotes, bool octaveMarks)
{
    const CChordShape::Extent& extent = view.GetExtent();
    const int width = ColumnWidth(extent, showNotes, octaveMarks);
    // The margin matches each fret line's two digits and '|'.
    std::string text = Header(view) + "  |";
    for (int string = 0; string < view.StringCount(); ++string)
        text += view.TuningName(string) + Repeat('-', width - 1) + "|";
    text += std::string(kLineEnd) + "  |";
    for (int string = 0; string < view.StringCount(); ++string)
        text += "-" + Repeat('-', width - 1) + "|";
    text += kLineEnd;
    for (int fret = extent.lowestFret; fret >= 0 && fret <= extent.highestFret; ++fret) {
        text += FretNumber(fret) + "|";
        for (int string = 0; string < view.StringCount(); ++string) {
            const std::string cell = view.CellText(string, fret, Label(showNotes, octaveMarks));
            // Cells are padded to width only, so with a one-byte tuning name each column is width
            // + 1 bytes in every row.
            text += cell + Repeat('-', width - static_cast<int>(cell.size())) + "|";
        }
        text += kLineEnd;
    }
    return text;
}

std::optional<std::string> TabChordText(const ShapeView& view)
{
    if (view.IsScale())
        return std::nullopt;
    std::string text = Header(view);
    for (int string = 0; string < view.StringCount(); ++string) {
        const int fret = view.StringFret(string);
        // An unmarked string (StringFret below 0) shows "--", as wide as a fret number.
        const std::string fretText = fret >= 0 ? FretNumber(fret) : "--";
        text += view.TuningName(string) + " |" + fretText + "|" + kLineEnd;
    }
    return text;
}

std::string WithCapoLine(const std::string& text, int capo, const std::string& capoLine)
{
    if (capo <= 0)
        return text;
    // CR LF, as kLineEnd writes the other lines.
    return capoLine + "\r\n" + text;
}

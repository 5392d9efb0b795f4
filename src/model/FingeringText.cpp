#include "model/FingeringText.h"

#include "model/ChordShape.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string FretNumber(int fret)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", fret);
    return text;
}

std::string Header(const CChordShape& shape)
{
    return NoteName(shape.GetBaseNote()) + " - " + shape.GetChordName() + kLineEnd + kLineEnd;
}

std::string Repeat(char c, int count)
{
    return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}

// What one cell of a grid copy shows: the mark, and after a space its note when notes are shown.
std::string CellText(const CChordShape& shape, int string, int fret, bool showNotes, bool octaveMarks)
{
    std::string text = shape.GetDisplayedMark(string, fret);
    if (showNotes && !text.empty())
        text += " " + (octaveMarks ? shape.PitchNameAt(string, fret) : shape.NoteNameAt(string, fret));
    return text;
}

// Room for the widest mark, plus the space and the longest note name ("C#", or "C#''''" with
// octave marks) when notes are shown.
int ColumnWidth(const CChordShape::Extent& extent, bool showNotes, bool octaveMarks)
{
    if (!showNotes)
        return extent.longestMark;
    return extent.longestMark + (octaveMarks ? 7 : 3);
}

} // namespace

std::string HorizontalFingeringText(const CChordShape& shape, bool showNotes, bool octaveMarks)
{
    const CChordShape::Extent extent = shape.DisplayedExtent();
    const int width = ColumnWidth(extent, showNotes, octaveMarks);
    std::string text = Header(shape) + "   ";
    // No marked fret gives lowestFret = highestFret = -1 and so no columns at all.
    for (int fret = extent.lowestFret; fret >= 0 && fret <= extent.highestFret; ++fret)
        text += FretNumber(fret) + Repeat(' ', std::max(width, 1));
    text += kLineEnd;
    for (int string = 0; string < CChordShape::kStringCount; ++string) {
        text += shape.NoteNameAt(string, 0) + " |";
        for (int fret = extent.lowestFret; fret >= 0 && fret <= extent.highestFret; ++fret) {
            const std::string cell = CellText(shape, string, fret, showNotes, octaveMarks);
            text += cell + Repeat('-', width - static_cast<int>(cell.size()) + 1) + "|";
        }
        text += kLineEnd;
    }
    return text;
}

std::string VerticalFingeringText(const CChordShape& shape, bool showNotes, bool octaveMarks)
{
    const CChordShape::Extent extent = shape.DisplayedExtent();
    const int width = ColumnWidth(extent, showNotes, octaveMarks);
    std::string text = Header(shape) + "  |";
    for (int string = 0; string < CChordShape::kStringCount; ++string)
        text += shape.NoteNameAt(string, 0) + Repeat('-', width - 1) + "|";
    text += std::string(kLineEnd) + "  |";
    for (int string = 0; string < CChordShape::kStringCount; ++string)
        text += "-" + Repeat('-', width - 1) + "|";
    text += kLineEnd;
    for (int fret = extent.lowestFret; fret >= 0 && fret <= extent.highestFret; ++fret) {
        text += FretNumber(fret) + "|";
        for (int string = 0; string < CChordShape::kStringCount; ++string) {
            const std::string cell = CellText(shape, string, fret, showNotes, octaveMarks);
            text += cell + Repeat('-', width - static_cast<int>(cell.size())) + "|";
        }
        text += kLineEnd;
    }
    return text;
}

std::optional<std::string> TabChordText(const CChordShape& shape)
{
    if (shape.IsScale())
        return std::nullopt;
    const CChordShape::Extent extent = shape.DisplayedExtent();
    std::string text = Header(shape);
    for (int string = 0; string < CChordShape::kStringCount; ++string) {
        std::string fretText = "--";
        for (int fret = extent.lowestFret; fret >= 0 && fret <= extent.highestFret; ++fret) {
            if (!shape.GetDisplayedMark(string, fret).empty()) {
                fretText = FretNumber(fret);
                break;
            }
        }
        text += shape.NoteNameAt(string, 0) + " |" + fretText + "|" + kLineEnd;
    }
    return text;
}

#include "model/ShapeView.h"

#include <algorithm>

namespace {

std::string JoinNames(const std::vector<int>& values, std::string (*name)(int))
{
    std::string text;
    for (const int value : values) {
        if (!text.empty())
            text += " - ";
        text += name(value);
    }
    return text;
}

} // namespace

ShapeView::ShapeView()
    : ShapeView(CChordShape())
{
}

ShapeView::ShapeView(const CChordShape& shape)
    : m_strChordName(shape.GetChordName())
    , m_nBaseNote(shape.GetBaseNote())
    , m_bIsScale(shape.IsScale())
{
    // The shift is worked out once; every cell is then read through it.
    const int shift = shape.IsMoveable() ? shape.ComputeShift() : 0;
    const bool knownBase = m_nBaseNote >= 0 && m_nBaseNote < kNoteCount;
    std::array<bool, kNoteCount> notePresent {};
    std::array<bool, kPitchCount> pitchPresent {};
    int bassPitch = kPitchCount;
    for (int fret = 0; fret < CChordShape::kFretCount; ++fret) {
        for (int string = 0; string < kStringCount; ++string) {
            Cell& cell = m_Cells[static_cast<size_t>(string)][static_cast<size_t>(fret)];
            cell.mark = shape.ShiftedMark(string, fret, shift);
            cell.note = shape.NoteAt(string, fret);
            cell.pitch = shape.PitchAt(string, fret);
            // Without a selected base note no cell is one, not even an open string whose tuning
            // names no note.
            cell.baseNote = knownBase && cell.note == m_nBaseNote;
            m_Extent.longestMark = std::max(m_Extent.longestMark, static_cast<int>(cell.mark.size()));
            if (!cell.IsMarked())
                continue;
            ++m_nMarkCount;
            if (m_Extent.lowestFret < 0)
                m_Extent.lowestFret = fret;
            m_Extent.highestFret = fret;
            if (cell.note >= 0 && cell.note < kNoteCount)
                notePresent[static_cast<size_t>(cell.note)] = true;
            if (cell.pitch >= 0 && cell.pitch < kPitchCount) {
                pitchPresent[static_cast<size_t>(cell.pitch)] = true;
                if (cell.pitch < bassPitch) {
                    bassPitch = cell.pitch;
                    m_nBassString = string;
                }
            }
        }
    }
    int note = knownBase ? m_nBaseNote : 0;
    for (int step = 0; step < kNoteCount; ++step) {
        if (notePresent[static_cast<size_t>(note)])
            m_ContainedNotes.push_back(note);
        note = note == kNoteCount - 1 ? 0 : note + 1;
    }
    for (int pitch = 0; pitch < kPitchCount; ++pitch) {
        if (pitchPresent[static_cast<size_t>(pitch)])
            m_SoundingPitches.push_back(pitch);
    }
}

const ShapeView::Cell& ShapeView::At(int string, int fret) const
{
    static const Cell kOutside;
    if (string < 0 || string >= kStringCount || fret < 0 || fret >= CChordShape::kFretCount)
        return kOutside;
    return m_Cells[static_cast<size_t>(string)][static_cast<size_t>(fret)];
}

std::string ShapeView::CellText(int string, int fret, NoteLabel label) const
{
    const Cell& cell = At(string, fret);
    if (label == NoteLabel::None || !cell.IsMarked())
        return cell.mark;
    return cell.mark + " " + (label == NoteLabel::Pitch ? PitchName(cell.pitch) : NoteName(cell.note));
}

int ShapeView::StringFret(int string) const
{
    for (int fret = 0; fret < CChordShape::kFretCount; ++fret) {
        if (At(string, fret).IsMarked())
            return fret;
    }
    return -1;
}

int ShapeView::BassNote() const
{
    return NoteOfPitch(BassPitch());
}

std::string ShapeView::ContainedNotesText() const
{
    return JoinNames(m_ContainedNotes, NoteName);
}

std::string ShapeView::ContainedPitchesText() const
{
    return JoinNames(m_SoundingPitches, PitchName);
}

CChordShape::PitchCellArrays ShapeView::PitchCells() const
{
    CChordShape::PitchCellArrays cells;
    cells.pitch.fill(-1);
    cells.string.fill(-1);
    cells.fret.fill(-1);
    for (int fret = 0; fret < CChordShape::kFretCount; ++fret) {
        for (int string = 0; string < kStringCount; ++string) {
            const Cell& cell = At(string, fret);
            if (!cell.IsMarked() || cell.pitch < 0 || cell.pitch >= kPitchCount)
                continue;
            const auto index = static_cast<size_t>(cell.pitch);
            if (cells.pitch[index] >= 0)
                continue;
            cells.pitch[index] = cell.pitch;
            cells.string[index] = string;
            cells.fret[index] = fret;
        }
    }
    return cells;
}

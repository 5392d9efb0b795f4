// The displayed view of a shape: how a moveable shape is moved to the selected base note, and
// everything evaluated through that view.
#include "model/ChordShape.h"

#include <algorithm>

namespace {

constexpr int kOctave = 12;

// The shift that moves a shape stored at base note `stored` to base note `selected`: the direct
// distance when the moved marks still fit on the neck, else one octave the other way, so that the
// shape's pitch classes always follow the selected base note.
int ShiftBetween(int stored, int selected, const CChordShape::Extent& extent)
{
    if (selected == stored)
        return 0;
    if (selected > stored) {
        const int up = selected - stored;
        return extent.highestFret + up < CChordShape::kFretCount ? up : up - kOctave;
    }
    const int down = stored - selected;
    return extent.lowestFret - down > 0 ? -down : kOctave - down;
}

} // namespace

CChordShape::Extent CChordShape::ScanExtent(bool displayed, int shift) const
{
    Extent extent {-1, -1, 0};
    for (int fret = 0; fret < kFretCount; ++fret) {
        for (int string = 0; string < kStringCount; ++string) {
            const std::string mark = displayed ? ShiftedMark(string, fret, shift) : GetMark(string, fret);
            extent.longestMark = std::max(extent.longestMark, static_cast<int>(mark.size()));
            if (mark.empty())
                continue;
            if (extent.lowestFret < 0)
                extent.lowestFret = fret;
            extent.highestFret = fret;
        }
    }
    return extent;
}

void CChordShape::RefreshExtent(bool displayed) const
{
    if (!m_bExtentStale)
        return;
    int shift = 0;
    if (displayed && IsMoveable())
        shift = ShiftBetween(NoteFromName(GetStoredBaseNoteName()), m_nBaseNote, ScanExtent(false, 0));
    m_Extent = ScanExtent(displayed, shift);
    m_bExtentStale = false;
}

CChordShape::Extent CChordShape::DisplayedExtent() const
{
    return ScanExtent(true, IsMoveable() ? ComputeShift() : 0);
}

int CChordShape::ComputeShift() const
{
    // The cached extent is used as it stands: a shape just loaded has 0, 0, 0 until a mark is
    // edited, and the positions at which library shapes are shown rely on that.
    RefreshExtent(false);
    return ShiftBetween(NoteFromName(GetStoredBaseNoteName()), m_nBaseNote, m_Extent);
}

std::string CChordShape::ShiftedMark(int string, int fret, int shift) const
{
    if (!ValidPosition(string, fret))
        return {};
    int stored = fret - shift;
    // Frets moved off either end of the neck come back two octaves away, keeping the pitch
    // class of the moved shape.
    if (stored < 0)
        stored += 2 * kOctave;
    if (stored >= kFretCount)
        stored -= 2 * kOctave;
    if (stored < 0)
        return {};
    return GetMark(string, stored);
}

std::string CChordShape::GetDisplayedMark(int string, int fret, bool raw) const
{
    if (raw || !IsMoveable())
        return GetMark(string, fret);
    return ShiftedMark(string, fret, ComputeShift());
}

void CChordShape::SetBaseNote(int note)
{
    if (note == -1) {
        m_nBaseNote = NoteFromName(GetStoredBaseNoteName());
        return;
    }
    m_nBaseNote = note;
    // The shape opens where its moved marks lie; the marks themselves stay as stored.
    SetTabPosStart(GetTabPosStart() + ComputeShift());
}

bool CChordShape::SelectBaseNote(std::string_view name)
{
    m_nBaseNote = NoteFromName(name);
    return true;
}

bool CChordShape::IsBaseNoteCell(int string, int fret) const
{
    // Without a selected base note no cell is one, not even an open string whose tuning names
    // no note.
    const std::string base = NoteName(m_nBaseNote);
    return !base.empty() && NoteNameAt(string, fret) == base;
}

std::string CChordShape::ContainedNotes() const
{
    const int shift = IsMoveable() ? ComputeShift() : 0;
    std::array<bool, kNoteCount> present {};
    for (int fret = 0; fret < kFretCount; ++fret) {
        for (int string = 0; string < kStringCount; ++string) {
            const int note = NoteAt(string, fret);
            if (note >= 0 && note < kNoteCount && !ShiftedMark(string, fret, shift).empty())
                present[static_cast<size_t>(note)] = true;
        }
    }
    // Listed from the base note upwards, so that a chord reads root first.
    int note = m_nBaseNote >= 0 && m_nBaseNote < kNoteCount ? m_nBaseNote : 0;
    std::string text;
    for (int step = 0; step < kNoteCount; ++step) {
        if (present[static_cast<size_t>(note)]) {
            if (!text.empty())
                text += " - ";
            text += NoteName(note);
        }
        note = note == kNoteCount - 1 ? 0 : note + 1;
    }
    return text;
}

std::string CChordShape::ContainedPitches() const
{
    const int shift = IsMoveable() ? ComputeShift() : 0;
    std::array<bool, kPitchCount> present {};
    for (int fret = 0; fret < kFretCount; ++fret) {
        for (int string = 0; string < kStringCount; ++string) {
            const int pitch = PitchAt(string, fret);
            if (pitch >= 0 && pitch < kPitchCount && !ShiftedMark(string, fret, shift).empty())
                present[static_cast<size_t>(pitch)] = true;
        }
    }
    std::string text;
    for (int pitch = 0; pitch < kPitchCount; ++pitch) {
        if (!present[static_cast<size_t>(pitch)])
            continue;
        if (!text.empty())
            text += " - ";
        text += PitchName(pitch);
    }
    return text;
}

CChordShape::PitchCellArrays CChordShape::PitchCells() const
{
    PitchCellArrays cells;
    cells.pitch.fill(-1);
    cells.string.fill(-1);
    cells.fret.fill(-1);
    const int shift = IsMoveable() ? ComputeShift() : 0;
    for (int fret = 0; fret < kFretCount; ++fret) {
        for (int string = 0; string < kStringCount; ++string) {
            const int pitch = PitchAt(string, fret);
            if (pitch < 0 || pitch >= kPitchCount || ShiftedMark(string, fret, shift).empty())
                continue;
            const auto index = static_cast<size_t>(pitch);
            if (cells.pitch[index] >= 0)
                continue;
            cells.pitch[index] = pitch;
            cells.string[index] = string;
            cells.fret[index] = fret;
        }
    }
    return cells;
}

int CChordShape::CountMarks() const
{
    const int shift = IsMoveable() ? ComputeShift() : 0;
    int count = 0;
    for (int fret = 0; fret < kFretCount; ++fret) {
        for (int string = 0; string < kStringCount; ++string) {
            if (!ShiftedMark(string, fret, shift).empty())
                ++count;
        }
    }
    return count;
}

// How a moveable shape is moved to the selected base note; ShapeView evaluates the result.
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
        for (int string = 0; string < StringCount(); ++string) {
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

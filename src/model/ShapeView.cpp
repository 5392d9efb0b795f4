/*
 * ShapeView's constructor reads the shape once. From it, it derives the cells, the extent, the
 * mark count, the contained notes, the sounding pitches and the bass string. All later queries
 * read only these stored values. The capo and the spelling are never stored: the text and note
 * methods apply the NoteDisplay they are given each time they are called, so one view serves any
 * capo.
 */
#include "model/ShapeView.h"

#include "model/ChordNamer.h"

#include <algorithm>

namespace {

// Joins the names with " - "; an empty list gives "".
template <typename Name>
std::string JoinNames(const std::vector<int>& values, Name name)
{
    std::string text;
    for (const int value : values) {
        if (!text.empty())
            text += " - ";
        text += name(value);
    }
    return text;
}

// A pitch of -1 stays -1, and a negative capo counts as 0.
int RaisedPitch(int pitch, int capo)
{
    return pitch < 0 ? -1 : pitch + std::max(capo, 0);
}

} // namespace

// Delegates to a default-constructed CChordShape.
ShapeView::ShapeView()
    : ShapeView(CChordShape())
{
}

ShapeView::ShapeView(const CChordShape& shape)
    : m_pInstrument(&shape.GetInstrument())
    , m_Tuning(shape.TuningPitches())
    , m_nStringCount(shape.StringCount())
    , m_strChordName(shape.GetChordName())
    , m_nBaseNote(shape.GetBaseNote())
    , m_bIsScale(shape.IsScale())
{
    // The shift is worked out once; every cell is then read through it.
    const int shift = shape.IsMoveable() ? shape.ComputeShift() : 0;
    // A base note outside 0..11 counts as none. Then no cell is a base note, and the contained
    // notes are listed from C.
    const bool knownBase = m_nBaseNote >= 0 && m_nBaseNote < kNoteCount;
    std::array<bool, kNoteCount> notePresent {};
    std::array<bool, kPitchCount> pitchPresent {};
    // This starts above every valid pitch, so the first pitched mark always becomes the bass.
    // Frets run outer and ascending, and strings run from 0 upward. Because the test is strict, of
    // two cells with the same lowest pitch the first one reached keeps m_nBassString.
    int bassPitch = kPitchCount;
    for (int fret = 0; fret < CChordShape::kFretCount; ++fret) {
        for (int string = 0; string < m_nStringCount; ++string) {
            Cell& cell = m_Cells[static_cast<size_t>(string)][static_cast<size_t>(fret)];
            cell.mark = shape.ShiftedMark(string, fret, shift);
            cell.note = shape.NoteAt(string, fret);
            cell.pitch = shape.PitchAt(string, fret);
            // Without a selected base note no cell is one, not even an open string whose tuning
            // names no note.
            cell.baseNote = knownBase && cell.note == m_nBaseNote;
            // This runs before the unmarked check, but an unmarked cell's mark has size 0 and so
            // never raises the maximum.
            m_Extent.longestMark = std::max(m_Extent.longestMark, static_cast<int>(cell.mark.size()));
            if (!cell.IsMarked())
                continue;
            ++m_nMarkCount;
            // Frets ascend in the outer loop, so the first marked cell sets lowestFret.
            // highestFret is overwritten by each mark and ends at the last marked fret.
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
    // The walk goes from the base note upward. For base A (9) with notes {0, 4, 9}, the list
    // becomes 9, 0, 4 (A C E).
    int note = knownBase ? m_nBaseNote : 0;
    for (int step = 0; step < kNoteCount; ++step) {
        if (notePresent[static_cast<size_t>(note)])
            m_ContainedNotes.push_back(note);
        note = note == kNoteCount - 1 ? 0 : note + 1;
    }
    // Walking 0..127 yields each pitch once in ascending order, which BassPitch relies on.
    for (int pitch = 0; pitch < kPitchCount; ++pitch) {
        if (pitchPresent[static_cast<size_t>(pitch)])
            m_SoundingPitches.push_back(pitch);
    }
}

const ShapeView::Cell& ShapeView::At(int string, int fret) const
{
    // One shared unmarked cell with note and pitch -1, returned for every out-of-range request.
    static const Cell kOutside;
    if (string < 0 || string >= m_nStringCount || fret < 0 || fret >= CChordShape::kFretCount)
        return kOutside;
    return m_Cells[static_cast<size_t>(string)][static_cast<size_t>(fret)];
}

std::string ShapeView::CellText(int string, int fret, NoteLabel label, const NoteDisplay& display) const
{
    const Cell& cell = At(string, fret);
    // With no label, or an unmarked cell, only the mark is returned, which is "" for an unmarked
    // cell.
    if (label == NoteLabel::None || !cell.IsMarked())
        return cell.mark;
    const int note = SoundingNote(string, fret, display.capo);
    if (label == NoteLabel::Pitch)
        return cell.mark + " " + SpelledPitchName(RaisedPitch(cell.pitch, display.capo), display.spelling);
    if (label == NoteLabel::Interval && display.names != nullptr) {
        // A note the names leave without a label (nothing named) keeps its name.
        if (const std::string_view interval = display.names->IntervalLabel(note); !interval.empty())
            return cell.mark + " " + std::string(interval);
    }
    return cell.mark + " " + SpelledNoteName(note, display.spelling);
}

int ShapeView::SoundingNote(int string, int fret, int capo) const
{
    const int note = At(string, fret).note;
    // For example, note B (11) with capo 3 gives (11 + 3) % 12 = 2, which is D.
    return note < 0 ? -1 : (note + std::max(capo, 0)) % kNoteCount;
}

bool ShapeView::IsRootCell(int string, int fret, const NoteDisplay& display) const
{
    // Without names there is no root, so no cell is the root cell.
    if (display.names == nullptr || !At(string, fret).IsMarked())
        return false;
    const int root = display.names->Root();
    return root >= 0 && SoundingNote(string, fret, display.capo) == root;
}

int ShapeView::StringFret(int string) const
{
    // Frets ascend, so the first mark found is the lowest. An out-of-range string reads unmarked
    // through At and gives -1.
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

std::string ShapeView::ContainedNotesText(const NoteDisplay& display) const
{
    // The order stays that of the fingered notes from the base note, so the list still reads
    // root first with a capo on.
    return JoinNames(m_ContainedNotes, [&display](int note) {
        // For example, stored notes 9, 0, 4 with capo 2 read B, D, F#. The order stays as stored,
        // even though it is no longer ascending from the new root.
        return SpelledNoteName((note + std::max(display.capo, 0)) % kNoteCount, display.spelling);
    });
}

std::string ShapeView::ContainedPitchesText(const NoteDisplay& display) const
{
    return JoinNames(m_SoundingPitches, [&display](int pitch) {
        return SpelledPitchName(RaisedPitch(pitch, display.capo), display.spelling);
    });
}

// Each array is indexed by pitch, and -1 means no cell sounds that pitch.
CChordShape::PitchCellArrays ShapeView::PitchCells() const
{
    CChordShape::PitchCellArrays cells;
    cells.pitch.fill(-1);
    cells.string.fill(-1);
    cells.fret.fill(-1);
    for (int fret = 0; fret < CChordShape::kFretCount; ++fret) {
        for (int string = 0; string < m_nStringCount; ++string) {
            const Cell& cell = At(string, fret);
            if (!cell.IsMarked() || cell.pitch < 0 || cell.pitch >= kPitchCount)
                continue;
            const auto index = static_cast<size_t>(cell.pitch);
            // A pitch already filled keeps its first cell. Frets run outer and ascending and
            // strings run from 0 upward, so the lowest fret wins first.
            if (cells.pitch[index] >= 0)
                continue;
            cells.pitch[index] = cell.pitch;
            cells.string[index] = string;
            cells.fret[index] = fret;
        }
    }
    return cells;
}

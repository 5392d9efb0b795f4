#pragma once

#include "model/ChordShape.h"
#include "model/NoteSpelling.h"
#include "model/Notes.h"

#include <array>
#include <string>
#include <vector>

struct SoundingNames;

// How the note names of a view are shown. A capo leaves the shape as it is fingered (the marks,
// the frets, the files) and changes only what sounds: every note name shown is the one the string
// sounds with the capo on. Spelling is for display only; files keep the sharp names.
struct NoteDisplay {
    NoteSpelling spelling = NoteSpelling::Sharps;
    int capo = 0;                          // the capo's fret, 0 for none
    const SoundingNames* names = nullptr;  // what sounds, named: the root of interval labels
};

// What the fretboard shows of a shape: every cell of the neck as displayed for the selected base
// note (a moveable shape moved there), with what each cell sounds, and what follows from the
// marks as a whole. It is computed once from the shape after each change; the grid, the copy
// texts, the command line, the player and every other view read this value rather than
// scanning the shape again, so they cannot disagree about what is displayed.
//
// A view is a plain value: it keeps no reference to the shape, so a playback worker or another
// thread may hold a copy while the shape is edited.
class ShapeView {
public:
    // One cell: the displayed mark ("" when the cell is not marked), the note index 0..11 and the
    // MIDI pitch 0..127 the string sounds at that fret (-1 when its tuning names no note), and
    // whether it sounds the selected base note.
    struct Cell {
        std::string mark;
        int note = -1;
        int pitch = -1;
        bool baseNote = false;

        bool IsMarked() const { return !mark.empty(); }
    };

    // Which name a cell's text adds after its mark: none, the note ("D"), the pitch with its
    // octave marks ("D'") or the interval from the named root ("b3"; the note when nothing is
    // named).
    enum class NoteLabel { None, Note, Pitch, Interval };

    // An empty guitar neck in standard tuning with no base note, as a fresh window shows before
    // the first shape is displayed.
    ShapeView();
    explicit ShapeView(const CChordShape& shape);

    // The shape's instrument and its number of strings (rows 0..StringCount() - 1).
    const Instrument& GetInstrument() const { return *m_pInstrument; }
    int StringCount() const { return m_nStringCount; }
    // The open strings' pitches, -1 for a string without a note and past the string count.
    const StringPitches& TuningPitches() const { return m_Tuning; }
    // Whether the strings are tuned other than the instrument's standard tuning.
    bool IsRetuned() const { return !m_pInstrument->IsStandard(m_Tuning); }

    // Cells outside the neck read as an unmarked cell without a note.
    const Cell& At(int string, int fret) const;
    const std::string& Mark(int string, int fret) const { return At(string, fret).mark; }

    // The mark, followed by a space and the cell's note or pitch name (or interval) when `label`
    // asks for one and the cell is marked.
    std::string CellText(int string, int fret, NoteLabel label, const NoteDisplay& display = {}) const;
    // The note index a cell sounds with a capo on fret `capo`; -1 for a cell without a note.
    int SoundingNote(int string, int fret, int capo) const;
    // Whether a marked cell sounds the root of the named chord or scale.
    bool IsRootCell(int string, int fret, const NoteDisplay& display) const;

    // --- the shape as a whole
    int BaseNote() const { return m_nBaseNote; } // the selected base note, -1 for none
    const std::string& ChordName() const { return m_strChordName; }
    bool IsScale() const { return m_bIsScale; }
    // The open string's note index (-1 when its tuning names no note) and name ("" then).
    int TuningNote(int string) const { return At(string, 0).note; }
    std::string TuningName(int string) const { return NoteName(TuningNote(string)); }

    // Lowest and highest marked fret (-1 for both when nothing is marked) and the byte length of
    // the longest mark, over the displayed marks.
    const CChordShape::Extent& GetExtent() const { return m_Extent; }
    int MarkCount() const { return m_nMarkCount; }

    // The lowest marked fret of a string, -1 when the string has no mark (not played).
    int StringFret(int string) const;

    // The pitch classes the marks sound, each once, listed from the base note upwards (from C
    // without a base note), so that a chord reads root first.
    const std::vector<int>& ContainedNotes() const { return m_ContainedNotes; }
    // The pitches the marks sound, each once, lowest first.
    const std::vector<int>& SoundingPitches() const { return m_SoundingPitches; }
    // The lowest sounding pitch (the bass) and the string that sounds it, -1 when nothing is
    // marked; its note is NoteOfPitch(BassPitch()).
    int BassPitch() const { return m_SoundingPitches.empty() ? -1 : m_SoundingPitches.front(); }
    int BassString() const { return m_nBassString; }
    int BassNote() const;

    // The texts the window and the command line show: "C - E - G" and "C' - E' - G'" (what
    // sounds with the display's capo, in its spelling).
    std::string ContainedNotesText(const NoteDisplay& display = {}) const;
    std::string ContainedPitchesText(const NoteDisplay& display = {}) const;

    // For every pitch 0..127 the first marked cell that sounds it (lowest fret first, then the
    // highest string): what playing a shape walks through.
    CChordShape::PitchCellArrays PitchCells() const;

private:
    std::array<std::array<Cell, CChordShape::kFretCount>, kMaxStringCount> m_Cells;
    const Instrument* m_pInstrument = &Instrument::Guitar();
    StringPitches m_Tuning {};
    int m_nStringCount = kStringCount;
    CChordShape::Extent m_Extent {-1, -1, 0};
    std::vector<int> m_ContainedNotes;
    std::vector<int> m_SoundingPitches;
    std::string m_strChordName;
    int m_nBaseNote = -1;
    int m_nMarkCount = 0;
    int m_nBassString = -1;
    bool m_bIsScale = false;
};

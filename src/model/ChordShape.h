#pragma once

#include "model/Instrument.h"
#include "model/NoteSpelling.h"
#include "model/Notes.h"
#include "table/ClassTable.h"

#include <array>
#include <string>
#include <string_view>

// Which reader accepted a chord file.
enum class ChordFileForm { None, Binary, Xml };

// Why a chord file was not taken.
enum class ChordFileProblem {
    None,
    Unreadable,        // neither table form, or damaged
    NoStringRows,      // a table without rows
    StringRowCount,    // mark rows no instrument has, or more than its instrument's strings
    UnknownInstrument, // an instrument id the program does not know
    TuningDisagrees,   // a tuning of another number of strings, or octave cells that contradict the names
};
// What the command line says about it, in English.
std::string ChordFileProblemText(ChordFileProblem problem);

// One chord or scale shape: marks on the strings of an instrument (a six-string guitar unless
// said otherwise) at frets 0..24, an open-string tuning and a few attributes, all held as text
// cells of one table so that a chord file is simply that table on disk. Row 0 holds the
// attributes, row 1 the tuning names, rows 2.. the marks of strings 0..N-1 (0 = the first string,
// the guitar's high e, .. 5 = low E), one column per fret.
//
// A six-string guitar whose open strings lie at the octaves their names give nearest the standard
// tuning is stored exactly as before other instruments existed: 8 rows, note names in row 1. Any
// other instrument or tuning adds its instrument id in row 0 (column 6) and every string's pitch
// with its octave ("G4") in row 1 from column 8, so the names alone never decide an octave.
//
// A moveable shape is stored once, at its stored base note, and displayed at any selected base
// note by moving every mark by the same number of frets; everything evaluated about a shape
// (contained notes, notes to play, number of marks) reads the marks through that displayed view.
//
// Only the window's thread changes a shape. Playback workers take a copy of what they need (a
// ShapeView) before they start instead of reading the shape while it is edited.
class CChordShape {
public:
    static constexpr int kStringCount = ::kStringCount;
    static constexpr int kFretCount = ::kFretCount;
    static constexpr int kColumnCount = 25;
    static constexpr int kRowCount = 8; // a six-string guitar's table: 2 + 6
    static constexpr int kFirstMarkRow = 2;
    static constexpr int kInstrumentColumn = 6;   // row 0
    static constexpr int kTuningPitchColumn = 8;  // row 1, one column per string from here

    enum class Difficulty : int { Easy = 0, Intermediate = 1, Advanced = 2 };

    // For every pitch 0..127: the pitch itself, the string and the fret of the first displayed mark
    // that sounds it (lowest fret first, then the highest string), each -1 when no mark sounds it.
    struct PitchCellArrays {
        std::array<int, kPitchCount> pitch;
        std::array<int, kPitchCount> string;
        std::array<int, kPitchCount> fret;
    };

    // Lowest and highest fret holding a mark (-1 when there is none) and the byte length of the
    // longest mark.
    struct Extent {
        int lowestFret = 0;
        int highestFret = 0;
        int longestMark = 0;
    };

    // The shape the program holds after start-up: 25 x 8, the six attribute cells of row 0 and the
    // standard tuning in row 1, no marks, no selected base note.
    CChordShape();

    // --- the record ---------------------------------------------------------------------------
    std::string GetMark(int string, int fret) const;
    void SetMark(int string, int fret, const std::string& text);
    void ClearMarks();

    int GetTabPosStart() const;
    void SetTabPosStart(int fret);
    std::string GetStoredBaseNoteName() const;
    // Stores the note a text names in any spelling ReadTypedNote reads ("Bb" and "A#" alike), as
    // its sharp-named index; a text that names no note is refused (false) and nothing changes, so
    // a shape never goes to a file without a base note because of a typing slip.
    bool SetStoredBaseNoteName(std::string_view name, NoteSpelling spelling = NoteSpelling::Sharps);
    int GetBaseNote() const { return m_nBaseNote; }
    std::string GetChordName() const;
    void SetChordName(const std::string& name);
    bool IsMoveable() const;
    void SetMoveable(bool moveable);
    int GetDifficulty() const;
    void SetDifficulty(int difficulty);
    bool IsScale() const;
    void SetIsScale(bool scale);

    // The instrument and its strings. Choosing an instrument gives the shape its standard tuning
    // and as many string rows as it has strings; marks of strings it does not have are dropped.
    const Instrument& GetInstrument() const { return *m_pInstrument; }
    void SetInstrument(const Instrument& instrument);
    int StringCount() const { return m_pInstrument->StringCount(); }

    void ResetTuning();
    // A string tuned by a text: a note name in any spelling ReadTypedPitch reads takes the octave
    // nearest the instrument's standard string ("D" on a guitar's low E string is D2, "B" is B1),
    // a pitch with its octave ("B1") stands as typed; a text that names no note leaves the string
    // without one.
    void SetTuning(int string, std::string_view name, NoteSpelling spelling = NoteSpelling::Sharps);
    // The open pitch of a string, -1 for none.
    void SetTuningPitch(int string, int pitch);
    void SetTuningPitches(const StringPitches& pitches);
    int TuningPitch(int string) const;
    const StringPitches& TuningPitches() const { return m_nTuning; }
    // Reads the instrument and the tuning from the table (after a file was read); false, with the
    // shape's instrument and tuning as they were, when the table's string rows and tuning cannot
    // be taken as they stand.
    bool LoadTuning();
    std::string TuningName(int string) const;

    int NoteAt(int string, int fret) const;
    int PitchAt(int string, int fret) const;
    // The pitch of string row `string` of a six-string guitar tuned to note index `note`, played
    // open: the octave nearest the standard tuning's string (E4, B3, G3, D3, A2, E2).
    static int OpenStringPitch(int string, int note);
    std::string NoteNameAt(int string, int fret) const;
    std::string PitchNameAt(int string, int fret) const;

    // What the New command does to the shape: all mark cells stored empty, the stored base
    // note C and selected, not moveable, no scale, tab position 0, difficulty Easy. The tuning, the
    // chord name and the table's size and charset stay.
    void ResetForNew();

    // The table behind the shape, for its charset and the file charset found on reading.
    CClassTable& Table() { return m_Table; }
    const CClassTable& Table() const { return m_Table; }

    // --- the displayed view ---------------------------------------------------------------------
    // How the stored marks move to the selected base note. Everything evaluated about what is
    // displayed (notes, pitches, base-note cells, extent) is read from a ShapeView.
    void RefreshExtent(bool displayed) const;
    const Extent& GetExtent() const { return m_Extent; }
    int ComputeShift() const;
    std::string GetDisplayedMark(int string, int fret, bool raw = false) const;
    void SetBaseNote(int note);
    bool SelectBaseNote(std::string_view name);

    // --- chord files ----------------------------------------------------------------------------
    // Each reader accepts only its own form. After a failed read the shape is a freshly built one
    // again, so that what is typed next is shown and saved; the answer stays false.
    bool LoadBinaryFile(const std::string& path);
    bool LoadXmlFile(const std::string& path);
    // How every part of the program opens a chord file: the binary reader first, the XML reader
    // only when the binary one refuses the file. ParseChordFile does the same with a file's bytes
    // already read.
    ChordFileForm LoadChordFile(const std::string& path);
    ChordFileForm ParseChordFile(std::string_view bytes);
    // Why the last read refused its file (None after a file was taken).
    ChordFileProblem LoadProblem() const { return m_eLoadProblem; }
    // Written to a temporary file that replaces the old one only when complete.
    bool SaveBinaryFile(const std::string& path) const;
    bool SaveXmlFile(const std::string& path) const;

private:
    friend class ShapeView;
    bool ValidString(int string) const { return string >= 0 && string < StringCount(); }
    bool ValidPosition(int string, int fret) const;
    // Writes the tuning (and the instrument, where the guitar's note names do not say it all) into
    // the table's cells.
    void StoreTuningCells();
    bool NeedsInstrumentCells() const;
    ChordFileProblem CheckStringRows() const;
    Extent ScanExtent(bool displayed, int shift) const;
    std::string ShiftedMark(int string, int fret, int shift) const;
    void BuildFresh();
    template <typename Reader> bool LoadWith(Reader read);

    CClassTable m_Table;
    const Instrument* m_pInstrument = &Instrument::Guitar();
    StringPitches m_nTuning {};
    ChordFileProblem m_eLoadProblem = ChordFileProblem::None;
    int m_nBaseNote = -1;
    mutable Extent m_Extent;
    mutable bool m_bExtentStale = false;
};

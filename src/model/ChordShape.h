#pragma once

#include "model/Notes.h"
#include "table/ClassTable.h"

#include <array>
#include <string>
#include <string_view>

// Which reader accepted a chord file.
enum class ChordFileForm { None, Binary, Xml };

// One chord or scale shape: marks on six strings at frets 0..24, an open-string tuning and a few
// attributes, all held as text cells of one table so that a chord file is simply that table on
// disk. Row 0 holds the attributes, row 1 the tuning names, rows 2..7 the marks of strings 0..5
// (0 = high e .. 5 = low E), one column per fret.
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
    static constexpr int kRowCount = 8;
    static constexpr int kFirstMarkRow = 2;

    enum class Difficulty : int { Easy = 0, Intermediate = 1, Advanced = 2 };

    // For every pitch 0..59: the pitch itself, the string and the fret of the first displayed mark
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
    void SetStoredBaseNoteName(std::string_view name);
    int GetBaseNote() const { return m_nBaseNote; }
    std::string GetChordName() const;
    void SetChordName(const std::string& name);
    bool IsMoveable() const;
    void SetMoveable(bool moveable);
    int GetDifficulty() const;
    void SetDifficulty(int difficulty);
    bool IsScale() const;
    void SetIsScale(bool scale);

    void ResetTuning();
    void SetTuning(int string, std::string_view name);
    void LoadTuning();
    std::string TuningName(int string) const;

    int NoteAt(int string, int fret) const;
    int PitchAt(int string, int fret) const;
    std::string NoteNameAt(int string, int fret) const;
    std::string PitchNameAt(int string, int fret) const;

    // What the New command does to the shape: all 150 mark cells stored empty, the stored base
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
    // Written to a temporary file that replaces the old one only when complete.
    bool SaveBinaryFile(const std::string& path) const;
    bool SaveXmlFile(const std::string& path) const;

private:
    friend class ShapeView;
    static bool ValidPosition(int string, int fret);
    Extent ScanExtent(bool displayed, int shift) const;
    std::string ShiftedMark(int string, int fret, int shift) const;
    void BuildFresh();
    template <typename Reader> bool LoadWith(Reader read);

    CClassTable m_Table;
    std::array<int, kStringCount> m_nTuning {};
    int m_nBaseNote = -1;
    mutable Extent m_Extent;
    mutable bool m_bExtentStale = false;
};

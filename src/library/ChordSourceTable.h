#pragma once

#include "model/Instrument.h"
#include "model/Notes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CChordShape;

// One shape of the default library as written in its source table (data/chords/library.tsv, and
// ukulele.tsv for the ukulele). Strings are numbered as in a chord shape: 0 is the first string
// (a guitar's high e), although the table itself lists them the way a chord diagram is read, the
// last string (a guitar's low E) first.
struct ChordSourceShape {
    int nLine = 0;               // line number in the table, for messages
    std::string strName;         // chord name as stored in the file
    std::string strFile;         // file name without extension
    int nBaseNote = -1;          // note index 0..11
    bool bMoveable = false;
    bool bScale = false;
    int nDifficulty = 0;         // 0 Easy, 1 Intermediate, 2 Advanced
    std::array<std::vector<int>, kMaxStringCount> frets;           // per string, ascending; empty: not played
    std::array<std::vector<std::string>, kMaxStringCount> fingers; // the mark of each fret above, "0" when open
    std::array<int, kStringCount> tuning = kStandardTuning; // a guitar's: note index of each open string
    bool bStandardTuning = true;
    const Instrument* pInstrument = &Instrument::Guitar();
    StringPitches pitches = Instrument::Guitar().StandardPitches(); // open pitch of each string
};

// Reads the readable source table from which the build writes the default chord files. Every
// malformed line is reported with its number, so that a mistake in the table stops the build
// instead of producing a chord file nobody checked.
class CChordSourceTable {
public:
    // Parses the whole text; answers false when any line is malformed (see Errors()). Lines that
    // are well formed are kept either way.
    bool Parse(std::string_view text);

    // Reads and parses a file; false when it cannot be read or holds malformed lines.
    bool Load(const std::string& strPath);

    const std::vector<ChordSourceShape>& Shapes() const { return m_Shapes; }
    const std::vector<std::string>& Errors() const { return m_Errors; }

    // Turns one line into the chord shape that its chord file holds: attributes, tuning names and
    // the finger marks (open strings marked "0"), shown from the first fret or the nut.
    static void WriteToShape(const ChordSourceShape& source, CChordShape& shape);

    static constexpr int kHighestFret = 24;
    // The mark written for an open string.
    static constexpr const char* kOpenMark = "0";

private:
    bool ParseLine(int nLine, std::string_view line, ChordSourceShape& shape, std::string& strError) const;

    std::vector<ChordSourceShape> m_Shapes;
    std::vector<std::string> m_Errors;
};

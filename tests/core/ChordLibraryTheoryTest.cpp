// Checks every shape of the default library against music theory: the chord formulas and scale
// steps below are written out here, independently of the source table, so that a wrong fret in
// the table shows up as a failing chord rather than as a wrong chord in front of a user.
#include "library/ChordSourceTable.h"
#include "model/Notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using PitchClasses = std::set<int>;

struct ChordFormula {
    PitchClasses tones;     // semitones above the root
    PitchClasses optional;  // tones a voicing may leave out
};

// Chord types as guitarists write them after the root.
const std::map<std::string, ChordFormula>& ChordFormulas()
{
    static const std::map<std::string, ChordFormula> formulas = {
        {"",      {{0, 4, 7}, {7}}},
        {"m",     {{0, 3, 7}, {7}}},
        {"7",     {{0, 4, 7, 10}, {7}}},
        {"m7",    {{0, 3, 7, 10}, {7}}},
        {"maj7",  {{0, 4, 7, 11}, {7}}},
        {"m7b5",  {{0, 3, 6, 10}, {}}},
        {"dim7",  {{0, 3, 6, 9}, {}}},
        {"aug",   {{0, 4, 8}, {}}},
        {"sus2",  {{0, 2, 7}, {7}}},
        {"sus4",  {{0, 5, 7}, {7}}},
        {"7sus4", {{0, 5, 7, 10}, {7}}},
        {"6",     {{0, 4, 7, 9}, {7}}},
        {"m6",    {{0, 3, 7, 9}, {7}}},
        {"9",     {{0, 2, 4, 7, 10}, {7}}},
        {"m9",    {{0, 2, 3, 7, 10}, {7}}},
        {"add9",  {{0, 2, 4, 7}, {7}}},
        {"13",    {{0, 2, 4, 7, 9, 10}, {2, 7}}}, // the 11th clashes with the third and is never voiced
        {"5",     {{0, 7}, {}}},
    };
    return formulas;
}

// Scales by name, as semitone steps above the root.
const std::map<std::string, PitchClasses>& ScaleFormulas()
{
    static const std::map<std::string, PitchClasses> scales = {
        {"major scale",          {0, 2, 4, 5, 7, 9, 11}},
        {"natural minor scale",  {0, 2, 3, 5, 7, 8, 10}},
        {"major pentatonic",     {0, 2, 4, 7, 9}},
        {"minor pentatonic",     {0, 3, 5, 7, 10}},
        {"blues scale",          {0, 3, 5, 6, 7, 10}},
        {"harmonic minor scale", {0, 2, 3, 5, 7, 8, 11}},
        {"melodic minor scale",  {0, 2, 3, 5, 7, 9, 11}},
        {"dorian mode",          {0, 2, 3, 5, 7, 9, 10}},
        {"phrygian mode",        {0, 1, 3, 5, 7, 8, 10}},
        {"lydian mode",          {0, 2, 4, 6, 7, 9, 11}},
        {"mixolydian mode",      {0, 2, 4, 5, 7, 9, 10}},
        {"locrian mode",         {0, 1, 3, 5, 6, 8, 10}},
    };
    return scales;
}

// Sounding pitch (MIDI numbers) of each open string in standard tuning, string 0 = high e.
constexpr int kStandardOpenPitch[6] = {64, 59, 55, 50, 45, 40};

// An other tuning moves each string to the nearest pitch of its note: drop D lowers the low E
// string by two semitones rather than raising it by ten.
int OpenPitch(int nString, int nNote)
{
    const int standard = kStandardOpenPitch[nString];
    const int up = ((nNote - standard % 12) % 12 + 12) % 12;
    return up <= 5 ? standard + up : standard + up - 12;
}

// A chord name split the way guitarists read it: root, type, slash bass and a position hint,
// "D/F#" or "m7 (E shape)" after the base note.
struct ReadName {
    int nRoot = -1;
    std::string strType;
    int nBass = -1;  // slash bass, -1 when none
    std::string strHint;
};

// Reads a root note at the front of a name ("C#", "A"); -1 when there is none.
int TakeRoot(std::string& text)
{
    for (size_t len : {size_t(2), size_t(1)}) {
        if (text.size() >= len && NoteFromName(text.substr(0, len)) >= 0) {
            int note = NoteFromName(text.substr(0, len));
            text.erase(0, len);
            return note;
        }
    }
    return -1;
}

ReadName ReadShapeName(const ChordSourceShape& shape)
{
    ReadName read;
    std::string text = shape.strName;
    if (auto open = text.find(" ("); open != std::string::npos && text.back() == ')') {
        read.strHint = text.substr(open + 2, text.size() - open - 3);
        text.erase(open);
    }
    // A moveable shape takes its root from the base note it is listed at; a fixed shape writes it.
    read.nRoot = shape.bMoveable ? shape.nBaseNote : TakeRoot(text);
    if (auto slash = text.find('/'); slash != std::string::npos) {
        std::string bass = text.substr(slash + 1);
        read.nBass = TakeRoot(bass);
        if (!bass.empty())
            read.nBass = -2;  // trailing text after the bass note: not a name we can read
        text.erase(slash);
    }
    read.strType = text;
    return read;
}

std::string Where(const ChordSourceShape& shape)
{
    return "line " + std::to_string(shape.nLine) + " '" + shape.strName + "' at " + NoteName(shape.nBaseNote);
}

struct Sounding {
    PitchClasses classes;
    int nLowestPitch = 1000;
};

Sounding Sound(const ChordSourceShape& shape)
{
    Sounding sound;
    for (int s = 0; s < 6; ++s) {
        for (int fret : shape.frets[s]) {
            int pitch = OpenPitch(s, shape.tuning[s]) + fret;
            sound.classes.insert(pitch % 12);
            sound.nLowestPitch = std::min(sound.nLowestPitch, pitch);
        }
    }
    return sound;
}

PitchClasses Transpose(const PitchClasses& steps, int root)
{
    PitchClasses out;
    for (int step : steps)
        out.insert((root + step) % 12);
    return out;
}

std::string Names(const PitchClasses& classes)
{
    std::string text;
    for (int note : classes)
        text += (text.empty() ? "" : " ") + NoteName(note);
    return text;
}

class ChordLibraryTheory : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = std::string(QUORVEL_SOURCE_DIR) + "/data/chords/library.tsv";
        bool loaded = m_Table.Load(path);
        for (const auto& error : m_Table.Errors())
            ADD_FAILURE() << error;
        ASSERT_TRUE(loaded) << path;
        ASSERT_FALSE(m_Table.Shapes().empty());
    }

    CChordSourceTable m_Table;
};

TEST_F(ChordLibraryTheory, EveryChordSoundsItsFormulaOverItsRoot)
{
    int chords = 0;
    for (const auto& shape : m_Table.Shapes()) {
        if (shape.bScale)
            continue;
        ++chords;
        ReadName name = ReadShapeName(shape);
        ASSERT_EQ(name.nRoot, shape.nBaseNote) << Where(shape) << ": the name's root is not the base note";
        auto formula = ChordFormulas().find(name.strType);
        ASSERT_NE(formula, ChordFormulas().end()) << Where(shape) << ": unknown chord type '" << name.strType << "'";
        ASSERT_NE(name.nBass, -2) << Where(shape) << ": unreadable slash bass";

        const Sounding sound = Sound(shape);
        PitchClasses allowed = Transpose(formula->second.tones, name.nRoot);
        PitchClasses required;
        for (int step : formula->second.tones) {
            if (!formula->second.optional.count(step))
                required.insert((name.nRoot + step) % 12);
        }
        const int bass = name.nBass >= 0 ? name.nBass : name.nRoot;
        allowed.insert(bass);
        required.insert(bass);

        for (int note : sound.classes)
            EXPECT_TRUE(allowed.count(note)) << Where(shape) << ": " << NoteName(note) << " does not belong to "
                                             << Names(allowed);
        for (int note : required)
            EXPECT_TRUE(sound.classes.count(note)) << Where(shape) << ": lacks " << NoteName(note) << " (sounds "
                                                   << Names(sound.classes) << ")";
        EXPECT_EQ(sound.nLowestPitch % 12, bass) << Where(shape) << ": lowest note is "
                                                 << NoteName(sound.nLowestPitch % 12);
    }
    EXPECT_GT(chords, 0);
}

TEST_F(ChordLibraryTheory, EveryScaleHoldsExactlyItsNotes)
{
    int scales = 0;
    for (const auto& shape : m_Table.Shapes()) {
        if (!shape.bScale)
            continue;
        ++scales;
        ReadName name = ReadShapeName(shape);
        ASSERT_TRUE(shape.bMoveable) << Where(shape);
        ASSERT_FALSE(name.strType.empty() || name.strType.front() != ' ') << Where(shape)
            << ": a scale name follows its base note after a space";
        auto formula = ScaleFormulas().find(name.strType.substr(1));
        ASSERT_NE(formula, ScaleFormulas().end()) << Where(shape) << ": unknown scale";
        EXPECT_EQ(Names(Sound(shape).classes), Names(Transpose(formula->second, shape.nBaseNote))) << Where(shape);
    }
    EXPECT_GT(scales, 0);
}

// Fingerings a hand can actually play: a finger presses one fret, a chord spans at most four
// frets and a scale position five, and moveable shapes sit at the lowest position without open
// strings, because an open string would not move with the rest of the shape.
TEST_F(ChordLibraryTheory, FingeringsArePlayable)
{
    for (const auto& shape : m_Table.Shapes()) {
        int lowest = 100;
        int highest = -1;
        std::map<std::string, std::set<int>> fretsOfFinger;
        for (int s = 0; s < 6; ++s) {
            for (size_t k = 0; k < shape.frets[s].size(); ++k) {
                const int fret = shape.frets[s][k];
                const std::string& finger = shape.fingers[s][k];
                if (fret == 0)
                    continue;
                lowest = std::min(lowest, fret);
                highest = std::max(highest, fret);
                fretsOfFinger[finger].insert(fret);
                if (shape.bScale && k > 0) {
                    EXPECT_LT(shape.fingers[s][k - 1], finger) << Where(shape) << ": fingers of a string must rise";
                }
            }
        }
        if (shape.bMoveable) {
            EXPECT_EQ(lowest, 1) << Where(shape) << ": a moveable shape starts at the first fret";
            for (int s = 0; s < 6; ++s)
                EXPECT_TRUE(shape.frets[s].empty() || shape.frets[s].front() > 0) << Where(shape) << ": open string";
        }
        if (highest < 0)
            continue;
        EXPECT_LE(highest - lowest, shape.bScale ? 4 : 3) << Where(shape) << ": stretch too wide";
        if (!shape.bScale) {
            for (const auto& [finger, frets] : fretsOfFinger)
                EXPECT_EQ(frets.size(), 1u) << Where(shape) << ": finger " << finger << " on two frets";
        }
    }
}

// The library a guitarist expects: every common chord type as a moveable shape and the usual scales.
TEST_F(ChordLibraryTheory, CoversTheCommonChordTypesAndScales)
{
    std::set<std::string> moveableTypes;
    std::set<std::string> scales;
    std::set<std::string> open;
    for (const auto& shape : m_Table.Shapes()) {
        ReadName name = ReadShapeName(shape);
        if (shape.bScale)
            scales.insert(name.strType.substr(1));
        else if (shape.bMoveable)
            moveableTypes.insert(name.strType);
        else
            open.insert(shape.strName);
    }
    for (const auto& [type, formula] : ChordFormulas())
        EXPECT_TRUE(moveableTypes.count(type)) << "no moveable shape for '" << type << "'";
    for (const auto& [scale, steps] : ScaleFormulas())
        EXPECT_TRUE(scales.count(scale)) << "no shape for the " << scale;
    for (const char* chord : {"C", "A", "G", "E", "D", "Am", "Em", "Dm", "F", "B7"})
        EXPECT_TRUE(open.count(chord)) << "no open " << chord;
}

TEST(ChordSourceTable, ReportsMalformedLinesByNumber)
{
    const std::string good = "C\tC\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 0 1 0\t\topen-C\n";
    struct Case { std::string line; std::string error; };
    const Case cases[] = {
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 0 1 0\topen-C", "expected 9"},
        {"C\tH\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 0 1 0\t\tc", "no note name"},
        {"C\tC\t0\t0\tHard\tx 3 2 0 1 0\tx 3 2 0 1 0\t\tc", "difficulty"},
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1\tx 3 2 0 1\t\tc", "6 fields"},
        // The tuning field's instrument decides how many strings the frets give.
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 0 1 0\tukulele\tc", "4 fields"},
        {"C\tC\t0\t0\tEasy\t0 0 0 3\t0 0 0 3\tukulele G C E\tc", "4 note names"},
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 1 1 0\t\tc", "open string is marked 0"},
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 0 5 0\t\tc", "fingers are 1-4 or T"},
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 0\t3 3 2 0 1 0\t\tc", "'x' in only one"},
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 25\tx 3 2 0 1 4\t\tc", "0 to 24"},
        {"C\tC\t0\t1\tEasy\tx 3,2 2 0 1 0\tx 3,2 2 0 1 0\t\tc", "must rise"},
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 0 1 0\tD A D G B\tc", "tuning"},
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 0 1 0\t\t../c", "file name"},
        {"C\tC\t0\t0\tEasy\tx 3 2 0 1 0\tx 3 2 0 1 0\t\topen-C", "used twice"},
    };
    for (const auto& [line, error] : cases) {
        CChordSourceTable table;
        EXPECT_FALSE(table.Parse("# comment\n" + good + "\n" + line + "\n")) << line;
        ASSERT_EQ(table.Errors().size(), 1u) << line;
        EXPECT_EQ(table.Errors()[0].rfind("line 4: ", 0), 0u) << table.Errors()[0];
        EXPECT_NE(table.Errors()[0].find(error), std::string::npos) << table.Errors()[0];
        EXPECT_EQ(table.Shapes().size(), 1u) << "the good line is kept";
    }
}

TEST(ChordSourceTable, CountsStringsFromTheHighEString)
{
    CChordSourceTable table;
    ASSERT_TRUE(table.Parse("D\tD\t0\t0\tEasy\t0 0 0 2 3 2\t0 0 0 1 3 2\tD A D G B E\tdrop\r\n"));
    const auto& shape = table.Shapes().at(0);
    EXPECT_EQ(shape.frets[0], std::vector<int>{2});   // high e
    EXPECT_EQ(shape.fingers[1], std::vector<std::string>{"3"});
    EXPECT_EQ(shape.frets[5], std::vector<int>{0});   // low string, tuned to D
    EXPECT_EQ(shape.tuning[5], 2);
    EXPECT_EQ(shape.tuning[0], 4);
    EXPECT_FALSE(shape.bStandardTuning);
    EXPECT_EQ(shape.strFile, "drop");
}

} // namespace

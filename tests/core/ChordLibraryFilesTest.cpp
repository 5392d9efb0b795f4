// The chord files the build writes into Chords/ beside the program, read back through the chord
// shape the program itself uses: they hold exactly the source table's shapes, sound the same
// notes at every base note they are listed at, and list under distinct names.
#include "library/ChordLibrary.h"
#include "model/ShapeView.h"
#include "library/ChordSourceTable.h"
#include "model/ChordShape.h"
#include "model/Notes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

const std::string kChordsFolder = std::string(QUORVEL_OUTPUT_DIR) + "/Chords";

// Splits a list joined by " - " into a set of its parts, so the order of the notes does not
// matter: "C - E - G" gives {"C", "E", "G"}. Empty text gives an empty set, and text without a
// separator gives a set of that one text.
std::set<std::string> SplitNotes(const std::string& text)
{
    std::set<std::string> notes;
    size_t start = 0;
    while (!text.empty()) {
        size_t end = text.find(" - ", start);
        notes.insert(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 3;
    }
    return notes;
}

// Lowers ASCII letters only, so that display names differing only in case count as the same name
// below.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

// Each test first loads the source table; the ASSERTs in SetUp stop the test before its body when
// the table cannot be read or the built Chords folder is missing.
class DefaultChordFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Table.Load(std::string(QUORVEL_SOURCE_DIR) + "/data/chords/library.tsv"));
        ASSERT_TRUE(std::filesystem::is_directory(kChordsFolder))
            << kChordsFolder << " is missing: build the target quorvel-chords";
    }

    CChordSourceTable m_Table;
};

TEST_F(DefaultChordFiles, HoldExactlyTheSourceShapes)
{
    for (const auto& source : m_Table.Shapes()) {
        SCOPED_TRACE("line " + std::to_string(source.nLine) + " " + source.strFile);
        CChordShape shape;
        ASSERT_TRUE(shape.LoadXmlFile(kChordsFolder + "/" + source.strFile + ".vquor"));
        EXPECT_EQ(shape.GetChordName(), source.strName);
        EXPECT_EQ(shape.GetStoredBaseNoteName(), NoteName(source.nBaseNote));
        EXPECT_EQ(shape.IsMoveable(), source.bMoveable);
        EXPECT_EQ(shape.IsScale(), source.bScale);
        EXPECT_EQ(shape.GetDifficulty(), source.nDifficulty);
        // Every string and every fret from 0 to 24 is checked, so a mark the source never had
        // fails as surely as one that is missing.
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(shape.TuningName(s), NoteName(source.tuning[s]));
            for (int fret = 0; fret <= 24; ++fret) {
                std::string expected;
                for (size_t k = 0; k < source.frets[s].size(); ++k) {
                    // An unmarked fret expects the empty string; if the source names a fret twice
                    // on one string, the finger of its later entry is expected.
                    if (source.frets[s][k] == fret)
                        expected = source.fingers[s][k];
                }
                EXPECT_EQ(shape.GetMark(s, fret), expected) << "string " << s << " fret " << fret;
            }
        }
    }
}

// Every base note a shape is listed at shows all of its marks on the neck and sounds the source
// table's notes moved to that base note, with the root lowest for a chord without a slash bass.
TEST_F(DefaultChordFiles, SoundTheirNotesAtEveryListedBaseNote)
{
    for (const auto& source : m_Table.Shapes()) {
        SCOPED_TRACE("line " + std::to_string(source.nLine) + " " + source.strFile);
        CChordShape shape;
        ASSERT_TRUE(shape.LoadXmlFile(kChordsFolder + "/" + source.strFile + ".vquor"));
        int marks = 0;
        for (const auto& frets : source.frets)
            marks += static_cast<int>(frets.size());
        for (int base = 0; base < 12; ++base) {
            // A fixed shape is checked only at its stored base note; a moveable one at all twelve.
            if (!source.bMoveable && base != source.nBaseNote)
                continue;
            // Semitones from the stored base note up to this one, kept non-negative by the added
            // 12: a shape stored at 9 and shown at 2 moves (2 - 9 + 12) % 12 = 5.
            const int move = (base - source.nBaseNote + 12) % 12;
            std::set<std::string> expected;
            for (int s = 0; s < 6; ++s) {
                for (int fret : source.frets[s])
                    expected.insert(NoteName((source.tuning[s] + fret + move) % 12));
            }
            shape.SelectBaseNote(NoteName(base));
            // Moving the shape must not push any mark off the neck, so the mark count stays the
            // source's count.
            EXPECT_EQ(ShapeView(shape).MarkCount(), marks) << "at " << NoteName(base) << " marks fell off the neck";
            EXPECT_EQ(SplitNotes(ShapeView(shape).ContainedNotesText()), expected) << "at " << NoteName(base);
            // Scales and slash chords may have another note lowest, so only the remaining chords
            // check for the root in the bass.
            if (!source.bScale && source.strName.find('/') == std::string::npos) {
                std::string lowest = ShapeView(shape).ContainedPitchesText();
                // Keeps the first pitch of the text and cuts it at its first apostrophe, so that
                // only the note name is compared.
                lowest = lowest.substr(0, lowest.find(' '));
                lowest = lowest.substr(0, lowest.find('\''));
                EXPECT_EQ(lowest, NoteName(base)) << "lowest sounding note";
            }
        }
    }
}

TEST_F(DefaultChordFiles, ListUnderDistinctReadableNames)
{
    CChordLibrary library;
    const auto entries = library.BuildList(kChordsFolder, {});
    size_t expected = 0;
    for (const auto& source : m_Table.Shapes())
        expected += source.bMoveable ? 12 : 1;
    EXPECT_EQ(entries.size(), expected) << "every file is read and listed";
    std::set<std::string> seen;
    for (const auto& entry : entries) {
        // insert returns false in .second for a name already seen, which flags two entries whose
        // names differ at most in case.
        EXPECT_TRUE(seen.insert(Lower(entry.strDisplay)).second) << "two entries named " << entry.strDisplay;
        EXPECT_EQ(entry.strDisplay.find(".vquor"), std::string::npos) << entry.strDisplay << " falls back to its file name";
        // Rejects a name of nothing but spaces, and the next line one that starts with a space.
        EXPECT_NE(entry.strDisplay.find_first_not_of(' '), std::string::npos);
        EXPECT_NE(entry.strDisplay.front(), ' ') << entry.strDisplay;
    }
}

} // namespace

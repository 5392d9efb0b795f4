#include "model/Notes.h"
#include "model/NoteSpelling.h"

#include <gtest/gtest.h>

TEST(Notes, NamesAndIndices)
{
    EXPECT_EQ(NoteName(0), "C");
    EXPECT_EQ(NoteName(10), "A#");
    EXPECT_EQ(NoteName(12), "");
    EXPECT_EQ(NoteName(-1), "");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(NoteFromName(NoteName(i)), i);
    for (const char* bad : {"c", "H", "Db", "Bb", "C# ", ""})
        EXPECT_EQ(NoteFromName(bad), -1) << bad;
}

TEST(Notes, StepsWrapOneSemitoneAtATime)
{
    struct Case { int from, count, expected; };
    for (auto [from, count, expected] : {Case{11, 1, 0}, Case{4, 24, 4}, Case{-1, 1, 0}, Case{7, 0, 7},
                                         Case{7, -3, 7}, Case{15, 1, 0}})
        EXPECT_EQ(AddSemitones(from, count), expected) << from << "+" << count;
    EXPECT_EQ(AddSemitones60(59, 1), 0);
    EXPECT_EQ(AddSemitones60(28, 5), 33);
}

TEST(Notes, PitchNamesCarryOctaveMarks)
{
    EXPECT_EQ(PitchName(4), "E");
    EXPECT_EQ(PitchName(14), "D'");
    EXPECT_EQ(PitchName(23), "B'");
    EXPECT_EQ(PitchName(28), "E''");
    EXPECT_EQ(PitchName(59), "B''''");
    EXPECT_EQ(PitchName(60), "''''");
    EXPECT_EQ(PitchName(-3), "");
}

// The names the chord list shows follow the chosen spelling where they begin with a note.
TEST(NoteSpelling, ListNamesAreRespelledAtTheirNote)
{
    struct Case { const char* name; NoteSpelling spelling; const char* shown; };
    const Case cases[] = {
        {"A# (A shape)", NoteSpelling::Flats, "Bb (A shape)"},
        {"A# (A shape)", NoteSpelling::German, "B (A shape)"},
        {"B (A shape)", NoteSpelling::German, "H (A shape)"},
        {"A#m7b5", NoteSpelling::Flats, "Bbm7b5"},
        {"D#maj7", NoteSpelling::Flats, "Ebmaj7"},
        {"G#/C", NoteSpelling::Flats, "Ab/C"},
        {"C# major scale", NoteSpelling::Flats, "Db major scale"},
        {"F#", NoteSpelling::German, "F#"},
        {"A#m", NoteSpelling::Sharps, "A#m"},
        {"Blues", NoteSpelling::German, "Blues"},
        {"Bebop", NoteSpelling::German, "Bebop"},
        {"My chord", NoteSpelling::Flats, "My chord"},
        {"", NoteSpelling::Flats, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RespelledLeadingNote(c.name, c.spelling), c.shown) << c.name;
}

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
}

// Pitches are MIDI note numbers; the names of a guitar's range (C2..B6) are those the program has
// always shown, and lower pitches (a bass, a seven-string guitar) count octaves down with commas.
TEST(Notes, PitchNamesCarryOctaveMarks)
{
    struct Case { int pitch; const char* marked; const char* scientific; };
    const Case cases[] = {
        {40, "E", "E2"}, {50, "D'", "D3"}, {59, "B'", "B3"}, {64, "E''", "E4"}, {95, "B''''", "B6"},
        {36, "C", "C2"}, {35, "B,", "B1"}, {28, "E,", "E1"}, {23, "B,,", "B0"}, {0, "C,,,", "C-1"},
        {96, "C'''''", "C7"}, {127, "G'''''''", "G9"}, {-3, "", ""}, {128, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PitchName(c.pitch), c.marked) << c.pitch;
        EXPECT_EQ(ScientificPitchName(c.pitch), c.scientific) << c.pitch;
    }
    EXPECT_EQ(SpelledPitchName(35, NoteSpelling::German), "H,");
    EXPECT_EQ(SpelledPitchName(58, NoteSpelling::Flats), "Bb'");
}

// A string tuned by a name alone takes the octave nearest its standard pitch; a tritone goes down.
TEST(Notes, NearestPitchChoosesTheOctave)
{
    struct Case { int note, reference, expected; };
    const Case cases[] = {
        {11, 40, 35}, // B on the low E string: B1, not B2
        {2, 40, 38},  // drop D
        {0, 40, 36},  // drop C
        {9, 40, 45},  // A above E: a fourth up
        {10, 40, 34}, // A#: the tritone, below
        {0, 59, 60},  // open C's second string: C4 above B3
        {4, 40, 40},
        {-1, 40, -1}, {12, 40, -1}, {4, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestPitch(c.note, c.reference), c.expected) << c.note << " near " << c.reference;
}

// Notes as users type them: every spelling the namer reads, either case, an octave or none.
TEST(Notes, TypedNotesAndPitches)
{
    struct Case { const char* text; NoteSpelling spelling; int note; int pitch; };
    const Case cases[] = {
        {"Bb", NoteSpelling::Sharps, 10, -1}, {"bb", NoteSpelling::Sharps, 10, -1},
        {"A#", NoteSpelling::Sharps, 10, -1}, {" eb ", NoteSpelling::Flats, 3, -1},
        {"F\u266F", NoteSpelling::Sharps, 6, -1}, {"b", NoteSpelling::Sharps, 11, -1},
        {"H", NoteSpelling::German, 11, -1}, {"B", NoteSpelling::German, 10, -1}, {"b", NoteSpelling::German, 10, -1},
        {"B1", NoteSpelling::Sharps, 11, 35}, {"E2", NoteSpelling::Sharps, 4, 40}, {"Cb4", NoteSpelling::Sharps, 11, 59},
        {"B#3", NoteSpelling::Sharps, 0, 60}, {"C-1", NoteSpelling::Sharps, 0, 0}, {"G#9", NoteSpelling::Sharps, 8, -1},
        // No note: nothing is guessed.
        {"H", NoteSpelling::Sharps, -1, -1}, {"Bb", NoteSpelling::German, -1, -1}, {"", NoteSpelling::Sharps, -1, -1},
        {"X", NoteSpelling::Sharps, -1, -1}, {"Cm", NoteSpelling::Sharps, -1, -1}, {"C#b", NoteSpelling::Sharps, -1, -1},
        {"E2x", NoteSpelling::Sharps, -1, -1}, {"E123", NoteSpelling::Sharps, -1, -1},
    };
    for (const Case& c : cases) {
        const TypedPitch typed = ReadTypedPitch(c.text, c.spelling);
        EXPECT_EQ(typed.note, c.note) << c.text;
        EXPECT_EQ(typed.pitch, c.pitch) << c.text;
    }
    EXPECT_EQ(ReadTypedNote("Db"), 1);
    EXPECT_EQ(ReadTypedNote("Db3"), -1); // a note, not a pitch, is asked for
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

/*
 * Tests the chord-name reader and the table of chord formulas it reads against. ParseChordName
 * returns a variant that holds either a ChordName or a ChordNameError. The tests check the
 * canonical Text and the root and bass pitch classes, and the kind and quoted part of each error.
 * They also cover no-chord marks, display spellings with a German round trip, the note sets handed
 * to the voicing finder, and that no spelling or tone set repeats across formulas.
 */
#include "model/ChordName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// On a parse error it records a non-fatal failure with the error message and returns a default
// ChordName. The calling test keeps running, and its field comparisons fail beside the message.
ChordName Read(std::string_view text)
{
    auto read = ParseChordName(text);
    if (auto* error = std::get_if<ChordNameError>(&read)) {
        ADD_FAILURE() << "'" << text << "': " << error->Message();
        return {};
    }
    return std::get<ChordName>(read);
}

} // namespace

TEST(ChordName, ReadsTheSpellingsOfChordBooks)
{
    // root and bass are pitch classes counted from C, and -1 means no separate bass. For example
    // "D/F#" gives root 2 and bass 6. A bass equal to the root collapses, so "C/C" gives -1 and
    // the text "C". Flat spellings come back with sharps, so "Gbm7b5" becomes "F#m7b5" and "Cb"
    // becomes B (11).
    struct Case { const char* text; const char* canonical; int root; int bass; };
    const Case cases[] = {
        {"C", "C", 0, -1},              {"Cmaj7", "Cmaj7", 0, -1},      {"CM7", "Cmaj7", 0, -1},
        {"C\u0394", "Cmaj7", 0, -1},    {"C\u03947", "Cmaj7", 0, -1},   {"F#m7b5", "F#m7b5", 6, -1},
        {"Gbm7b5", "F#m7b5", 6, -1},    {"Bb\u00F8", "A#m7b5", 10, -1}, {"Eb", "D#", 3, -1},
        {"E\u266Dm", "D#m", 3, -1},     {"B\u00B0", "Bdim", 11, -1},    {"C\u00B07", "Cdim7", 0, -1},
        {"Co7", "Cdim7", 0, -1},        {"C+", "Caug", 0, -1},          {"C7#5", "Caug7", 0, -1},
        {"C+7", "Caug7", 0, -1},        {"C6/9", "C6/9", 0, -1},        {"C69", "C6/9", 0, -1},
        {"C6/9/E", "C6/9/E", 0, 4},     {"G/B", "G/B", 7, 11},          {"D/F#", "D/F#", 2, 6},
        {"Am7/G", "Am7/G", 9, 7},       {"Cm(maj7)", "CmMaj7", 0, -1},  {"Csus", "Csus4", 0, -1},
        {" Am ", "Am", 9, -1},          {"Cb", "B", 11, -1},            {"E#", "F", 5, -1},
        {"C/C", "C", 0, -1},            {"Cmin7", "Cm7", 0, -1},        {"C-7", "Cm7", 0, -1},
        {"E7(#9)", "E7#9", 4, -1},      {"C#5", "C#5", 1, -1},          {"Dbadd9/F", "C#add9/F", 1, 5},
        {"Cmaj", "C", 0, -1},           {"Cm/Bb", "Cm/A#", 0, 10},
        // as lead sheets and song books write them
        {"Cm7-5", "Cm7b5", 0, -1},      {"Cm7(b5)", "Cm7b5", 0, -1},    {"C7(sus4)", "C7sus4", 0, -1},
        {"Cmaj7(+5)", "Cmaj7#5", 0, -1}, {"C(add9)", "Cadd9", 0, -1},   {"Cadd2", "Cadd9", 0, -1},
        {"C2", "Cadd9", 0, -1},         {"C7(b9)", "C7b9", 0, -1},      {"C7(#5)", "Caug7", 0, -1},
        {"C9(b5)", "C9b5", 0, -1},      {"CMA7", "Cmaj7", 0, -1},       {"C^7", "Cmaj7", 0, -1},
        {"C-(maj7)", "CmMaj7", 0, -1},  {"C(no3)", "C5", 0, -1},        {"C7(9)", "C9", 0, -1},
        {"C7(13)", "C13", 0, -1},       {"Caug9", "C9#5", 0, -1},       {"C7alt", "C7alt", 0, -1},
        // a flat after a sharp root is the flat fifth, never a second accidental
        {"F#b5", "F#(b5)", 6, -1},      {"Fb5", "E5", 4, -1},           {"C##", "D", 2, -1},
        {"Bbb", "A", 9, -1},            {"F#b5/A#", "F#(b5)/A#", 6, 10},
    };
    // Streaming the input text after each check shows which case failed.
    for (const Case& c : cases) {
        const ChordName name = Read(c.text);
        EXPECT_EQ(name.Text(), c.canonical) << c.text;
        EXPECT_EQ(name.root, c.root) << c.text;
        EXPECT_EQ(name.bass, c.bass) << c.text;
    }
}

TEST(ChordName, ErrorsNameThePartThatCouldNotBeRead)
{
    using Kind = ChordNameError::Kind;
    // part is the piece of text the error blames. It is the whole text for NoRoot and NoChord, the
    // suffix after the root for UnknownSuffix, and what follows the slash for BadBass. "C/"
    // therefore gives an empty part.
    struct Case { const char* text; Kind kind; const char* part; };
    const Case cases[] = {
        {"", Kind::Empty, ""},                  {"   ", Kind::Empty, ""},
        {"H7", Kind::NoRoot, "H7"},             {"cmaj7", Kind::NoRoot, "cmaj7"},
        {"/E", Kind::NoRoot, "/E"},             {"Cmaj8", Kind::UnknownSuffix, "maj8"},
        {"Cxyz/E", Kind::UnknownSuffix, "xyz"}, {"C/H", Kind::BadBass, "H"},
        {"C/", Kind::BadBass, ""},              {"C/E7", Kind::BadBass, "E7"},
        {"Am7 b5", Kind::UnknownSuffix, "m7 b5"},
        {"C#b", Kind::MixedAccidentals, "C#b"},  {"C#b9", Kind::MixedAccidentals, "C#b"},
        {"N.C.", Kind::NoChord, "N.C."},        {"NC", Kind::NoChord, "NC"},
    };
    for (const Case& c : cases) {
        auto read = ParseChordName(c.text);
        ASSERT_TRUE(std::holds_alternative<ChordNameError>(read)) << c.text;
        const auto& error = std::get<ChordNameError>(read);
        EXPECT_EQ(error.kind, c.kind) << c.text;
        EXPECT_EQ(error.part, c.part) << c.text;
        EXPECT_FALSE(error.Message().empty());
        // Only a non-empty part is looked for, because the Empty cases carry an empty part.
        if (!error.part.empty()) {
            EXPECT_NE(error.Message().find(error.part), std::string::npos) << error.Message();
        }
    }
}

TEST(ChordName, TellsTheNoChordMarkOfALeadSheet)
{
    // Case, surrounding spaces, parentheses and a slash do not stop a mark being recognised. "NCm"
    // and "Nc7" are rejected, so extra letters make it a non-mark.
    for (const char* mark : {"N.C.", "NC", " N.C ", "(N.C.)", "N/C", "n.c."})
        EXPECT_TRUE(IsNoChordMark(mark)) << mark;
    for (const char* chord : {"C", "N", "NCm", "", "Nc7", "(C)"})
        EXPECT_FALSE(IsNoChordMark(chord)) << chord;
}

TEST(ChordName, SpellingsChangeOnlyTheDisplayedNoteNames)
{
    struct Case { const char* text; NoteSpelling spelling; const char* shown; };
    const Case cases[] = {
        {"F#m7b5", NoteSpelling::Flats, "Gbm7b5"}, {"D/F#", NoteSpelling::Flats, "D/Gb"},
        {"Bm", NoteSpelling::German, "Hm"},        {"A#7", NoteSpelling::German, "B7"},
        {"C#m", NoteSpelling::German, "C#m"},      {"Bb/D", NoteSpelling::Sharps, "A#/D"},
    };
    // Only note names change. Flats shows F# as Gb, and German shows B as H and A# as B.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text).Text(c.spelling), c.shown) << c.text;
    // What German spelling shows reads back as the same chord in German spelling, at every root.
    for (int root = 0; root < 12; ++root) {
        for (const char* suffix : {"", "m", "7", "maj7", "(b5)", "m7b5"}) {
            for (const int bass : {-1, 10, 11}) {
                // A bass equal to the root is passed as -1, because such a bass reads back as no
                // bass. Basses 10 and 11 are the two notes whose German names (B, H) differ from
                // the default names.
                ChordName name {root, FindChordFormula(suffix), bass == root ? -1 : bass};
                // The parse is given the German spelling so that "H" reads as 11. The result is
                // then compared in the default spelling, so any root, type or bass that differs
                // shows up.
                const auto read = ParseChordName(name.Text(NoteSpelling::German), NoteSpelling::German);
                ASSERT_TRUE(std::holds_alternative<ChordName>(read)) << name.Text(NoteSpelling::German);
                EXPECT_EQ(std::get<ChordName>(read).Text(), name.Text()) << name.Text(NoteSpelling::German);
            }
        }
    }
}

TEST(ChordName, NotesOfANameForTheVoicingFinder)
{
    struct Case { const char* text; IntervalSet all, required, omittable; };
    // Builds an IntervalSet by OR-ing IntervalBit for each pitch class. For G/B that means bits 7,
    // 11 and 2.
    auto set = [](std::initializer_list<int> notes) {
        IntervalSet bits = 0;
        for (int note : notes)
            bits |= IntervalBit(note);
        return bits;
    };
    // Each case gives all = required | omittable. For C only the fifth (7) may go, but for C/G the
    // G is the bass and stays required. For C11 the third (4) is omittable.
    const Case cases[] = {
        {"C", set({0, 4, 7}), set({0, 4}), set({7})},
        {"C5", set({0, 7}), set({0, 7}), 0},
        {"Caug", set({0, 4, 8}), set({0, 4, 8}), 0},
        {"G/B", set({7, 11, 2}), set({7, 11}), set({2})},
        {"C/G", set({0, 4, 7}), set({0, 4, 7}), 0}, // the bass must sound even where a 5th may go
        {"Am/G", set({9, 0, 4, 7}), set({9, 0, 7}), set({4})},
        {"C13", set({0, 4, 7, 10, 2, 5, 9}), set({0, 4, 10, 9}), set({7, 2, 5})},
        {"C11", set({0, 4, 7, 10, 2, 5}), set({0, 10, 5}), set({4, 7, 2})},
        {"Cdim7", set({0, 3, 6, 9}), set({0, 3, 6, 9}), 0},
    };
    for (const Case& c : cases) {
        const ChordName name = Read(c.text);
        EXPECT_EQ(name.Notes(), c.all) << c.text;
        EXPECT_EQ(name.RequiredNotes(), c.required) << c.text;
        EXPECT_EQ(name.OmittableNotes(), c.omittable) << c.text;
    }
}

TEST(ChordFormulaTable, HoldsTheChordBookTypesEachSpellingOnce)
{
    for (const char* suffix : {"5", "", "m", "6", "m6", "6/9", "7", "maj7", "m7", "mMaj7", "dim", "dim7",
                               "m7b5", "aug", "aug7", "7b5", "sus2", "sus4", "7sus4", "9", "maj9", "m9", "add9",
                               "madd9", "9sus4", "7b9", "7#9", "7#11", "11", "m11", "13", "maj13", "m13", "7b13",
                               "9b5", "9#5", "9#11", "13#11", "13b9", "13#9", "maj7b5", "maj7#5", "maj9#11",
                               "maj11", "mMaj7b5", "mMaj9", "mMaj11", "madd11", "m7add11", "7sus2", "7b9sus4",
                               "13sus4", "sus2sus4", "7b5b9", "7#5#9", "7#5b9", "7b9#11", "7b9b13", "7alt",
                               "6sus4", "(b5)"}) {
        // The lookup must find every listed suffix and return the formula whose own suffix is that
        // exact string, so each listed suffix is canonical.
        const ChordFormula* formula = FindChordFormula(suffix);
        ASSERT_NE(formula, nullptr) << suffix;
        EXPECT_EQ(formula->suffix, suffix);
    }
    // The spellings set catches a spelling shared by two formulas, and toneSets catches two
    // formulas with equal tones.
    std::set<std::string_view> spellings;
    std::set<IntervalSet> toneSets;
    for (const ChordFormula& formula : ChordFormulas()) {
        for (std::string_view spelling : formula.spellings)
            EXPECT_TRUE(spellings.insert(spelling).second) << "'" << spelling << "' spells two chord types";
        EXPECT_TRUE(toneSets.insert(formula.tones).second) << formula.suffix << " repeats another type's tones";
        // The lowest bit is tested as the root. It must always be among the tones and never
        // omittable.
        EXPECT_TRUE(formula.tones & 1) << formula.suffix;
        EXPECT_FALSE(formula.omittable & 1) << formula.suffix << ": only a rootless reading leaves the root out";
        // labels holds one entry per semitone step 0 to 11. An entry is non-empty exactly where
        // tones has that step.
        for (int step = 0; step < 12; ++step)
            EXPECT_EQ(!formula.labels[static_cast<size_t>(step)].empty(), (formula.tones & IntervalBit(step)) != 0)
                << formula.suffix << " " << step;
        // Every spelling reads back as this type, after any root.
        for (std::string_view spelling : formula.spellings) {
            // The roots cover plain, sharp and flat names, so a spelling that follows an
            // accidental must still read as its own formula.
            for (const char* root : {"C", "F#", "Bb"}) {
                auto read = ParseChordName(std::string(root) + std::string(spelling));
                ASSERT_TRUE(std::holds_alternative<ChordName>(read)) << root << spelling;
                // Formulas are compared by pointer, so the parser must point into the same table
                // that ChordFormulas yields.
                EXPECT_EQ(std::get<ChordName>(read).formula, &formula) << root << spelling;
            }
        }
    }
}

TEST(ChordFormulaTable, LabelsAndAlterations)
{
    // semitones indexes labels, and alterations counts the altered tones. In 7#9 the #9 counts 1,
    // in dim7 the bb7 counts 1, while the b3 of m7 counts 0.
    struct Case { const char* suffix; int semitones; const char* label; int alterations; };
    const Case cases[] = {
        {"7#9", 3, "#9", 1}, {"m7", 3, "b3", 0}, {"dim7", 9, "bb7", 1}, {"13", 9, "13", 0},
        {"6", 9, "6", 0},    {"7b13", 8, "b13", 1}, {"aug", 8, "#5", 1}, {"add9", 2, "9", 0},
        {"sus2", 2, "2", 0},
    };
    for (const Case& c : cases) {
        const ChordFormula* formula = FindChordFormula(c.suffix);
        ASSERT_NE(formula, nullptr) << c.suffix;
        EXPECT_EQ(formula->labels[static_cast<size_t>(c.semitones)], c.label) << c.suffix;
        EXPECT_EQ(formula->alterations, c.alterations) << c.suffix;
    }
    // Step 8 reads as #5 by default and as b6 when the flag is true. Step -2 wraps to 10 and gives
    // b7.
    EXPECT_EQ(PlainIntervalLabel(8), "#5");
    EXPECT_EQ(PlainIntervalLabel(8, true), "b6");
    EXPECT_EQ(PlainIntervalLabel(-2), "b7");
}

// The namer against chord-book knowledge: open chords, barre chords, power chords, slash chords,
// drop-2 and drop-3 jazz voicings, and the odd ones that carry two or four names.
#include "model/ChordNamer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Pitch indices of the open strings in standard tuning, low E first.
constexpr int kOpenPitches[6] = {4, 9, 14, 19, 23, 28};

// Frets from the low E string to the high e as chord books print them: "x32010", or with commas
// when a fret has two digits ("x,x,10,12,12,12").
SoundingNotes Frets(const std::string& text)
{
    std::vector<std::string> parts;
    if (text.find(',') == std::string::npos) {
        for (char c : text)
            parts.emplace_back(1, c);
    } else {
        size_t start = 0;
        for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
            parts.push_back(text.substr(start, comma - start));
        parts.push_back(text.substr(start));
    }
    EXPECT_EQ(parts.size(), 6u) << text;
    SoundingNotes sounding;
    for (size_t string = 0; string < parts.size() && string < 6; ++string) {
        if (parts[string] != "x")
            sounding.pitches.push_back(kOpenPitches[string] + std::stoi(parts[string]));
    }
    return sounding;
}

// Two names say the same chord when they read as the same root, type and bass ("Bb" = "A#",
// "C7#5" = "Caug7").
bool SameChord(const std::string& a, const std::string& b)
{
    auto readA = ParseChordName(a);
    auto readB = ParseChordName(b);
    if (!std::holds_alternative<ChordName>(readA) || !std::holds_alternative<ChordName>(readB))
        return false;
    const ChordName& x = std::get<ChordName>(readA);
    const ChordName& y = std::get<ChordName>(readB);
    return x.root == y.root && x.formula == y.formula && x.bass == y.bass;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "(nothing)" : text;
}

bool Offers(const std::vector<std::string>& names, const std::string& wanted)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return SameChord(name, wanted); });
}

} // namespace

TEST(ChordNamer, NamesChordBookShapesByTheirBookName)
{
    struct Case { const char* frets; const char* book; };
    const Case cases[] = {
        // open chords
        {"x32010", "C"}, {"x02220", "A"}, {"320003", "G"}, {"022100", "E"}, {"xx0232", "D"},
        {"xx3211", "F"}, {"x02210", "Am"}, {"022000", "Em"}, {"xx0231", "Dm"}, {"x32310", "C7"},
        {"x02020", "A7"}, {"320001", "G7"}, {"020100", "E7"}, {"xx0212", "D7"}, {"x21202", "B7"},
        {"x02010", "Am7"}, {"022030", "Em7"}, {"xx0211", "Dm7"}, {"x32000", "Cmaj7"}, {"xx3210", "Fmaj7"},
        {"x02120", "Amaj7"}, {"x02200", "Asus2"}, {"xx0233", "Dsus4"}, {"x02030", "A7sus4"}, {"xx0213", "D7sus4"},
        {"x32030", "Cadd9"}, {"x32210", "C6"}, {"x02222", "A6"}, {"xx0201", "Dm6"}, {"x02110", "AmMaj7"},
        {"x02410", "Amadd9"}, {"022102", "Eadd9"},
        // barre chords
        {"133211", "F"}, {"133111", "Fm"}, {"131211", "F7"}, {"131111", "Fm7"}, {"133311", "Fsus4"},
        {"x13331", "Bb"}, {"x13321", "Bbm"}, {"x13131", "Bb7"}, {"x13121", "Bbm7"}, {"x13231", "Bbmaj7"},
        {"x24432", "Bm"}, {"x35553", "C"}, {"8,10,10,9,8,8", "C"}, {"x13311", "Bbsus2"}, {"x13333", "Bb6"},
        // power chords
        {"022xxx", "E5"}, {"355xxx", "G5"}, {"x355xx", "C5"}, {"x577xx", "D5"}, {"x35xxx", "C5"},
        // slash chords: a chord tone in the bass, and a chord over a bass note of its own
        {"x20003", "G/B"}, {"2x0232", "D/F#"}, {"332010", "C/G"}, {"032010", "C/E"}, {"1x0001", "G7/F"},
        {"x00212", "D7/A"}, {"0x2210", "Am/E"}, {"2x023x", "D/F#"}, {"302210", "Am/G"}, {"x12010", "C/Bb"},
        {"x30232", "D/C"}, {"x22010", "C/B"}, {"302010", "Am7/G"},
        // drop-2 and drop-3 voicings
        {"x,x,10,12,12,12", "Cmaj7"}, {"x,x,10,12,11,12", "C7"}, {"x,x,10,12,11,11", "Cm7"},
        {"x,x,10,11,11,11", "Cm7b5"}, {"xx2413", "Cmaj7/E"}, {"x,x,5,9,11,8", "C7/G"}, {"x,x,8,9,8,8", "C/Bb"},
        {"8x998x", "Cmaj7"}, {"8x898x", "C7"}, {"8x888x", "Cm7"}, {"8x887x", "Cm7b5"},
        // extended and altered chords
        {"x3233x", "C9"}, {"x32333", "C9"}, {"x3x355", "C13"}, {"3x345x", "G13"}, {"x3243x", "Cmaj9"},
        {"x3133x", "Cm9"}, {"x31311", "Cm11"}, {"x33333", "C9sus4"}, {"07678x", "E7#9"}, {"x3234x", "C7#9"},
        {"x3232x", "C7b9"}, {"x3x354", "C7#5"}, {"x3435x", "C7b5"}, {"x32233", "C6/9"}, {"x31213", "Cm6"},
        {"x3211x", "Caug"}, {"x3424x", "Cdim7"}, {"x3434x", "Cm7b5"}, {"x3331x", "Fsus4/C"}, {"x3454x", "Cdim"},
        {"2x221x", "F#m7b5"},
        // the rarer types of chord books and lead sheets
        {"x32332", "C9b5"}, {"x,3,2,3,3,4", "C9#5"}, {"x32344", "C7#5#9"}, {"x32325", "C13b9"},
        {"x32100", "Cmaj7#5"}, {"x3445x", "Cmaj7b5"}, {"x3544x", "CmMaj7"}, {"x3143x", "CmMaj9"},
        {"x34355", "C13#11"}, {"x30011", "Csus2sus4"}, {"x,3,5,3,3,x", "C7sus2"}, {"x3x365", "C13sus4"},
        {"1x3231", "F6"}, {"x3221x", "C6"},
        // a complete chord over its fifth, its root the next note up, before an incomplete
        // chord from the bass
        {"3,3,5,5,6,3", "Csus4/G"}, {"3,3,5,3,6,3", "C7sus4/G"}, {"x,x,5,5,6,6", "C7sus4/G"},
        // a chord over the third it does not have
        {"x32220", "A/C"}, {"0x554x", "Cm/E"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> names = NameSounding(Frets(c.frets)).Names();
        EXPECT_TRUE(!names.empty() && SameChord(names.front(), c.book))
            << c.frets << ": wanted " << c.book << ", got " << Joined(names);
    }
}

TEST(ChordNamer, OffersTheOtherReadingsOfTheSameNotes)
{
    struct Case { const char* frets; std::vector<const char*> alternatives; };
    const Case cases[] = {
        {"x02010", {"C6/A"}},                                 // Am7 is C6 over A
        {"x32210", {"Am/C"}},                                 // C6 is Am over C
        {"x3424x", {"Ebdim7/C", "F#dim7/C", "Adim7/C"}},      // the four names of a diminished seventh
        {"302210", {"Am7/G"}},                                // Am over G is Am7 inverted
        {"x,x,8,9,8,8", {"C7/Bb"}},
        {"xx2333", {"C9"}},                                   // Em7b5 is C9 without its root
        {"2x221x", {"Am/F#"}},
        {"x33333", {"C11"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> names = NameSounding(Frets(c.frets)).Names();
        for (const char* wanted : c.alternatives)
            EXPECT_TRUE(Offers(names, wanted)) << c.frets << ": " << wanted << " missing from " << Joined(names);
    }
}

namespace {

SoundingNotes Pitches(std::initializer_list<int> pitches, bool scale = false, int tonic = -1)
{
    return SoundingNotes {std::vector<int>(pitches), scale, tonic};
}

size_t IndexOf(const std::vector<std::string>& names, const std::string& wanted)
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (SameChord(names[i], wanted))
            return i;
    }
    return names.size();
}

} // namespace

TEST(ChordNamer, RanksByTheStatedRules)
{
    // 1. a name that explains every note beats one that leaves one unexplained
    const SoundingNames withLooseNote = NameSounding(Pitches({12, 16, 19, 24, 27}));
    ASSERT_FALSE(withLooseNote.chords.empty());
    EXPECT_EQ(withLooseNote.chords.front().Text(), "C");
    EXPECT_EQ(withLooseNote.chords.front().unexplained, IntervalBit(3));
    const SoundingNames explained = NameSounding(Pitches({12, 16, 19, 22, 24, 32}));
    EXPECT_EQ(explained.chords.front().Text(), "C7b13");
    EXPECT_EQ(explained.chords.front().unexplained, 0);

    // 2. the root sounding beats a rootless reading
    const SoundingNames rootless = NameSounding(Frets("xx2333"));
    EXPECT_FALSE(rootless.chords.front().rootless);
    const auto ninth = std::find_if(rootless.chords.begin(), rootless.chords.end(),
                                    [](const ChordReading& r) { return r.Text() == "C9"; });
    ASSERT_NE(ninth, rootless.chords.end());
    EXPECT_TRUE(ninth->rootless);

    struct Order { const char* frets; const char* better; const char* worse; };
    const Order orders[] = {
        {"x33333", "C9sus4", "C11"},           // 3. no third or seventh left out
        {"x02010", "Am7", "C6/A"},             // 4. root in the bass before an inversion
        {"302210", "Am/G", "Am7/G"},           // 4. a chord over a bass of its own before an inversion
        {"3,3,5,5,6,3", "Csus4/G", "G7sus4"},  // 4. complete over its fifth, the root a fourth up
        {"3,3,5,3,6,3", "C7sus4/G", "Gm11"},
        {"x31311", "Cm11", "F7sus4/C"},        // 4. no fourth above the bass: the root stays
        {"x3221x", "C6", "Am/C"},
        {"x31311", "Cm11", "Cm7add11"},        // 5. the ninth of an eleventh does not count
        {"2313xx", "D#m6/F#", "Cm7b5/F#"},     // 6. fewer alterations
        {"002010", "Am7/E", "C6/E"},           // 7. the common chord type first
        {"x3424x", "D#dim7/C", "F#dim7/C"},    // 8. the root nearest above the bass first
        {"x3424x", "F#dim7/C", "Adim7/C"},
    };
    for (const Order& order : orders) {
        const std::vector<std::string> names = NameSounding(Frets(order.frets)).Names();
        const size_t better = IndexOf(names, order.better);
        EXPECT_LT(better, names.size()) << order.frets << ": " << order.better << " missing from " << Joined(names);
        EXPECT_LT(better, IndexOf(names, order.worse)) << order.frets << ": " << Joined(names);
    }
}

TEST(ChordNamer, SaysWhichNoteANameLeavesUnexplained)
{
    // C E G with D#: no chord type holds both thirds without a seventh.
    const SoundingNames named = NameSounding(Frets("x3204x"));
    ASSERT_FALSE(named.chords.empty());
    EXPECT_EQ(named.chords.front().Text(), "C");
    EXPECT_EQ(named.Names().front(), "C (+D#)");
    EXPECT_EQ(named.Names(NoteSpelling::Flats).front(), "C (+Eb)");
    EXPECT_EQ(named.IntervalLabel(3), "b3");
    // A name that explains everything carries no mark.
    EXPECT_EQ(NameSounding(Frets("x32010")).Names().front(), "C");
}

TEST(ChordNamer, OffersTheOtherThirdAsTheBassOfItsChord)
{
    // Every major and minor triad over the third it does not have, and every maj7 over the minor
    // third, in close position above the bass: a slash chord of the triad's own quality.
    for (int root = 0; root < 12; ++root) {
        const int bassPitch = 48 + root;
        struct Case { std::vector<int> above; int bassStep; const char* suffix; };
        const Case cases[] = {{{0, 4, 7}, 3, ""}, {{0, 3, 7}, 4, "m"}, {{0, 4, 7, 11}, 3, "maj7"}};
        for (const Case& c : cases) {
            SoundingNotes sounding;
            sounding.pitches.push_back(bassPitch + c.bassStep - 12);
            for (int step : c.above)
                sounding.pitches.push_back(bassPitch + step);
            const ChordName expected {root % 12, FindChordFormula(c.suffix), (root + c.bassStep) % 12};
            const SoundingNames named = NameSounding(sounding);
            ASSERT_FALSE(named.chords.empty());
            EXPECT_EQ(named.chords.front().Text(), expected.Text()) << Joined(named.Names());
        }
    }
}

TEST(ChordNamer, AlteredDominantOnlyWhenNothingMoreSpecificFits)
{
    // C E Bb Db Eb: both altered ninths; no other type holds them.
    const SoundingNames alt = NameSounding(Pitches({36, 40, 46, 49, 51}));
    ASSERT_FALSE(alt.chords.empty());
    EXPECT_EQ(alt.chords.front().Text(), "C7alt");
    // C E Bb Db is C7b9, and "C7alt" is not offered beside it.
    const std::vector<std::string> flatNine = NameSounding(Pitches({36, 40, 46, 49})).Names();
    EXPECT_EQ(flatNine.front(), "C7b9");
    EXPECT_FALSE(Offers(flatNine, "C7alt")) << Joined(flatNine);
}

TEST(ChordNamer, DoubledNotesAndOctavesDoNotChangeTheName)
{
    const std::vector<std::vector<SoundingNotes>> sameNames = {
        {Pitches({12, 16, 19}), Pitches({12, 16, 19, 24, 28}), Pitches({12, 19, 28}), Pitches({36, 40, 43, 48})},
        {Frets("x,x,8,9,8,8"), Frets("x,1,2,0,1,0")},
        {Frets("302210"), Frets("3x2210"), Pitches({7, 9, 12, 16})},
    };
    for (const auto& group : sameNames) {
        const std::vector<std::string> first = NameSounding(group.front()).Names();
        EXPECT_FALSE(first.empty());
        for (const SoundingNotes& other : group)
            EXPECT_EQ(NameSounding(other).Names(), first);
    }
}

TEST(ChordNamer, NamesNothingForFewerThanTwoNotes)
{
    for (const SoundingNotes& sounding : {Pitches({}), Pitches({12}), Pitches({12, 24, 36}), Pitches({-1, 14})}) {
        const SoundingNames names = NameSounding(sounding);
        EXPECT_TRUE(names.chords.empty());
        EXPECT_FALSE(names.IsScale());
        EXPECT_EQ(names.Root(), -1);
    }
    EXPECT_EQ(NameSounding(Pitches({24, 12})).bass, 0);
}

TEST(ChordNamer, LabelsEachNoteFromTheRoot)
{
    struct Case { const char* frets; std::vector<std::pair<int, const char*>> labels; };
    const Case cases[] = {
        {"x32010", {{0, "R"}, {4, "3"}, {7, "5"}, {2, ""}}},
        {"x3233x", {{0, "R"}, {2, "9"}, {4, "3"}, {10, "b7"}}},
        {"x3234x", {{3, "#9"}}},
        {"x02200", {{11, "2"}}},
        {"x3424x", {{9, "bb7"}, {6, "b5"}}},
        {"302210", {{7, "b7"}, {9, "R"}}},
        {"x3x355", {{9, "13"}}},
    };
    for (const Case& c : cases) {
        const SoundingNames names = NameSounding(Frets(c.frets));
        for (const auto& [note, label] : c.labels)
            EXPECT_EQ(names.IntervalLabel(note), label) << c.frets << " note " << note;
    }
    const SoundingNames loose = NameSounding(Pitches({12, 16, 19, 24, 27}));
    EXPECT_EQ(loose.IntervalLabel(3), "b3");
    const SoundingNames slash = NameSounding(Frets("x20003"));
    EXPECT_EQ(slash.Root(), 7);
    EXPECT_EQ(slash.NotesFromRoot(), (std::vector<int> {7, 11, 2}));
}

TEST(ChordNamer, NamesScaleShapesAsScales)
{
    const std::initializer_list<int> cMajor = {12, 14, 16, 17, 19, 21, 23, 24};
    struct Case { SoundingNotes sounding; const char* name; };
    const Case cases[] = {
        {Pitches(cMajor, true, 0), "C major scale"},
        {Pitches(cMajor, true, 2), "D dorian"},
        {Pitches(cMajor, true, 9), "A natural minor scale"},
        {Pitches({16, 17, 19, 21, 23, 24, 26}, true), "E phrygian"}, // no tonic given: from the lowest note
        {Pitches({9, 12, 14, 16, 19, 21}, true, 9), "A minor pentatonic"},
        {Pitches({9, 12, 14, 16, 19, 21}, true, 0), "C major pentatonic"},
        {Pitches({4, 7, 9, 10, 11, 14}, true, 4), "E blues"},
        {Pitches({9, 11, 12, 14, 16, 17, 20}, true, 9), "A harmonic minor scale"},
        {Pitches({9, 11, 12, 14, 16, 18, 20}, true, 9), "A melodic minor scale"},
        {Pitches({7, 9, 11, 12, 14, 16, 17}, true, 7), "G mixolydian"},
        {Pitches({5, 7, 9, 11, 12, 14, 16}, true, 5), "F lydian"},
        {Pitches({11, 12, 14, 16, 17, 19, 21}, true, 11), "B locrian"},
    };
    for (const Case& c : cases) {
        const SoundingNames names = NameSounding(c.sounding);
        EXPECT_EQ(names.scale.Text(), c.name);
        EXPECT_TRUE(names.chords.empty()) << c.name;
    }
    const SoundingNames minor = NameSounding(Pitches(cMajor, true, 9));
    EXPECT_EQ(minor.IntervalLabel(5), "b6");
    EXPECT_EQ(minor.IntervalLabel(0), "b3");
    EXPECT_EQ(minor.NotesFromRoot().front(), 9);
    EXPECT_EQ(NameSounding(Pitches({12, 16, 19}, true, 0)).Names(), std::vector<std::string> {"C"})
        << "a scale shape whose notes form no scale is named as a chord";
    EXPECT_FALSE(NameSounding(Pitches(cMajor, false, 0)).IsScale()) << "a chord shape is never named as a scale";
}

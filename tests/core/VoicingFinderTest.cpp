#include "model/VoicingFinder.h"

#include "model/ChordShape.h"
#include "model/Notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Strings = std::array<int, 6>;

// "x32010" or "x,10,12,12,11,x" (low E first) to string rows (high e first).
Strings Frets(const std::string& text)
{
    std::vector<std::string> parts;
    if (text.find(',') != std::string::npos) {
        std::stringstream stream(text);
        for (std::string part; std::getline(stream, part, ',');)
            parts.push_back(part);
    } else {
        for (char c : text)
            parts.emplace_back(1, c);
    }
    Strings rows {};
    for (size_t i = 0; i < 6; ++i)
        rows[5 - i] = parts.at(i) == "x" ? -1 : std::stoi(parts.at(i));
    return rows;
}

std::uint16_t Intervals(std::initializer_list<int> semitones)
{
    std::uint16_t bits = 0;
    for (int semitone : semitones)
        bits = static_cast<std::uint16_t>(bits | (1u << (semitone % 12)));
    return bits;
}

VoicingChord Chord(const std::string& root, std::initializer_list<int> required, std::initializer_list<int> omittable,
                   const std::string& bass = "")
{
    return {NoteFromName(root), Intervals(required), Intervals(omittable), bass.empty() ? -1 : NoteFromName(bass)};
}

VoicingChord Major(const std::string& root, const std::string& bass = "")
{
    return Chord(root, {0, 4}, {7}, bass);
}

std::vector<std::string> FretTexts(const std::vector<Voicing>& voicings)
{
    std::vector<std::string> texts;
    for (const Voicing& v : voicings)
        texts.push_back(VoicingStringsText(v.frets));
    return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

TEST(VoicingFingering, FingersAsChordBooksNumberThem)
{
    struct Case {
        const char* frets;
        const char* fingers;   // "" when four fingers cannot hold the frets
        int barres;
    };
    const Case cases[] = {
        {"x32010", "x32010", 0},  // open C
        {"320003", "210003", 0},  // open G
        {"xx0232", "xx0132", 0},  // open D
        {"x32000", "x32000", 0},  // open Cmaj7: one finger per fret, counted from the first fret
        {"320001", "320001", 0},  // open G7
        {"x35000", "x13000", 0},  // beyond the first position the lowest fret takes the index finger
        {"022100", "023100", 0},  // open E
        {"x02220", "x01230", 0},  // open A: three fingers fit, no barre needed
        {"133211", "134211", 1},  // F, E-string barre
        {"x24432", "x13421", 1},  // Bm, A-string barre
        {"x13331", "x12341", 1},  // Bb: the index barre, not a ring barre with a finger reaching under it
        {"421144", "321144", 2},  // G-shape minor: two barres
        {"x,10,12,12,11,x", "x1342x", 0},
        {"12345x", "", 0},        // five fingers' work on five frets
        {"120314", "", 0},        // a barre would have to lie across the open D string
        {"xx000x", "xx000x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frets);
        const auto fingering = FingerVoicing(Frets(c.frets));
        if (std::string(c.fingers).empty()) {
            EXPECT_FALSE(fingering.has_value());
            continue;
        }
        ASSERT_TRUE(fingering.has_value());
        EXPECT_EQ(VoicingStringsText(fingering->fingers), c.fingers);
        EXPECT_EQ(static_cast<int>(fingering->barres.size()), c.barres);
    }
    const auto f = FingerVoicing(Frets("133211"));
    ASSERT_TRUE(f && f->barres.size() == 1);
    EXPECT_EQ(f->barres[0].finger, 1);
    EXPECT_EQ(f->barres[0].fret, 1);
    EXPECT_EQ(f->barres[0].highString, 0);
    EXPECT_EQ(f->barres[0].lowString, 5);
    EXPECT_EQ(f->fingerCount, 4);
}

TEST(VoicingFinder, EveryVoicingKeepsTheRules)
{
    struct Case {
        const char* what;
        VoicingChord chord;
        VoicingFilter filter;
    };
    VoicingFilter inversions;
    inversions.inversions = true;
    VoicingFilter window;
    window.lowestFret = 5;
    window.highestFret = 9;
    window.stretch = 3;
    VoicingFilter dropD;
    dropD.tuning = {4, 11, 7, 2, 9, 2};
    const Case cases[] = {
        {"C", Major("C"), {}},
        {"Cmaj7", Chord("C", {0, 4, 11}, {7}), {}},
        {"F#m7b5", Chord("F#", {0, 3, 6, 10}, {}), {}},
        {"G13", Chord("G", {0, 4, 10, 9}, {7, 2, 5}), {}},
        {"C inversions", Major("C"), inversions},
        {"G/B", Major("G", "B"), {}},
        {"C/Bb", Major("C", "A#"), {}},
        {"Am window", Chord("A", {0, 3}, {7}), window},
        {"D drop D", Major("D"), dropD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Voicing> found = FindVoicings(c.chord, c.filter);
        ASSERT_FALSE(found.empty());
        const int root = c.chord.root;
        std::uint16_t chordNotes = 0;
        for (int i = 0; i < 12; ++i) {
            if ((c.chord.required | c.chord.omittable) & (1u << i))
                chordNotes = static_cast<std::uint16_t>(chordNotes | (1u << ((root + i) % 12)));
        }
        std::set<std::string> seen;
        for (const Voicing& v : found) {
            const std::string text = VoicingStringsText(v.frets);
            SCOPED_TRACE(text);
            EXPECT_TRUE(seen.insert(text).second) << "found twice";
            std::uint16_t notes = 0;
            int lowestPitch = 1000;
            int bassNote = -1;
            int bassCount = 0;
            int lowFret = 99;
            int highFret = -1;
            for (int s = 0; s < 6; ++s) {
                const int fret = v.frets[static_cast<size_t>(s)];
                if (fret < 0)
                    continue;
                EXPECT_TRUE(fret == 0 ? c.filter.lowestFret == 0 : fret >= c.filter.lowestFret);
                EXPECT_LE(fret, c.filter.highestFret);
                const int pitch = CChordShape::OpenStringPitch(s, c.filter.tuning[static_cast<size_t>(s)]) + fret;
                notes = static_cast<std::uint16_t>(notes | (1u << (pitch % 12)));
                if (pitch < lowestPitch) {
                    lowestPitch = pitch;
                    bassNote = pitch % 12;
                }
                bassCount += pitch % 12 == c.chord.bass ? 1 : 0;
                if (fret > 0) {
                    lowFret = std::min(lowFret, fret);
                    highFret = std::max(highFret, fret);
                }
            }
            for (int i = 0; i < 12; ++i) {
                if (c.chord.required & (1u << i)) {
                    EXPECT_TRUE(notes & (1u << ((root + i) % 12))) << "missing tone " << i;
                }
            }
            if (c.chord.bass >= 0) {
                EXPECT_EQ(bassNote, c.chord.bass);
                if (!(chordNotes & (1u << c.chord.bass))) {
                    EXPECT_EQ(bassCount, 1) << "a bass from outside the chord sounds again above";
                }
                chordNotes = static_cast<std::uint16_t>(chordNotes | (1u << c.chord.bass));
            } else if (!c.filter.inversions) {
                EXPECT_EQ(bassNote, root);
            }
            EXPECT_EQ(notes & ~chordNotes, 0) << "a note outside the chord";
            EXPECT_LE(highFret - lowFret, c.filter.stretch);
            EXPECT_GE(v.sounding, c.filter.fewestStrings);
            EXPECT_LE(v.fingering.fingerCount, 4);
        }
        // Best first, and no two voicings rank alike.
        for (size_t i = 1; i < found.size(); ++i)
            EXPECT_TRUE(RanksBefore(found[i - 1], found[i]));
    }
}

TEST(VoicingFinder, StandardShapesAreFound)
{
    struct Case {
        const char* what;
        VoicingChord chord;
        std::vector<const char*> shapes;
        bool inversions = false;
    };
    const Case cases[] = {
        {"C", Major("C"), {"x32010", "x35553", "8,10,10,9,8,8", "x3555x"}},
        {"G", Major("G"), {"320003", "320033", "355433", "x,10,12,12,12,10"}},
        {"F", Major("F"), {"133211", "xx3211", "x,8,10,10,10,8"}},
        {"Bb", Major("A#"), {"x13331", "688766"}},
        {"Am", Chord("A", {0, 3}, {7}), {"x02210", "577555", "x,12,14,14,13,12"}},
        {"E7", Chord("E", {0, 4, 10}, {7}), {"020100", "022130", "x7675x"}},
        {"Cmaj7", Chord("C", {0, 4, 11}, {7}), {"x32000", "x35453", "8x998x", "x3545x"}},
        {"Dm7", Chord("D", {0, 3, 10}, {7}), {"xx0211", "x57565", "x5756x", "10,x,10,10,10,x"}},
        {"G7 drop-3", Chord("G", {0, 4, 10}, {7}), {"3x343x"}},
        {"Bm7b5", Chord("B", {0, 3, 6, 10}, {}), {"x2323x", "7x776x"}},
        {"C9", Chord("C", {0, 4, 10, 2}, {7}), {"x3233x"}},
        {"G13", Chord("G", {0, 4, 10, 9}, {7, 2, 5}), {"3x345x"}},
        {"A7#9", Chord("A", {0, 4, 10, 3}, {7}), {"x,12,11,12,13,x"}},
        {"G/B", Major("G", "B"), {"x20003"}},
        {"D/F#", Major("D", "F#"), {"2x0232"}},
        {"C/G inversion", Major("C"), {"332010"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoicingFilter filter;
        filter.inversions = c.inversions;
        const std::vector<std::string> texts = FretTexts(FindVoicings(c.chord, filter));
        for (const char* shape : c.shapes)
            EXPECT_TRUE(Contains(texts, shape)) << shape;
    }
}

TEST(VoicingFinder, OpenChordsRankFirst)
{
    struct Case {
        const char* what;
        VoicingChord chord;
        const char* best;
    };
    const Case cases[] = {
        {"C", Major("C"), "x32010"},
        {"G", Major("G"), "320003"},
        {"D", Major("D"), "xx0232"},
        {"A", Major("A"), "x02220"},
        {"E", Major("E"), "022100"},
        {"Am", Chord("A", {0, 3}, {7}), "x02210"},
        {"Em", Chord("E", {0, 3}, {7}), "022000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Voicing> found = FindVoicings(c.chord, {});
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(VoicingStringsText(found.front().frets), c.best);
        EXPECT_EQ(found.front().difficulty, 0);
    }
}

TEST(VoicingFinder, FiltersNarrowTheSearch)
{
    VoicingFilter noOpen;
    noOpen.openStrings = false;
    for (const Voicing& v : FindVoicings(Major("C"), noOpen))
        EXPECT_EQ(v.openStrings, 0) << VoicingStringsText(v.frets);

    VoicingFilter full;
    full.fewestStrings = 6;
    const std::vector<std::string> six = FretTexts(FindVoicings(Major("F"), full));
    EXPECT_TRUE(Contains(six, "133211"));
    EXPECT_FALSE(Contains(six, "xx3211"));

    VoicingFilter tight;
    tight.stretch = 1;
    EXPECT_FALSE(Contains(FretTexts(FindVoicings(Major("C"), tight)), "x32010"));

    // Root in the bass by default; any chord tone with inversions.
    VoicingFilter inversions;
    inversions.inversions = true;
    EXPECT_FALSE(Contains(FretTexts(FindVoicings(Major("C"), {})), "332010"));
    EXPECT_TRUE(Contains(FretTexts(FindVoicings(Major("C"), inversions)), "332010"));

    // Drop D: the low string sounds D.
    VoicingFilter dropD;
    dropD.tuning = {4, 11, 7, 2, 9, 2};
    EXPECT_TRUE(Contains(FretTexts(FindVoicings(Major("D"), dropD)), "000232"));

    // An empty window finds nothing rather than failing.
    VoicingFilter empty;
    empty.lowestFret = 9;
    empty.highestFret = 3;
    EXPECT_TRUE(FindVoicings(Major("C"), empty).empty());
}

TEST(VoicingFinder, TheBassIsTheLowestPitchNotTheLowestString)
{
    // C# on the low E string at fret 9 sounds above the open A string: the A is the bass.
    EXPECT_TRUE(Contains(FretTexts(FindVoicings(Major("A"), {})), "9079xx"));
    EXPECT_FALSE(Contains(FretTexts(FindVoicings(Major("A", "C#"), {})), "9079xx"));
}

TEST(VoicingFinder, RankingFollowsPlayability)
{
    // One feature changed at a time; the first of each pair ranks before the second.
    Voicing base;
    base.fingering.fingerCount = 3;
    base.stretch = 2;
    base.position = 1;
    base.openStrings = 1;
    base.innerMuted = 0;
    base.sounding = 5;
    base.omitted = 0;
    struct Case {
        const char* what;
        void (*worse)(Voicing&);
    };
    const Case cases[] = {
        {"one more finger", [](Voicing& v) { v.fingering.fingerCount = 4; }},
        {"a barre", [](Voicing& v) { v.fingering.barres.push_back({1, 1, 0, 5}); }},
        {"a wider stretch", [](Voicing& v) { v.stretch = 3; }},
        {"a higher position", [](Voicing& v) { v.position = 5; }},
        {"fewer open strings", [](Voicing& v) { v.openStrings = 0; }},
        {"an inner muted string", [](Voicing& v) {
             v.innerMuted = 1;
             v.sounding = 4;
         }},
        {"a thinner voicing", [](Voicing& v) { v.sounding = 4; }},
        {"a tone left out", [](Voicing& v) { v.omitted = 1; }},
    };
    Voicing better = base;
    RankVoicing(better);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Voicing worse = base;
        c.worse(worse);
        RankVoicing(worse);
        EXPECT_LT(better.cost, worse.cost);
        EXPECT_TRUE(RanksBefore(better, worse));
        EXPECT_FALSE(RanksBefore(worse, better));
    }
    // An inner muted string outweighs a finger, a finger outweighs an open string.
    Voicing muted = base;
    muted.fingering.fingerCount = 2;
    muted.innerMuted = 1;
    muted.sounding = 4;
    RankVoicing(muted);
    EXPECT_LT(better.cost, muted.cost);

    // Equal costs are ordered by the frets, the same way every time.
    Voicing a = base;
    Voicing b = base;
    a.frets = Frets("x32010");
    b.frets = Frets("x3201x");
    b.sounding = a.sounding;
    RankVoicing(a);
    RankVoicing(b);
    EXPECT_NE(RanksBefore(a, b), RanksBefore(b, a));
}

TEST(VoicingFinder, DifficultyGrades)
{
    struct Case {
        const char* frets;
        int difficulty;
    };
    const Case cases[] = {
        {"x32010", 0}, {"320003", 0}, {"133211", 1}, {"x24432", 1}, {"x32310", 1}, {"421144", 2}, {"x1x425", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frets);
        Voicing v;
        v.frets = Frets(c.frets);
        const auto fingering = FingerVoicing(v.frets);
        ASSERT_TRUE(fingering.has_value());
        v.fingering = *fingering;
        int low = 99;
        int high = -1;
        int lowest = -1;
        int highest = -1;
        for (int s = 0; s < 6; ++s) {
            const int fret = v.frets[static_cast<size_t>(s)];
            if (fret < 0)
                continue;
            if (highest < 0)
                highest = s;
            lowest = s;
            ++v.sounding;
            if (fret > 0) {
                low = std::min(low, fret);
                high = std::max(high, fret);
            }
        }
        for (int s = highest + 1; s < lowest; ++s)
            v.innerMuted += v.frets[static_cast<size_t>(s)] < 0 ? 1 : 0;
        v.stretch = high - low;
        RankVoicing(v);
        EXPECT_EQ(v.difficulty, c.difficulty);
    }
}

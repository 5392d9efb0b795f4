/*
 * Tests the guitar voicing finder. FingerVoicing assigns fingers and barres to a fret pattern,
 * FindVoicings lists the voicings of a chord that a filter allows, and RankVoicing with
 * RanksBefore orders them by cost, which also yields a difficulty grade. Helpers build the inputs:
 * Frets reads a fret text written low string first into rows ordered high string first, Chord and
 * Major build a VoicingChord from a root and interval bit masks, and FretTexts turns the results
 * back into text for lookup. Some tests check rules that every found voicing must keep, and others
 * check that well-known chord-book shapes appear and rank near the top.
 */
#include "model/VoicingFinder.h"

#include "model/ChordName.h"

#include "model/ChordShape.h"
#include "model/Notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Strings = StringValues;

// "x32010" or "x,10,12,12,11,x" (low E first) to string rows (high e first); any number of strings.
Strings Frets(const std::string& text)
{
    // The comma form allows two-digit frets such as "10". Without commas each character is one
    // string, so that form only reaches fret 9.
    std::vector<std::string> parts;
    if (text.find(',') != std::string::npos) {
        std::stringstream stream(text);
        for (std::string part; std::getline(stream, part, ',');)
            parts.push_back(part);
    } else {
        for (char c : text)
            parts.emplace_back(1, c);
    }
    // Rows start from NoStrings(), and the parts are written in reverse. For "x32010", parts[0]
    // "x" goes to rows[5] as -1, and parts[5] "0" goes to rows[0].
    Strings rows = NoStrings();
    const size_t count = parts.size();
    for (size_t i = 0; i < count; ++i)
        rows[count - 1 - i] = parts.at(i) == "x" ? -1 : std::stoi(parts.at(i));
    return rows;
}

// Each semitone sets bit (semitone % 12), so a ninth written as 14 and a second written as 2 set
// the same bit. For example, {0, 4} gives bits 0 and 4, which is 17.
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
    // An empty bass name becomes -1, which the rules test reads as no bass note being asked for.
    return {NoteFromName(root), Intervals(required), Intervals(omittable), bass.empty() ? -1 : NoteFromName(bass)};
}

VoicingChord Major(const std::string& root, const std::string& bass = "")
{
    // A major triad requires the root and the major third, while the fifth may be left out.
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

size_t IndexOf(const std::vector<std::string>& texts, const std::string& text)
{
    // Returns texts.size() when the text is absent, so a check such as IndexOf(...) < 5 fails for
    // a missing shape instead of passing.
    return static_cast<size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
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
        {"1x3231", "1x3241", 1},  // F6: the ring finger on the D string damps the A string under the barre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frets);
        // Traced for "133211": an index barre at fret 1 covers all six strings, and the fretted
        // notes above it take fingers 3, 4 and 2, giving "134211" with one barre.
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
    // String 0 is the high e and string 5 the low E, matching the row order Frets produces, so
    // this barre spans all six strings.
    EXPECT_EQ(f->barres[0].highString, 0);
    EXPECT_EQ(f->barres[0].lowString, 5);
    EXPECT_EQ(f->fingerCount, 4);
    // Across the muted A string only where the finger on the D string frets above the barre.
    const auto f6 = FingerVoicing(Frets("1x3231"));
    ASSERT_TRUE(f6 && f6->barres.size() == 1);
    EXPECT_EQ(f6->barres[0].lowString, 5);
    EXPECT_EQ(f6->barres[0].highString, 0);
    // In "1x1231" no finger on the D string frets above a barre, so no barre may reach row 4, the
    // muted A string.
    const auto flat = FingerVoicing(Frets("1x1231"));
    ASSERT_TRUE(flat.has_value());
    for (const VoicingBarre& barre : flat->barres)
        EXPECT_LT(barre.lowString, 4) << "a barre sounds the muted A string";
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
    // Tuning values are pitch classes, high e first. The last entry, the low string, is 2 (D) in
    // place of 4 (E), which gives drop D.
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
        // The chord's pitch classes: every required and omittable interval is moved up by the
        // root. C major (root 0) with {0, 4} and {7} gives bits 0, 4 and 7.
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
            // The starting values lie outside any real range, so the first sounding string sets
            // the bass and any fretted string sets both fret bounds.
            int lowestPitch = 1000;
            int bassNote = -1;
            int bassCount = 0;
            int lowFret = 99;
            int highFret = -1;
            for (int s = 0; s < 6; ++s) {
                const int fret = v.frets[static_cast<size_t>(s)];
                if (fret < 0)
                    continue;
                // An open string is allowed only when the window starts at fret 0. Any fretted
                // note must lie between lowestFret and highestFret.
                EXPECT_TRUE(fret == 0 ? c.filter.lowestFret == 0 : fret >= c.filter.lowestFret);
                EXPECT_LE(fret, c.filter.highestFret);
                // The open pitch of string s under this filter's tuning, plus the fret, gives the
                // sounding pitch; its value mod 12 is the pitch class.
                const int pitch = CChordShape::OpenStringPitch(s, c.filter.tuning[static_cast<size_t>(s)]) + fret;
                notes = static_cast<std::uint16_t>(notes | (1u << (pitch % 12)));
                if (pitch < lowestPitch) {
                    lowestPitch = pitch;
                    bassNote = pitch % 12;
                }
                // Counts every sounding string on the bass pitch class, so that a bass note from
                // outside the chord can be checked for appearing only once.
                bassCount += pitch % 12 == c.chord.bass ? 1 : 0;
                // Open strings are left out of the fret bounds, so the span checked against the
                // stretch covers fretted notes only.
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
                // For C/Bb the bass A# (10) is not a tone of C major, so exactly one string may
                // sound it.
                if (!(chordNotes & (1u << c.chord.bass))) {
                    EXPECT_EQ(bassCount, 1) << "a bass from outside the chord sounds again above";
                }
                // The bass joins the chord's notes before the outside-note check below, so a slash
                // bass is not reported as a note outside the chord.
                chordNotes = static_cast<std::uint16_t>(chordNotes | (1u << c.chord.bass));
            } else if (!c.filter.inversions) {
                // Without inversions and without a set bass, the bass must be the root. It may be
                // the fifth only when the chord holds a perfect fifth (bit 7).
                const bool hasFifth = ((c.chord.required | c.chord.omittable) & (1u << 7)) != 0;
                EXPECT_TRUE(bassNote == root || (hasFifth && bassNote == (root + 7) % 12)) << bassNote;
            }
            EXPECT_EQ(v.bass, bassNote);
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
        // Only presence is checked here; the ranking tests below check the order.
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
        // The open chord comes first and carries grade 0, the easiest.
        EXPECT_EQ(found.front().difficulty, 0);
    }
}

TEST(VoicingFinder, FiltersNarrowTheSearch)
{
    VoicingFilter noOpen;
    noOpen.openStrings = false;
    // With open strings filtered out, every result reports zero open strings.
    for (const Voicing& v : FindVoicings(Major("C"), noOpen))
        EXPECT_EQ(v.openStrings, 0) << VoicingStringsText(v.frets);

    VoicingFilter full;
    full.fewestStrings = 6;
    const std::vector<std::string> six = FretTexts(FindVoicings(Major("F"), full));
    EXPECT_TRUE(Contains(six, "133211"));
    EXPECT_FALSE(Contains(six, "xx3211"));

    VoicingFilter tight;
    tight.stretch = 1;
    // "x32010" spans frets 1 to 3, a stretch of 2, so a stretch limit of 1 excludes it.
    EXPECT_FALSE(Contains(FretTexts(FindVoicings(Major("C"), tight)), "x32010"));

    // The root or the fifth in the bass by default; any chord tone with inversions. A chord
    // without a perfect fifth keeps its root in the bass.
    VoicingFilter inversions;
    inversions.inversions = true;
    EXPECT_TRUE(Contains(FretTexts(FindVoicings(Major("C"), {})), "332010"));
    // "032010" puts the open E, the third of C, in the bass, so it is found only with inversions
    // on; "332010" has the fifth G in the bass and is allowed by default.
    EXPECT_FALSE(Contains(FretTexts(FindVoicings(Major("C"), {})), "032010"));
    EXPECT_TRUE(Contains(FretTexts(FindVoicings(Major("C"), inversions)), "032010"));
    // The triad {0, 3, 6} has no perfect fifth, so with default settings every voicing of it keeps
    // B in the bass.
    for (const Voicing& v : FindVoicings(Chord("B", {0, 3, 6}, {}), {}))
        EXPECT_EQ(v.bass, NoteFromName("B")) << VoicingStringsText(v.frets);

    // No natural 11 against the major third of a thirteenth chord unless asked for.
    const VoicingChord c13 = Chord("C", {0, 4, 10, 9}, {7, 2, 5});
    const auto holdsF = [](const Voicing& v) {
        for (int s = 0; s < 6; ++s) {
            const int fret = v.frets[static_cast<size_t>(s)];
            // The default filter uses kStandardTuning, so the open string pitch class plus the
            // fret shows whether a string sounds F, the eleventh of C.
            if (fret >= 0 && (kStandardTuning[static_cast<size_t>(s)] + fret) % 12 == NoteFromName("F"))
                return true;
        }
        return false;
    };
    const std::vector<Voicing> avoided = FindVoicings(c13, {});
    ASSERT_FALSE(avoided.empty());
    EXPECT_TRUE(std::none_of(avoided.begin(), avoided.end(), holdsF));
    VoicingFilter everyNote;
    everyNote.avoidNotes = false;
    const std::vector<Voicing> all = FindVoicings(c13, everyNote);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), holdsF));
    // The eleventh of a chord without a major third stays: Cm13 may hold its F.
    const std::vector<Voicing> minor = FindVoicings(Chord("C", {0, 3, 10, 9}, {7, 2, 5}), {});
    EXPECT_TRUE(std::any_of(minor.begin(), minor.end(), holdsF));

    // Drop D: the low string sounds D.
    VoicingFilter dropD;
    dropD.tuning = {4, 11, 7, 2, 9, 2};
    // In drop D the low string sounds D when open, so "000232" is a D chord with D in the bass.
    EXPECT_TRUE(Contains(FretTexts(FindVoicings(Major("D"), dropD)), "000232"));

    // An empty window finds nothing rather than failing.
    VoicingFilter empty;
    empty.lowestFret = 9;
    empty.highestFret = 3;
    // lowestFret lies above highestFret, so no fret fits the window.
    EXPECT_TRUE(FindVoicings(Major("C"), empty).empty());
}

TEST(VoicingFinder, TheBassIsTheLowestPitchNotTheLowestString)
{
    // C# on the low E string at fret 9 sounds above the open A string: the A is the bass.
    EXPECT_TRUE(Contains(FretTexts(FindVoicings(Major("A"), {})), "9079xx"));
    // Once C# is required as the bass, the same frets no longer qualify, because the open A sounds
    // below the C#.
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
    base.sounding = 5;
    base.silentBelow = 1;
    struct Case {
        const char* what;
        void (*worse)(Voicing&);
    };
    const Case cases[] = {
        {"one more finger", [](Voicing& v) { v.fingering.fingerCount = 4; }},
        {"a barre", [](Voicing& v) { v.fingering.barres.push_back({1, 1, 0, 5}); }},
        {"a wider stretch", [](Voicing& v) { v.stretch = 3; }},
        {"a higher position", [](Voicing& v) { v.position = 2; }},
        {"fewer open strings", [](Voicing& v) { v.openStrings = 0; }},
        {"an inner muted string", [](Voicing& v) { v.innerMuted = 1; v.sounding = 4; v.silentBelow = 0; }},
        {"a string unplayed above", [](Voicing& v) { v.silentAbove = 1; v.sounding = 4; }},
        {"one more unplayed below", [](Voicing& v) { v.silentBelow = 2; v.sounding = 4; }},
        {"a tone left out", [](Voicing& v) { v.omitted = 1; }},
        {"the fifth in the bass", [](Voicing& v) { v.bassInterval = 7; }},
        {"a doubled third", [](Voicing& v) { v.doubledGuideTones = 1; }},
        {"not a book shape", [](Voicing& v) { v.shape = BookShape::Open; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Voicing better = base;
        Voicing worse = base;
        c.worse(worse);
        // Here the changed copy, with shape set to BookShape::Open, is the better one, so the two
        // swap: the base's default shape must cost more than BookShape::Open.
        if (std::string(c.what) == "not a book shape")
            std::swap(better, worse);
        RankVoicing(better);
        RankVoicing(worse);
        EXPECT_LT(better.cost, worse.cost);
        EXPECT_TRUE(RanksBefore(better, worse));
        EXPECT_FALSE(RanksBefore(worse, better));
    }
    // The pairs where what a player does decides the size of the cost.
    struct Pair {
        const char* what;
        void (*better)(Voicing&);
        void (*worse)(Voicing&);
    };
    const Pair pairs[] = {
        {"a finger damps the muted string", [](Voicing& v) { v.innerMuted = 1; v.dampedMuted = 1; },
         [](Voicing& v) { v.innerMuted = 1; }},
        {"an unplayed string below rather than above", [](Voicing& v) { v.silentBelow = 2; },
         [](Voicing& v) { v.silentAbove = 1; }},
        {"another tone in the bass after the fifth", [](Voicing& v) { v.bassInterval = 7; },
         [](Voicing& v) { v.bassInterval = 4; }},
        {"an open string rings in a low shape, a stray one in a high shape costs",
         [](Voicing& v) { v.openStrings = 2; },
         [](Voicing& v) { v.position = 6; v.openStrings = 2; v.strayOpenStrings = 1; }},
        {"an inner muted string outweighs a finger", [](Voicing& v) { v.fingering.fingerCount = 4; },
         [](Voicing& v) { v.fingering.fingerCount = 2; v.innerMuted = 1; v.sounding = 4; }},
        {"a three-finger open shape before a four-finger one",
         [](Voicing& v) { v.shape = BookShape::Open; },
         [](Voicing& v) { v.shape = BookShape::Open; v.fingering.fingerCount = 4; }},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        Voicing better = base;
        Voicing worse = base;
        p.better(better);
        p.worse(worse);
        RankVoicing(better);
        RankVoicing(worse);
        EXPECT_LT(better.cost, worse.cost);
    }

    // Equal costs are ordered by the frets, the same way every time.
    Voicing a = base;
    Voicing b = base;
    a.frets = Frets("x32010");
    b.frets = Frets("x3201x");
    RankVoicing(a);
    RankVoicing(b);
    // Exactly one of the two calls is true, so voicings with equal costs still get a strict order,
    // decided by their frets.
    EXPECT_NE(RanksBefore(a, b), RanksBefore(b, a));
}

TEST(VoicingFinder, RealShapesInAPlayersOrder)
{
    // Pairs of shapes of one chord where one criterion decides; the first ranks before the second.
    struct Case {
        const char* what;
        const char* chord; // as VoicingChordOf reads it
        bool inversions;
        const char* better;
        const char* worse;
    };
    const Case cases[] = {
        {"fewer fingers", "C", false, "x32010", "x32013"},
        {"an open shape before a barre", "C", false, "x32010", "x35553"},
        {"a lower position", "C", false, "x35553", "8,10,10,9,8,8"},
        {"the root in the bass before the fifth", "C", false, "x32010", "332010"},
        {"the fifth in the bass before the third", "C", true, "332010", "032010"},
        {"a stray open string in a high shape", "C", false, "x35553", "x35550"},
        {"an open root rings as a drone", "E7#9", false, "076780", "x7678x"},
        {"a book shape before a hybrid", "E7#9", false, "076780", "0,11,0,0,0,0"},
        {"a book shape before a hybrid", "Am7", false, "x02010", "505555"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chord) + ": " + c.what);
        // ParseChordName returns a variant; it holds a ChordName only when the name could be read.
        const auto read = ParseChordName(c.chord);
        ASSERT_TRUE(std::holds_alternative<ChordName>(read));
        VoicingFilter filter;
        filter.inversions = c.inversions;
        const std::vector<std::string> texts = FretTexts(FindVoicings(VoicingChordOf(std::get<ChordName>(read)), filter));
        const auto better = std::find(texts.begin(), texts.end(), c.better);
        const auto worse = std::find(texts.begin(), texts.end(), c.worse);
        ASSERT_NE(better, texts.end()) << c.better;
        ASSERT_NE(worse, texts.end()) << c.worse;
        // Positions in the ranked list are compared as iterators, so "better" must come earlier
        // than "worse".
        EXPECT_LT(better, worse);
    }
}

TEST(VoicingFinder, DifficultyFollowsTheOrder)
{
    // The grades are bands of the cost, so a list ranked by cost never shows an easier grade after
    // a harder one.
    for (const char* name : {"C", "Bm", "F#m7b5", "C7", "Cmaj7", "E7#9", "Bb13", "Dsus4", "C6/9", "G/B"}) {
        SCOPED_TRACE(name);
        const std::vector<Voicing> found =
            FindVoicings(VoicingChordOf(std::get<ChordName>(ParseChordName(name))), {});
        ASSERT_FALSE(found.empty());
        for (size_t i = 1; i < found.size(); ++i)
            EXPECT_LE(found[i - 1].difficulty, found[i].difficulty) << VoicingStringsText(found[i].frets);
        // Grades never fall along the ranked list, and the last voicing of each of these chords
        // has grade 2.
        EXPECT_EQ(found.back().difficulty, 2);
    }
    struct Case {
        const char* chord;
        const char* frets;
        int difficulty;
    };
    const Case cases[] = {
        {"C", "x32010", 0}, {"G", "320003", 0}, {"Am", "x02210", 0}, {"F", "133211", 1}, {"Bm", "x24432", 1},
        {"C", "x35553", 1}, {"C", "8x5980", 2}, {"C7", "x32310", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chord) + " " + c.frets);
        const std::vector<Voicing> found =
            FindVoicings(VoicingChordOf(std::get<ChordName>(ParseChordName(c.chord))), {});
        const auto it = std::find_if(found.begin(), found.end(),
                                     [&](const Voicing& v) { return VoicingStringsText(v.frets) == c.frets; });
        ASSERT_NE(it, found.end());
        EXPECT_EQ(it->difficulty, c.difficulty);
    }
}

namespace {

// A shape as offsets from the fret of its root, low E first; -1 for a muted string.
struct ShapeForm {
    const char* name;
    int rootString; // 6 = low E, 5 = A, 4 = D
    std::array<int, 6> offsets;
};

// The positions of `form` that put `root` under the root string within frets 0..15.
std::vector<std::string> Placed(const ShapeForm& form, int root)
{
    const int openNote[7] = {0, 4, 11, 7, 2, 9, 4}; // by string number: 1 = high e .. 6 = low E
    // The fret that puts the root on the root string. The low-E and A strings play E and A when
    // open, so the openNote table is read by string number. For C (0) on the A string (9): (0 - 9)
    // % 12 is -9, and adding 12 and taking % 12 again gives fret 3, producing "x35553". The extra
    // + 12 is needed because % on a negative number in C++ gives a negative result.
    const int fret = ((root - openNote[form.rootString]) % 12 + 12) % 12;
    StringValues rows = NoStrings();
    for (size_t i = 0; i < 6; ++i) {
        const int offset = form.offsets[i];
        // Offsets are listed low E first, while rows run high e first, so offset i goes to row 5 -
        // i.
        rows[5 - i] = offset < 0 ? -1 : fret + offset;
    }
    // One placement is returned, so every form yields exactly one shape to look for.
    return {VoicingStringsText(rows)};
}

} // namespace

TEST(VoicingFinder, ChordBookShapesComeFirst)
{
    // For each common chord type at all twelve roots: the E-, A- and D-shape (at the nut they
    // are the open E, A and D chords) and the open shapes of the C and G chords are among the
    // first five voicings, and the first voicing is one of them or an open chord.
    struct Type {
        const char* suffix;
        std::vector<ShapeForm> forms;
        std::vector<std::pair<const char*, const char*>> openShapes; // root, frets
    };
    const Type types[] = {
        {"", {{"E", 6, {0, 2, 2, 1, 0, 0}}, {"A", 5, {-1, 0, 2, 2, 2, 0}}, {"D", 4, {-1, -1, 0, 2, 3, 2}}},
         {{"C", "x32010"}, {"G", "320003"}}},
        {"m", {{"E", 6, {0, 2, 2, 0, 0, 0}}, {"A", 5, {-1, 0, 2, 2, 1, 0}}, {"D", 4, {-1, -1, 0, 2, 3, 1}}}, {}},
        {"7", {{"E", 6, {0, 2, 0, 1, 0, 0}}, {"A", 5, {-1, 0, 2, 0, 2, 0}}, {"D", 4, {-1, -1, 0, 2, 1, 2}}},
         {{"C", "x32310"}, {"G", "320001"}, {"B", "x21202"}}},
        {"m7", {{"E", 6, {0, 2, 0, 0, 0, 0}}, {"A", 5, {-1, 0, 2, 0, 1, 0}}, {"D", 4, {-1, -1, 0, 2, 1, 1}}}, {}},
        {"maj7", {{"E", 6, {0, 2, 1, 1, 0, 0}}, {"A", 5, {-1, 0, 2, 1, 2, 0}}, {"D", 4, {-1, -1, 0, 2, 2, 2}}},
         {{"C", "x32000"}}},
    };
    const char* roots[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (const Type& type : types) {
        for (int root = 0; root < 12; ++root) {
            const std::string name = std::string(roots[root]) + type.suffix;
            SCOPED_TRACE(name);
            const std::vector<std::string> found =
                FretTexts(FindVoicings(VoicingChordOf(std::get<ChordName>(ParseChordName(name))), {}));
            ASSERT_GE(found.size(), 5u);
            const std::vector<std::string> firstFive(found.begin(), found.begin() + 5);
            std::vector<std::string> book;
            for (const ShapeForm& form : type.forms) {
                for (const std::string& shape : Placed(form, root)) {
                    book.push_back(shape);
                    // Em7 has more open shapes in the books (020000, 020003, 020030, 022030)
                    // than five places leave room for beside its barres: its D shape follows
                    // them, among the first eight.
                    const size_t places = name == "Em7" && std::string(form.name) == "D" ? 8 : 5;
                    EXPECT_LT(IndexOf(found, shape), places) << form.name << " shape " << shape << " at " << IndexOf(found, shape);
                }
            }
            for (const auto& [openRoot, frets] : type.openShapes) {
                if (NoteFromName(openRoot) != root)
                    continue;
                book.push_back(frets);
                EXPECT_TRUE(Contains(firstFive, frets)) << "open " << frets << " at " << IndexOf(found, frets);
            }
            // A first voicing counts as an open chord when its text holds a 0 and none of the
            // digits 5 to 9.
            const bool openFirst = found.front().find('0') != std::string::npos && found.front().find_first_of("56789") == std::string::npos;
            EXPECT_TRUE(Contains(book, found.front()) || openFirst) << "first: " << found.front();
        }
    }
}

TEST(VoicingFinder, TheShapesChordBooksPrintFirst)
{
    struct Case {
        const char* chord;
        const char* shape;
    };
    const Case cases[] = {
        {"C", "x35553"},   {"Bm", "x24432"}, {"F#m7b5", "2x221x"}, {"Dsus4", "xx0233"}, {"C6/9", "x32233"},
        {"C7", "x32310"},  {"E7#9", "076780"}, {"Bb13", "6x678x"}, {"Am7", "x02010"},
        {"C9b5", "x32332"}, {"Cmaj7#5", "x32100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chord);
        const std::vector<std::string> found =
            FretTexts(FindVoicings(VoicingChordOf(std::get<ChordName>(ParseChordName(c.chord))), {}));
        EXPECT_LT(IndexOf(found, c.shape), 5u) << c.shape << " at " << IndexOf(found, c.shape);
    }
    const std::vector<std::string> am7 =
        FretTexts(FindVoicings(VoicingChordOf(std::get<ChordName>(ParseChordName("Am7"))), {}));
    // The open shape must outrank the barre shape of the same chord.
    EXPECT_LT(IndexOf(am7, "x02010"), IndexOf(am7, "505555"));
}

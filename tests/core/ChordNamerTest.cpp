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
        {"x,x,10,11,11,11", "Cm7b5"}, {"xx2413", "Cmaj7/E"}, {"x,x,5,9,11,8", "C7/G"}, {"x,x,8,9,8,8", "C7/Bb"},
        {"8x998x", "Cmaj7"}, {"8x898x", "C7"}, {"8x888x", "Cm7"}, {"8x887x", "Cm7b5"},
        // extended and altered chords
        {"x3233x", "C9"}, {"x32333", "C9"}, {"x3x355", "C13"}, {"3x345x", "G13"}, {"x3243x", "Cmaj9"},
        {"x3133x", "Cm9"}, {"x31311", "Cm11"}, {"x33333", "C9sus4"}, {"07678x", "E7#9"}, {"x3234x", "C7#9"},
        {"x3232x", "C7b9"}, {"x3x354", "C7#5"}, {"x3435x", "C7b5"}, {"x32233", "C6/9"}, {"x31213", "Cm6"},
        {"x3211x", "Caug"}, {"x3424x", "Cdim7"}, {"x3434x", "Cm7b5"}, {"x3331x", "C7sus4"}, {"x3454x", "Cdim"},
        {"2x221x", "F#m7b5"},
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
        {"x,x,8,9,8,8", {"C/Bb"}},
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

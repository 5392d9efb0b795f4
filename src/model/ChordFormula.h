#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// Sets of notes relative to a root: bit i stands for the note i semitones above the root (bit 0
// is the root itself). Twelve bits cover every interval once octaves are left aside.
using IntervalSet = std::uint16_t;

inline constexpr IntervalSet kAllIntervals = 0x0FFF;

constexpr IntervalSet IntervalBit(int semitones)
{
    return static_cast<IntervalSet>(1u << (((semitones % 12) + 12) % 12));
}

// The set turned so that `root` becomes bit 0: the notes of an absolute pitch-class set (bit 0 =
// C) as seen from that root.
constexpr IntervalSet RotateToRoot(IntervalSet notes, int root)
{
    const unsigned r = static_cast<unsigned>(((root % 12) + 12) % 12);
    const unsigned wide = static_cast<unsigned>(notes) | (static_cast<unsigned>(notes) << 12);
    return static_cast<IntervalSet>((wide >> r) & kAllIntervals);
}

// The reverse of RotateToRoot: root-relative intervals as absolute pitch classes.
constexpr IntervalSet RotateFromRoot(IntervalSet intervals, int root)
{
    return RotateToRoot(intervals, 12 - (((root % 12) + 12) % 12));
}

// One chord type as guitarists write it after the root: the suffix a chord book prints ("m7b5"),
// the other spellings a reader meets for it ("ø", "m7(b5)"), its tones as intervals from the root
// and the tones a voicing may leave out. The one table of these serves naming what is on the
// fretboard, reading a typed chord name and finding voicings of a name.
struct ChordFormula {
    std::string_view suffix;                // canonical, as the program writes it; "" for major
    std::vector<std::string_view> spellings; // every accepted spelling, the canonical one first
    IntervalSet tones = 0;                  // every tone of the chord, the root included
    IntervalSet omittable = 0;              // tones a voicing may leave out
    // How each tone is called from the root ("R", "b3", "#9", "13"), by semitones; "" for a
    // semitone that is not a tone of the chord.
    std::array<std::string_view, 12> labels {};
    int alterations = 0; // altered fifths, ninths, elevenths and thirteenths (b5, #5, b9, #9, #11, b13)
    int rarity = 0;      // 0 for the chords of every beginner's book, higher for rarer ones
    // A name for notes no other type explains ("7alt"): read from a lead sheet and found as
    // voicings, but offered by the namer only when no other type names the same notes.
    bool lastResort = false;

    // The tones every voicing sounds.
    IntervalSet Required() const { return static_cast<IntervalSet>(tones & ~omittable); }
    int ToneCount() const;
};

// Every chord type, in the order the table is written (the order ties are broken in).
const std::vector<ChordFormula>& ChordFormulas();

// The formula spelled `suffix` (any accepted spelling, case-sensitive: "M7" is maj7, "m7" minor);
// nullptr when no chord type is spelled so.
const ChordFormula* FindChordFormula(std::string_view suffix);

// The interval of `semitones` above a root as a chord book labels it without knowing the chord:
// R b2 2 b3 3 4 b5 5 #5 6 b7 7. In a scale the note 8 semitones up is read as a sixth (b6).
std::string_view PlainIntervalLabel(int semitones, bool scale = false);

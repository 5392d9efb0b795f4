#pragma once

#include "model/Instrument.h"
#include "model/VoicingFingering.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

struct ChordName;

// What the voicing finder looks for: a chord as pitch classes. Interval sets are bit sets over the
// twelve semitones above the root (bit 0 = the root itself, bit 4 = a major third, ...).
struct VoicingChord {
    int root = 0;                // note index 0..11
    std::uint16_t required = 0;  // tones every voicing sounds (the root's bit included)
    std::uint16_t omittable = 0; // tones a voicing may leave out
    int bass = -1;               // the note of a slash chord ("/B"), -1 for none; a bass from outside the
                                 // chord stands under all of its tones
    std::uint16_t anyOf = 0;     // when set, at least one of these tones sounds ("7alt": an alteration)
};

// Where on the neck, and how, voicings may lie. Strings are indexed by string row (0 = the first
// string, a guitar's high e). A six-string guitar is given by `tuning` alone, each string at the
// octave its note lies nearest the standard tuning; any instrument by its strings' open pitches
// (InstrumentVoicingFilter), which then stand instead.
struct VoicingFilter {
    std::array<int, kStringCount> tuning = kStandardTuning; // note index of each open guitar string
    int stringCount = 0;         // 0: the six-string guitar of `tuning`; else the strings of `pitches`
    StringPitches pitches {};    // open pitch of each string, with stringCount
    int lowestFret = 0;     // the window of frets; open strings sound only when it starts at 0
    int highestFret = 15;
    int stretch = 4;        // the most frets between the lowest and the highest fretted note
    bool openStrings = true;
    // Any chord tone in the bass; without it the root or the perfect fifth, as chord books list
    // fifth-in-the-bass shapes under the plain name (a slash chord's bass always).
    bool inversions = false;
    int fewestStrings = 3;  // sounding strings
    int mostStrings = 6;
    // Leave out the notes players avoid: the natural 11 against a major third, where the chord
    // lets the 11 go (C13, Cmaj13), since it clashes with the third a semitone below it.
    bool avoidNotes = true;

    int StringCount() const { return stringCount > 0 ? stringCount : kStringCount; }
    // The open string's pitch, -1 for a string without a note.
    int OpenPitch(int string) const;
};

// The filter for an instrument in a tuning: its strings and its hand's reach (stretch, fewest and
// most sounding strings), the rest as a fresh filter has it.
VoicingFilter InstrumentVoicingFilter(const Instrument& instrument, const StringPitches& pitches);

// The shapes every chord book prints first.
enum class BookShape {
    None,
    // In the open position: every string from the bass up to the high e sounds, with open strings,
    // nothing above the third fret, no string below the bass that has the root there, for a chord
    // of up to four tones (C x32010, Am7 x02010, Dsus4 xx0233).
    Open,
    // An open shape moved up the neck with the index finger as the nut: the root on the low E, A
    // or D string at the lowest fret, every string from there to the high e sounding, the other
    // notes within two frets above it, three from the D string (E shape 133211, A shape x35553,
    // D shape xx,10,12,13,12); or a full shape of the first position without open strings
    // (F xx3211, C6/9 x32233).
    Barre,
    // The four-note voicings of the larger and the altered seventh chords: one note a string,
    // the root lowest, on the drop-2 and drop-3 string sets (x3545x, 2x221x, 6x678x); an open
    // root string beside them may ring as well (E7#9 076780).
    Jazz,
};

// One playable voicing with the features it is ranked by.
struct Voicing {
    StringValues frets = NoStrings(); // -1 muted, 0 open, else the fret; kNoString past the last string
    VoicingFingering fingering;
    int stretch = 0;        // highest minus lowest fretted fret
    int position = 0;       // the lowest fretted fret, 0 when nothing is fretted
    int openStrings = 0;
    int strayOpenStrings = 0; // open strings other than the bass under a shape above the fourth fret
    int innerMuted = 0;     // muted strings between sounding ones
    int dampedMuted = 0;    // of those, the ones the finger on the next string up damps
    int silentBelow = 0;    // unplayed strings below the bass
    int silentAbove = 0;    // unplayed strings above the highest sounding one
    bool lowerRootLeftOut = false; // an unplayed string below the bass has the root within the shape
    int sounding = 0;
    int omitted = 0;        // omittable chord tones left out
    int doubledGuideTones = 0; // a third or seventh sounding twice in a chord with extensions
    int bass = -1;          // the note of the lowest sounding pitch
    int bassInterval = 0;   // semitones from the root up to the bass note
    BookShape shape = BookShape::None;
    int cost = 0;           // the ranking value: lower is easier
    int difficulty = 0;     // 0 easy, 1 intermediate, 2 advanced, as chord files store it
};

// The chord a name reads as ("F#m7b5", "G/B"): the tones of its formula that every voicing
// sounds, those it may leave out, and the slash bass.
VoicingChord VoicingChordOf(const ChordName& name);

// Finds every voicing of a chord a hand can hold within a filter: each string muted or at a fret of
// the window, every required tone sounding, nothing outside the chord, the root (or the fifth, or
// with inversions any tone; a slash chord's own bass) the lowest sounding note, the fretted notes
// within the stretch, and four fingers enough (see FingerVoicing). The result is ranked best first
// (see RankVoicing).
std::vector<Voicing> FindVoicings(const VoicingChord& chord, const VoicingFilter& filter);

// Fills cost and difficulty from the other features. The cost is what a player weighs when
// reaching for a shape, in tenths of "one more finger"; lower is better.
//
// What makes a shape easy to hold:
//   10 for each finger; 4 more for each barre (FingerVoicing lays one only where it replaces
//     fingers);
//   the stretch: 0, 1, 4, 10, 18, 28 ... for 0, 1, 2, 3, 4, 5 ... frets (the fourth fret of a
//     reach hurts more than the second); a moved D shape's three frets, one finger a fret as in
//     the open D, cost what two do;
//   1 for each fret the lowest fretted note lies above the first fret, 2 more for each above the
//     seventh (the frets narrow and the hand leaves the body of the neck);
//   -2 for each open string of a full voicing within the first three frets (nothing to press,
//     and it rings with the chord); 8 for each stray open string under a shape higher up: one
//     that is not the root ringing on an outer string (875550 and 505555 have strays; the open
//     E strings of E7#9 076780 are drones);
//   30 for each muted string between sounding ones, 14 when the finger on the next string up
//     damps it anyway by leaning on it (2x221x; never beside open strings, which the hand
//     leaves free);
//   3 for each unplayed string below the bass (the pick simply starts lower), 24 for each one
//     above the highest sounding string (it has to be damped or avoided), 24 once when a string
//     below the bass could sound the root within the shape's frets (E as xx2100), and 20 for
//     each sounding string fewer than four (a fragment rather than a chord).
// What makes it sound like the chord:
//   the bass: 0 for the root, 26 for the fifth, 40 for another tone (a slash chord's own bass
//     is its root here);
//   4 for each chord tone left out; 12 for each third or seventh sounding twice in a chord of
//     four tones or more (the doubled guide tone thickens where the other tones should speak).
// What every chord book prints first (BookShape), with the root in the bass:
//   -24 for an open shape of a chord of up to four tones (-12 when it takes four fingers, so the
//     three-finger ones come first); -26 for a moved open shape or a full shape of the first
//     position; -20 for a drop voicing of a larger or altered chord, whose muted strings then
//     cost nothing, since they are the shape.
// Equal costs are ordered by fewer fingers, smaller stretch, lower position, more open strings,
// fewer inner muted strings, more sounding strings, and last by the frets themselves, so the order
// never depends on how the search met them.
//
// Difficulty follows the cost, so that a list ranked by cost is also ranked by what it shows:
// easy up to kEasiestCost, intermediate up to kIntermediateCost, advanced beyond.
void RankVoicing(Voicing& voicing);

// The cost as a measure that never goes below zero, for sums over a song's chords: the cost above
// the least any voicing can cost. The book-shape and open-string bonuses are subtracted from what
// the fingers cost, so a shape of one or two fingers with open strings (a ukulele's C 0003, a
// guitar's Em 022000) ranks below zero; counted from the least cost, the order stays the same.
int VoicingEffort(const Voicing& voicing);

// The difficulty grades of RankVoicing.
inline constexpr int kEasiestCost = 16;
inline constexpr int kIntermediateCost = 50;

// True when a ranks before b: by the key below, lower first.
bool RanksBefore(const Voicing& a, const Voicing& b);
// Cost, fingers, stretch, position, fewer open strings last, inner muted strings, more sounding
// strings first, and the frets from the last string.
using RankKey = std::tuple<int, int, int, int, int, int, int, StringValues>;
RankKey RankKeyOf(const Voicing& voicing);

// Frets or fingers from the last string to the first (the reverse of the row order: a guitar's
// low E to its high e), as `quorvel-tool make --frets` takes them: "x32010", or comma-separated
// ("x,10,12,12,11,x") when an entry has two digits; -1 is "x".
std::string VoicingStringsText(const StringValues& values);


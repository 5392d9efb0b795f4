#pragma once

#include "model/VoicingFingering.h"

#include <array>
#include <cstdint>
#include <string>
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
};

// Where on the neck, and how, voicings may lie. Strings are indexed by string row (0 = high e ..
// 5 = low E); the tuning holds each open string's note index.
struct VoicingFilter {
    std::array<int, VoicingFingering::kStringCount> tuning = kStandardTuning;
    int lowestFret = 0;     // the window of frets; open strings sound only when it starts at 0
    int highestFret = 15;
    int stretch = 4;        // the most frets between the lowest and the highest fretted note
    bool openStrings = true;
    bool inversions = false;   // any chord tone in the bass, rather than the root (a slash chord's bass always)
    int fewestStrings = 3;  // sounding strings
    int mostStrings = 6;
};

// One playable voicing with the features it is ranked by.
struct Voicing {
    std::array<int, VoicingFingering::kStringCount> frets {};   // -1 muted, 0 open, else the fret
    VoicingFingering fingering;
    int stretch = 0;        // highest minus lowest fretted fret
    int position = 0;       // the lowest fretted fret, 0 when nothing is fretted
    int openStrings = 0;
    int innerMuted = 0;     // muted strings between sounding ones
    int sounding = 0;
    int omitted = 0;        // omittable chord tones left out
    int cost = 0;           // the ranking value: lower is easier
    int difficulty = 0;     // 0 easy, 1 intermediate, 2 advanced, as chord files store it
};

// The chord a name reads as ("F#m7b5", "G/B"): the tones of its formula that every voicing
// sounds, those it may leave out, and the slash bass.
VoicingChord VoicingChordOf(const ChordName& name);

// Finds every voicing of a chord a hand can hold within a filter: each string muted or at a fret of
// the window, every required tone sounding, nothing outside the chord, the root (or the slash bass)
// the lowest sounding note, the fretted notes within the stretch, and four fingers enough (see
// FingerVoicing). The result is ranked best first (see RankVoicing).
std::vector<Voicing> FindVoicings(const VoicingChord& chord, const VoicingFilter& filter);

// Fills cost and difficulty from the other features.
//
// The cost adds, in tenths of "one more finger":
//   10 for each finger, 4 more for each barre;
//   the stretch: 0, 1, 4, 10, 18, 28 ... for 0, 1, 2, 3, 4, 5 ... frets (it grows faster than linear:
//     the fourth fret of a reach hurts more than the second);
//   1 for each fret the lowest fretted note lies above the first fret;
//   -2 for each open string (nothing to press, and it rings);
//   20 for each muted string between sounding ones (it needs a finger's edge to damp), 12 for each
//     other string that does not sound (a thin voicing: a full chord is worth one more finger);
//   4 for each chord tone left out.
// Equal costs are ordered by fewer fingers, smaller stretch, lower position, more open strings,
// fewer inner muted strings, more sounding strings, and last by the frets themselves, so the order
// never depends on how the search met them.
//
// Difficulty: advanced for a stretch of four or more frets, two barres, two inner muted strings, or
// four fingers (or a barre) over a stretch of three; intermediate for a barre, four fingers, a
// stretch of three or an inner muted string; easy otherwise.
void RankVoicing(Voicing& voicing);

// True when a ranks before b.
bool RanksBefore(const Voicing& a, const Voicing& b);

// Frets or fingers from the low E string to the high e (the reverse of the row order), as
// `quorvel-tool make --frets` takes them: "x32010", or comma-separated ("x,10,12,12,11,x") when
// an entry has two digits; -1 is "x".
std::string VoicingStringsText(const std::array<int, VoicingFingering::kStringCount>& values);


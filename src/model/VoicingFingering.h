#pragma once

#include "model/Notes.h"

#include <array>
#include <optional>
#include <vector>

// How a fretting hand holds one voicing: a finger number 1..4 (index .. little finger) for every
// fretted string, where one finger laid flat across adjacent strings at one fret (a barre) holds
// several of them. Strings are indexed by string row as in a chord shape (0 = the first string,
// a guitar's high e); a fret of -1 is a muted string, 0 an open one, and kNoString marks the
// entries past the instrument's last string.
struct VoicingBarre {
    int finger = 0;
    int fret = 0;
    int highString = 0;   // the barre covers string rows highString..lowString
    int lowString = 0;
};

inline constexpr int kNoString = -2;

// Frets or fingers per string row; a fresh one has no strings at all.
using StringValues = std::array<int, kMaxStringCount>;
constexpr StringValues NoStrings()
{
    StringValues values {};
    for (int& value : values)
        value = kNoString;
    return values;
}
// The entries of the first `count` strings set to `value`, the rest kNoString.
constexpr StringValues StringsOf(int count, int value)
{
    StringValues values = NoStrings();
    for (int s = 0; s < count && s < kMaxStringCount; ++s)
        values[static_cast<size_t>(s)] = value;
    return values;
}
// The strings a value holds: the entries before the first kNoString.
int StringCountOf(const StringValues& values);

struct VoicingFingering {
    static constexpr int kStringCount = kMaxStringCount;
    static constexpr int kFingerCount = 4;

    StringValues fingers = NoStrings();         // -1 muted, 0 open, 1..4
    std::vector<VoicingBarre> barres;
    int fingerCount = 0;                        // fingers pressing strings, a barre counting once
};

// The fingering a guitarist would reach for, or nullopt when four fingers cannot hold the frets.
// A barre is used only where the frets need one: a barre may only lie across strings fretted at
// its fret or higher, never across an open string, and across a muted string only where the finger
// on the next string up frets higher and damps it by leaning on it (F6 1x3231); among the
// fingerings that fit, the one with the fewest barres, then the fewest fingers, wins. Fingers are
// numbered from the lowest fret up (the lower string first on one fret), spread so that a finger
// sits about one fret from its neighbour when fingers are to spare, as chord books number them.
std::optional<VoicingFingering> FingerVoicing(const StringValues& frets);

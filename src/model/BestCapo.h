#pragma once

#include "model/ChordName.h"

#include <functional>
#include <optional>
#include <vector>

// Choosing the capo fret whose shapes are easiest to finger.

inline constexpr int kHighestSuggestedCapo = 7;
// What a chord with no voicing in reach adds to a capo's total: more than any playable shape
// costs, so a capo that leaves a chord unplayable is never the easy one.
inline constexpr int kUnplayableChordCost = 1000;

// A chord the song sounds and how often it is played.
struct SoundingChordUse {
    ChordName sounding;
    int count = 0;
};

// The total of one capo fret: the sum over the song's chords of the cost of the best voicing of the
// shape fingered with that capo, times its number of uses.
struct CapoTotal {
    int capo = 0;
    long long total = 0;
    int unplayable = 0; // chords with no voicing
};

// The totals of capo frets 0..kHighestSuggestedCapo. `bestCost` answers the cost of the best
// voicing of a fingered chord, nullopt when it has none (the voicing finder's cost in the program,
// a table in tests).
std::vector<CapoTotal> CapoTotals(const std::vector<SoundingChordUse>& uses,
                                  const std::function<std::optional<int>(const ChordName&)>& bestCost);

// The capo with the lowest total; the lower fret on a tie (less to move, a longer neck left).
int BestCapo(const std::vector<CapoTotal>& totals);

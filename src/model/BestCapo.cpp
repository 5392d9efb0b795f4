/*
 * Scores each capo fret from 0 to kHighestSuggestedCapo. Each sounding chord is moved down by the
 * capo to the shape fingered, and that shape is priced through the caller's cost callback. The
 * cheapest fret is then chosen.
 */
#include "model/BestCapo.h"

#include "model/Notes.h"

std::vector<CapoTotal> CapoTotals(const std::vector<SoundingChordUse>& uses,
                                  const std::function<std::optional<int>(const ChordName&)>& bestCost)
{
    std::vector<CapoTotal> totals;
    for (int capo = 0; capo <= kHighestSuggestedCapo; ++capo) {
        CapoTotal total;
        total.capo = capo;
        for (const SoundingChordUse& use : uses) {
            ChordName fingered = use.sounding;
            // Adding kNoteCount before % keeps the result non-negative when the capo is larger
            // than the root.
            fingered.root = (fingered.root - capo + kNoteCount) % kNoteCount;
            if (fingered.bass >= 0)
                fingered.bass = (fingered.bass - capo + kNoteCount) % kNoteCount;
            const std::optional<int> cost = bestCost(fingered);
            if (!cost)
                ++total.unplayable;
            total.total += static_cast<long long>(cost.value_or(kUnplayableChordCost)) * use.count;
        }
        totals.push_back(total);
    }
    return totals;
}

int BestCapo(const std::vector<CapoTotal>& totals)
{
    const CapoTotal* best = nullptr;
    for (const CapoTotal& total : totals)
        if (!best || total.total < best->total)
            best = &total;
    return best ? best->capo : 0;
}

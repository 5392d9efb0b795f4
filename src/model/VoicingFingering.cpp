#include "model/VoicingFingering.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

constexpr int kStrings = VoicingFingering::kStringCount;
constexpr int kMaxBarreChoices = 8;

// Where a barre could lie: the fretted strings at `fret` within one run of adjacent strings that
// are all fretted at that fret or higher, from the first to the last of them.
struct BarreChoice {
    int fret = 0;
    int highString = 0;
    int lowString = 0;
    int notes = 0;   // strings at exactly `fret` under the barre
};

// One finger's work: a single string, or a barre.
struct FingerUnit {
    int fret = 0;
    int lowString = 0;   // the lowest-sounding string it holds, for ordering within one fret
    int highString = 0;
    bool barre = false;
};

// A muted string may lie under a barre when the finger on the next string up (towards the high
// e) frets above the barre and leans on it, as in F6 1x3231: the ring finger on the D string
// damps the A string under the index barre. The muted string must lie inside the barre, with a
// string at or above the barre fret beyond it.
bool DampedUnderBarre(const std::array<int, kStrings>& frets, int string, int fret)
{
    if (frets[static_cast<size_t>(string)] >= 0 || string == 0 || string == kStrings - 1
        || frets[static_cast<size_t>(string)] == kNoString)
        return false;
    return frets[static_cast<size_t>(string - 1)] > fret && frets[static_cast<size_t>(string + 1)] >= fret;
}

int CollectBarreChoices(const std::array<int, kStrings>& frets, std::array<BarreChoice, kMaxBarreChoices>& choices)
{
    int count = 0;
    std::array<bool, 25> seen {};
    for (int s = 0; s < kStrings; ++s) {
        const int fret = frets[static_cast<size_t>(s)];
        if (fret <= 0 || seen[static_cast<size_t>(fret)])
            continue;
        seen[static_cast<size_t>(fret)] = true;
        // Walk the runs of strings fretted at `fret` or higher.
        int string = 0;
        while (string < kStrings) {
            if (frets[static_cast<size_t>(string)] < fret) {
                ++string;
                continue;
            }
            BarreChoice choice {fret, -1, -1, 0};
            for (; string < kStrings && (frets[static_cast<size_t>(string)] >= fret || DampedUnderBarre(frets, string, fret));
                 ++string) {
                if (frets[static_cast<size_t>(string)] != fret)
                    continue;
                if (choice.highString < 0)
                    choice.highString = string;
                choice.lowString = string;
                ++choice.notes;
            }
            if (choice.notes >= 2 && count < kMaxBarreChoices)
                choices[static_cast<size_t>(count++)] = choice;
        }
    }
    return count;
}

// A finger laid across strings at one fret leaves no way for a single fingertip to reach a lower
// fret on a string above it (nearer the high e): the tip would have to pass under the barre.
bool BarresLeaveRoom(const std::array<int, kStrings>& frets, const std::array<BarreChoice, kMaxBarreChoices>& choices,
                     int choiceCount, unsigned set, const std::array<bool, kStrings>& underBarre)
{
    for (int c = 0; c < choiceCount; ++c) {
        if (!(set & (1u << c)))
            continue;
        const BarreChoice& choice = choices[static_cast<size_t>(c)];
        for (int s = 0; s < choice.highString; ++s) {
            const int fret = frets[static_cast<size_t>(s)];
            if (fret > 0 && fret < choice.fret && !underBarre[static_cast<size_t>(s)])
                return false;
        }
    }
    return true;
}

} // namespace

int StringCountOf(const StringValues& values)
{
    int count = 0;
    while (count < kMaxStringCount && values[static_cast<size_t>(count)] != kNoString)
        ++count;
    return count;
}

std::optional<VoicingFingering> FingerVoicing(const std::array<int, kStrings>& frets)
{
    int fretted = 0;
    for (int fret : frets)
        fretted += fret > 0 ? 1 : 0;

    std::array<BarreChoice, kMaxBarreChoices> choices {};
    // Up to four fretted notes take a finger each: no barre is needed, so none is looked for.
    const int choiceCount = fretted > VoicingFingering::kFingerCount ? CollectBarreChoices(frets, choices) : 0;

    int lowestFret = 1000;
    for (int fret : frets) {
        if (fret > 0)
            lowestFret = std::min(lowestFret, fret);
    }

    // Try every set of barres; keep the one with the fewest barres, then the barres nearest the
    // lowest fret (the index finger's barre before a ring finger's), then the fewest fingers.
    int bestSet = -1;
    std::tuple<int, int, int> bestKey;
    // Sets of fewer barres first: once one number of barres holds the frets, no set of more can
    // win, and most voicings need none, so the rest are never tried.
    for (int barreCount = 0; barreCount <= choiceCount && bestSet < 0; ++barreCount) {
        for (unsigned set = 0; set < (1u << choiceCount); ++set) {
            if (std::popcount(set) != barreCount)
                continue;
            int fingers = fretted;
            int height = 0;
            std::array<bool, kStrings> underBarre {};
            for (int c = 0; c < choiceCount; ++c) {
                if (!(set & (1u << c)))
                    continue;
                const BarreChoice& choice = choices[static_cast<size_t>(c)];
                fingers -= choice.notes - 1;
                height += choice.fret - lowestFret;
                for (int s = choice.highString; s <= choice.lowString; ++s)
                    underBarre[static_cast<size_t>(s)] |= frets[static_cast<size_t>(s)] == choice.fret;
            }
            if (fingers > VoicingFingering::kFingerCount || !BarresLeaveRoom(frets, choices, choiceCount, set, underBarre))
                continue;
            const std::tuple<int, int, int> key {std::popcount(set), height, fingers};
            if (bestSet < 0 || key < bestKey) {
                bestSet = static_cast<int>(set);
                bestKey = key;
            }
        }
    }
    if (bestSet < 0)
        return std::nullopt;

    std::array<FingerUnit, kStrings> units {};
    int unitCount = 0;
    std::array<int, kStrings> unitOfString {};
    unitOfString.fill(-1);
    for (int c = 0; c < choiceCount; ++c) {
        if (!(static_cast<unsigned>(bestSet) & (1u << c)))
            continue;
        const BarreChoice& choice = choices[static_cast<size_t>(c)];
        for (int s = choice.highString; s <= choice.lowString; ++s) {
            if (frets[static_cast<size_t>(s)] == choice.fret)
                unitOfString[static_cast<size_t>(s)] = unitCount;
        }
        units[static_cast<size_t>(unitCount++)] = {choice.fret, choice.lowString, choice.highString, true};
    }
    for (int s = 0; s < kStrings; ++s) {
        if (frets[static_cast<size_t>(s)] > 0 && unitOfString[static_cast<size_t>(s)] < 0) {
            unitOfString[static_cast<size_t>(s)] = unitCount;
            units[static_cast<size_t>(unitCount++)] = {frets[static_cast<size_t>(s)], s, s, false};
        }
    }

    // Order the fingers' work from the lowest fret up, the lower string first on one fret.
    std::array<int, kStrings> order {};
    for (int u = 0; u < unitCount; ++u)
        order[static_cast<size_t>(u)] = u;
    std::sort(order.begin(), order.begin() + unitCount, [&](int a, int b) {
        const FingerUnit& ua = units[static_cast<size_t>(a)];
        const FingerUnit& ub = units[static_cast<size_t>(b)];
        if (ua.fret != ub.fret)
            return ua.fret < ub.fret;
        return ua.lowString > ub.lowString;
    });

    // Each finger takes the next number, or the number of its fret above the lowest fret when
    // that leaves enough numbers for the fingers still to come (C: x32010 is fingered x32010).
    // A chord in the open position with one finger per fret counts from the first fret, the
    // index finger's fret (Cmaj7: x32000 is fingered x32000).
    bool openString = false;
    int highestFret = 0;
    for (int fret : frets) {
        openString |= fret == 0;
        highestFret = std::max(highestFret, fret);
    }
    bool oneFingerPerFret = true;
    for (int i = 1; i < unitCount; ++i) {
        if (units[static_cast<size_t>(order[static_cast<size_t>(i)])].fret ==
            units[static_cast<size_t>(order[static_cast<size_t>(i - 1)])].fret)
            oneFingerPerFret = false;
    }
    if (openString && oneFingerPerFret && highestFret <= VoicingFingering::kFingerCount)
        lowestFret = 1;
    std::array<int, kStrings> fingerOfUnit {};
    int previous = 0;
    for (int i = 0; i < unitCount; ++i) {
        const FingerUnit& unit = units[static_cast<size_t>(order[static_cast<size_t>(i)])];
        const int byFret = unit.fret - lowestFret + 1;
        const int latest = VoicingFingering::kFingerCount - (unitCount - 1 - i);
        const int finger = std::max(previous + 1, std::min(byFret, latest));
        fingerOfUnit[static_cast<size_t>(order[static_cast<size_t>(i)])] = finger;
        previous = finger;
    }

    VoicingFingering result;
    result.fingerCount = unitCount;
    for (int s = 0; s < kStrings; ++s) {
        const int fret = frets[static_cast<size_t>(s)];
        result.fingers[static_cast<size_t>(s)] =
            fret < 0 ? fret : fret == 0 ? 0 : fingerOfUnit[static_cast<size_t>(unitOfString[static_cast<size_t>(s)])];
    }
    for (int u = 0; u < unitCount; ++u) {
        const FingerUnit& unit = units[static_cast<size_t>(u)];
        if (unit.barre)
            result.barres.push_back({fingerOfUnit[static_cast<size_t>(u)], unit.fret, unit.highString, unit.lowString});
    }
    return result;
}

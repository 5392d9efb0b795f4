/*
 * Builds the scale table once, as a static inside ScaleFormulas(), and hands out a reference to it
 * that stays valid for the rest of the program. Each scale's semitone list is turned into an
 * IntervalSet bitmask by Steps.
 */
#include "model/ScaleFormula.h"

#include <initializer_list>

namespace {

// ORs IntervalBit of each step into one set. A repeated step leaves the same bit set, and an empty
// list gives 0.
IntervalSet Steps(std::initializer_list<int> semitones)
{
    IntervalSet steps = 0;
    for (int step : semitones)
        steps |= IntervalBit(step);
    return steps;
}

} // namespace

const std::vector<ScaleFormula>& ScaleFormulas()
{
    // The order is significant: the first entry whose steps match a set of notes names it. For
    // example, "major scale" comes before "dorian", so C major's notes read from C as the major
    // scale.
    static const std::vector<ScaleFormula> scales = {
        {"major scale", Steps({0, 2, 4, 5, 7, 9, 11})},
        {"natural minor scale", Steps({0, 2, 3, 5, 7, 8, 10})},
        {"major pentatonic", Steps({0, 2, 4, 7, 9})},
        {"minor pentatonic", Steps({0, 3, 5, 7, 10})},
        {"blues", Steps({0, 3, 5, 6, 7, 10})},
        {"major blues", Steps({0, 2, 3, 4, 7, 9})},
        {"harmonic minor scale", Steps({0, 2, 3, 5, 7, 8, 11})},
        {"melodic minor scale", Steps({0, 2, 3, 5, 7, 9, 11})},
        {"dorian", Steps({0, 2, 3, 5, 7, 9, 10})},
        {"phrygian", Steps({0, 1, 3, 5, 7, 8, 10})},
        {"lydian", Steps({0, 2, 4, 6, 7, 9, 11})},
        {"mixolydian", Steps({0, 2, 4, 5, 7, 9, 10})},
        {"locrian", Steps({0, 1, 3, 5, 6, 8, 10})},
        {"phrygian dominant", Steps({0, 1, 4, 5, 7, 8, 10})},
        {"whole tone scale", Steps({0, 2, 4, 6, 8, 10})},
        {"chromatic scale", Steps({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
    };
    return scales;
}

#pragma once

#include "model/ChordFormula.h"

#include <string_view>
#include <vector>

// One scale as its steps above the tonic, with the name a guitarist gives it after the tonic
// ("major scale", "minor pentatonic", "dorian").
struct ScaleFormula {
    std::string_view name;
    IntervalSet steps = 0;
};

// The scales, the common ones first: a set of notes that several scales share (C major and its
// modes) is called by the first that matches from the chosen tonic.
const std::vector<ScaleFormula>& ScaleFormulas();

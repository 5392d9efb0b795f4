// How long finding every voicing of one chord takes on frets 0..15 with the default filters (stretch
// 4, root or fifth in the bass) and with inversions allowed, for chords of three to six tones in standard
// tuning. The dialog searches again at every key the user types, so one search must stay well
// below a frame's worth of time (goal: under 10 ms).
#include "model/Notes.h"
#include "model/VoicingFinder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

namespace {

std::uint16_t Intervals(std::initializer_list<int> semitones)
{
    std::uint16_t bits = 0;
    for (int semitone : semitones)
        bits = static_cast<std::uint16_t>(bits | (1u << semitone));
    return bits;
}

struct BenchChord {
    const char* name;
    VoicingChord chord;
};

const BenchChord kChords[] = {
    {"C", {0, Intervals({0, 4}), Intervals({7}), -1}},
    {"Cmaj7", {0, Intervals({0, 4, 11}), Intervals({7}), -1}},
    {"F#m7b5", {6, Intervals({0, 3, 6, 10}), 0, -1}},
    {"G13", {7, Intervals({0, 4, 10, 9}), Intervals({7, 2, 5}), -1}},
};

void FindAll(benchmark::State& state)
{
    const BenchChord& chord = kChords[state.range(0)];
    VoicingFilter filter;
    filter.inversions = state.range(1) != 0;
    size_t count = 0;
    for (auto _ : state) {
        const auto voicings = FindVoicings(chord.chord, filter);
        count = voicings.size();
        benchmark::DoNotOptimize(voicings.data());
    }
    state.SetLabel(std::string(chord.name) + (filter.inversions ? " with inversions" : "") + ", " +
                   std::to_string(count) + " voicings");
}

} // namespace

BENCHMARK(FindAll)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

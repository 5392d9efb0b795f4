// How long finding every voicing of one chord takes on frets 0..15 with the default filters (stretch
// 4, root or fifth in the bass) and with inversions allowed, for chords of three to six tones in standard
// tuning, on the six-string guitar, a seven-string guitar and a ukulele (each with its own reach).
// The dialog searches again at every key the user types, so one search must stay well below a
// frame's worth of time (goal: under 10 ms). For the other instruments "vs_guitar" is the time of
// one search against the six-string guitar's, both measured in the same run.
#include "model/Instrument.h"
#include "model/Notes.h"
#include "model/VoicingFinder.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

const char* const kInstruments[] = {"guitar", "guitar-7", "ukulele"};

VoicingFilter FilterFor(const char* id, bool inversions)
{
    const Instrument& instrument = *Instrument::Find(id);
    VoicingFilter filter = InstrumentVoicingFilter(instrument, instrument.StandardPitches());
    filter.inversions = inversions;
    return filter;
}

// Seconds of one search, the average of a few.
double SecondsOfOneSearch(const VoicingChord& chord, const VoicingFilter& filter)
{
    constexpr int kRepeats = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i)
        benchmark::DoNotOptimize(FindVoicings(chord, filter).data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRepeats;
}

void FindAll(benchmark::State& state)
{
    const BenchChord& chord = kChords[state.range(0)];
    const bool inversions = state.range(1) != 0;
    const char* instrument = kInstruments[state.range(2)];
    const VoicingFilter filter = FilterFor(instrument, inversions);
    size_t count = 0;
    for (auto _ : state) {
        const auto voicings = FindVoicings(chord.chord, filter);
        count = voicings.size();
        benchmark::DoNotOptimize(voicings.data());
    }
    if (state.range(2) != 0) {
        const double guitar = SecondsOfOneSearch(chord.chord, FilterFor("guitar", inversions));
        state.counters["vs_guitar"] = SecondsOfOneSearch(chord.chord, filter) / guitar;
    }
    state.SetLabel(std::string(instrument) + " " + chord.name + (inversions ? " with inversions" : "") + ", " +
                   std::to_string(count) + " voicings");
}

} // namespace

BENCHMARK(FindAll)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

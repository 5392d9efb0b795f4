// Naming a shape: the cost per shape of the namer, over a mix of chord-book voicings, so that
// naming every entry of a large chord list stays cheap.
#include "model/ChordNamer.h"
#include "model/ChordName.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kOpenPitches[6] = {4, 9, 14, 19, 23, 28};

// Turns six fret numbers, lowest string first, into the pitches that sound: a negative fret is a
// string not played and adds no pitch. For example {-1, 3, 2, 0, 1, 0} gives 12, 16, 19, 24 and
// 28. The vector needs at least six entries.
SoundingNotes Frets(const std::vector<int>& frets)
{
    SoundingNotes sounding;
    for (size_t string = 0; string < 6; ++string) {
        if (frets[string] >= 0)
            sounding.pitches.push_back(kOpenPitches[string] + frets[string]);
    }
    return sounding;
}

const std::vector<SoundingNotes>& Voicings()
{
    // A function-local static is built once, on the first call, so building the voicings never
    // falls inside a timed loop.
    static const std::vector<SoundingNotes> voicings = {
        Frets({-1, 3, 2, 0, 1, 0}),   Frets({3, 0, 2, 2, 1, 0}),    Frets({-1, 3, 4, 2, 4, -1}),
        Frets({-1, -1, 10, 12, 12, 12}), Frets({0, 7, 6, 7, 8, -1}), Frets({-1, 3, -1, 3, 5, 5}),
        Frets({1, 3, 3, 2, 1, 1}),    Frets({-1, 3, 2, 2, 3, 3}),   Frets({-1, -1, 2, 3, 3, 3}),
        Frets({3, 2, 0, 0, 0, 1}),    Frets({-1, 3, 3, 3, 3, 3}),   Frets({0, 2, 2, -1, -1, -1}),
    };
    return voicings;
}

void BM_NameShape(benchmark::State& state)
{
    const auto& voicings = Voicings();
    size_t next = 0;
    for (auto _ : state) {
        SoundingNames names = NameSounding(voicings[next]);
        benchmark::DoNotOptimize(names);
        // Steps through the twelve voicings in turn, back to the first after the last, so the time
        // is an average over the mix.
        next = (next + 1) % voicings.size();
    }
    // Counting one item per iteration makes the report show shapes named per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NameShape);

// The window shows the names as text in the chosen spelling.
void BM_NameShapeAsText(benchmark::State& state)
{
    const auto& voicings = Voicings();
    size_t next = 0;
    for (auto _ : state) {
        std::vector<std::string> names = NameSounding(voicings[next]).Names(NoteSpelling::Flats);
        benchmark::DoNotOptimize(names);
        next = (next + 1) % voicings.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NameShapeAsText);

void BM_ParseChordName(benchmark::State& state)
{
    const std::vector<std::string> names = {"C", "F#m7b5", "Bbmaj7", "G/B", "C6/9", "Ebm(maj7)/D", "E7#9", "Dsus4"};
    size_t next = 0;
    for (auto _ : state) {
        auto parsed = ParseChordName(names[next]);
        benchmark::DoNotOptimize(parsed);
        next = (next + 1) % names.size();
    }
}
BENCHMARK(BM_ParseChordName);

} // namespace

BENCHMARK_MAIN();

// How long opening a song takes: reading a 200-line ChordPro song with 40 distinct chords, and
// reading it and finding every chord's voicing, as the song view does before it shows the strip
// of diagrams (goal: under 100 ms), on a guitar and on a ukulele. The voicing finder's time
// dominates; one search of a C chord on the same instrument is measured in the same run as the
// unit the song is counted in ("searches of C").
#include "model/ChordName.h"
#include "model/Instrument.h"
#include "model/SongFile.h"
#include "model/SongVoicings.h"
#include "model/VoicingFinder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <variant>

namespace {

constexpr int kLines = 200;
constexpr int kDistinctChords = 40;

// Roots and chord types cycled together: 12 roots and 10 types give 60 distinct pairs before one
// repeats, so the first 40 chords are all different.
std::string ChordSymbol(int i)
{
    static const char* const kRoots[] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    static const char* const kTypes[] = {"", "m", "7", "m7", "maj7", "sus4", "add9", "6", "9", "m7b5"};
    return std::string(kRoots[i % 12]) + kTypes[i % 10];
}

std::string BenchSong()
{
    std::string text = "{title: Benchmark}\n{key: C}\n";
    int chord = 0;
    for (int line = 0; line < kLines; ++line) {
        if (line % 8 == 0)
            text += line % 16 == 0 ? "{start_of_verse}\n" : "{start_of_chorus}\n";
        for (const char* word : {"Walking ", "down the ", "road and ", "singing along"}) {
            text += "[" + ChordSymbol(chord % kDistinctChords) + "]" + word;
            ++chord;
        }
        text += '\n';
        if (line % 8 == 7)
            text += line % 16 == 7 ? "{end_of_verse}\n" : "{end_of_chorus}\n";
    }
    return text;
}

void ReadSong(benchmark::State& state)
{
    const std::string text = BenchSong();
    for (auto _ : state) {
        const Song song = ReadSongText(text);
        benchmark::DoNotOptimize(song.sections.data());
    }
}

// The voicing finder's filter for the preset of that id in its standard tuning.
VoicingFilter FilterOn(const char* instrumentId)
{
    const Instrument& instrument = *Instrument::Find(instrumentId);
    return InstrumentVoicingFilter(instrument, instrument.StandardPitches());
}

double MillisecondsOfOneSearchOfC(const VoicingFilter& filter)
{
    const VoicingChord c = VoicingChordOf(std::get<ChordName>(ParseChordName("C")));
    constexpr int kRuns = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i)
        benchmark::DoNotOptimize(FindVoicings(c, filter).data());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRuns;
}

void OpenSongWithEveryVoicing(benchmark::State& state, const char* instrumentId)
{
    const VoicingFilter filter = FilterOn(instrumentId);
    const std::string text = BenchSong();
    size_t chords = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const Song song = ReadSongText(text);
        SongVoicingFinder finder(filter);
        std::vector<SongWarning> warnings;
        const auto voicings = SongChordVoicings(song, {0, song.capo}, finder, warnings);
        chords = voicings.size();
        benchmark::DoNotOptimize(voicings.data());
    }
    const double songMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                          static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double searchMs = MillisecondsOfOneSearchOfC(filter);
    state.counters["song_ms"] = songMs;
    state.counters["searches_of_C"] = songMs / searchMs;
    state.SetLabel(std::to_string(kLines) + " lines, " + std::to_string(chords) + " distinct chords; goal 100 ms");
}

void BestCapo(benchmark::State& state, const char* instrumentId)
{
    const VoicingFilter filter = FilterOn(instrumentId);
    const Song song = ReadSongText(BenchSong());
    for (auto _ : state) {
        SongVoicingFinder finder(filter);
        benchmark::DoNotOptimize(SongCapoTotals(song, 0, finder).data());
    }
    state.SetLabel("capo 0..7 for " + std::to_string(kDistinctChords) + " chords");
}

} // namespace

BENCHMARK(ReadSong)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenSongWithEveryVoicing, guitar, "guitar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenSongWithEveryVoicing, ukulele, "ukulele")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BestCapo, guitar, "guitar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BestCapo, ukulele, "ukulele")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// How long the chord list takes to build for "All" over a folder of 10,000 chord files (half of
// them moveable, so the list holds 65,000 entries), against only reading the same files' bytes
// (open, read, close each file) measured in the same run. Prints the ratios at the end:
//   uncached  a fresh engine, every file read and parsed (the first list after start-up)
//   cached    the engine of a running window, files unchanged since the last list
#include "library/ChordLibrary.h"
#include "model/ChordShape.h"
#include "model/Notes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kFileCount = 10000;

// Writes the folder once: E-shape barre chords and pentatonic boxes under distinct names, dated
// an hour back like a library that was installed earlier.
std::vector<std::string> WriteFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::vector<std::string> paths;
    for (int i = 0; i < kFileCount; ++i) {
        CChordShape shape;
        shape.ResetForNew();
        const bool moveable = i % 2 == 0;
        const bool scale = i % 10 == 1;
        shape.SetChordName((moveable ? "m7 shape " : "Am7 voicing ") + std::to_string(i));
        shape.SetStoredBaseNoteName(NoteName(i % 12));
        shape.SetMoveable(moveable);
        shape.SetIsScale(scale);
        shape.SetDifficulty(i % 3);
        const int frets[6] = {1, 1, 1, 1, 3, 1};
        for (int s = 0; s < 6; ++s)
            shape.SetMark(s, frets[s] + i % 5, s == 4 ? "3" : "1");
        char name[32];
        std::snprintf(name, sizeof name, "chord-%05d.vquor", i);
        const std::string path = (folder / name).string();
        if (!shape.SaveXmlFile(path)) {
            std::cerr << "cannot write " << path << "\n";
            std::exit(1);
        }
        fs::last_write_time(path, old);
        paths.push_back(path);
    }
    return paths;
}

// Keeps the median of every benchmark so that the ratios can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        auto baseline = m_Medians.find("ReadFileBytes");
        if (baseline == m_Medians.end())
            return;
        std::printf("\nchord list for All over %d files (median real time, ms):\n", kFileCount);
        std::printf("  read bytes only            %8.1f\n", baseline->second);
        for (const char* name : {"BuildAllListUncached", "BuildAllListCached", "SwitchBaseNoteCached"}) {
            auto found = m_Medians.find(name);
            if (found != m_Medians.end())
                std::printf("  %-26s %8.1f   ratio %.2f\n", name, found->second, found->second / baseline->second);
        }
    }

private:
    std::map<std::string, double> m_Medians;
};

// Repeated runs and their median, because the machines are shared and noisy.
void Configure(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("quorvel-bench-list-" + std::to_string(random()));
    const std::vector<std::string> paths = WriteFolder(folder);
    const std::string strFolder = folder.string();

    Configure(benchmark::RegisterBenchmark("ReadFileBytes", [&paths](benchmark::State& state) {
        std::vector<char> buffer(64 * 1024);
        for (auto _ : state) {
            size_t total = 0;
            for (const auto& path : paths) {
                std::FILE* file = std::fopen(path.c_str(), "rb");
                if (!file)
                    continue;
                size_t got = 0;
                while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
                    total += got;
                std::fclose(file);
            }
            benchmark::DoNotOptimize(total);
        }
    }));
    Configure(benchmark::RegisterBenchmark("BuildAllListUncached", [&strFolder](benchmark::State& state) {
        for (auto _ : state) {
            CChordLibrary library;
            auto entries = library.BuildList(strFolder, {});
            auto order = CChordLibrary::ComboOrder(entries);
            benchmark::DoNotOptimize(order.data());
            if (entries.size() != kFileCount / 2 * 13)
                state.SkipWithError("wrong number of entries");
        }
    }));
    CChordLibrary warm;
    warm.BuildList(strFolder, {});
    Configure(benchmark::RegisterBenchmark("BuildAllListCached", [&](benchmark::State& state) {
        for (auto _ : state) {
            auto entries = warm.BuildList(strFolder, {});
            auto order = CChordLibrary::ComboOrder(entries);
            benchmark::DoNotOptimize(order.data());
        }
    }));
    Configure(benchmark::RegisterBenchmark("SwitchBaseNoteCached", [&](benchmark::State& state) {
        ChordListFilter filter;
        int note = 0;
        for (auto _ : state) {
            filter.strBaseNote = NoteName(note++ % 12);
            auto entries = warm.BuildList(strFolder, filter);
            auto order = CChordLibrary::ComboOrder(entries);
            benchmark::DoNotOptimize(order.data());
        }
    }));

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::error_code error;
    fs::remove_all(folder, error);
    return 0;
}

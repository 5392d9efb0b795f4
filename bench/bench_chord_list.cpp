// How long the chord list takes to build for "All" over a folder of 10,000 chord files (half of
// them moveable, so the list holds 65,000 entries), against only reading the same files' bytes
// (open, read, close each file, one thread) measured in the same run. Prints the ratios at the end:
//   uncached     a fresh engine without an index, every file read and parsed on every core (the
//                first list of a new process); OneThread: the same on one core
//   from index   a fresh engine with a valid index of the unchanged folder (a new process)
//   cached       the engine of a running window, files unchanged since the last list
// and the peak memory the 65,000-entry list adds to a process (list, chord box order and the
// window's chord list table), measured in a child process.
#include "library/ChordFolderIndex.h"
#include "library/ChordLibrary.h"
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "table/ClassTable.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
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
                m_Medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        auto baseline = m_Medians.find("ReadFileBytes");
        if (baseline == m_Medians.end())
            return;
        // Elapsed time is what a user waits for; processor time (of every thread) is steadier on a
        // shared machine. A build on two cores shows up as a lower elapsed than processor ratio.
        std::printf("\nchord list for All over %d files (medians, ms; ratios to reading the bytes):\n", kFileCount);
        std::printf("  %-30s %9s %9s %8s %8s\n", "", "elapsed", "CPU", "ratio", "CPU ratio");
        const struct {
            const char* name;
            const char* goal;
        } rows[] = {{"ReadFileBytes", ""},
                    {"BuildAllListUncached", "goal <= 1.2"},
                    {"BuildAllListUncachedOneThread", ""},
                    {"BuildAllListFromIndex", "goal <= 0.3"},
                    {"BuildAllListCached", ""},
                    {"SwitchBaseNoteCached", ""}};
        for (const auto& row : rows) {
            auto found = m_Medians.find(row.name);
            if (found == m_Medians.end())
                continue;
            std::printf("  %-30s %9.1f %9.1f %8.2f %8.2f   %s\n", row.name, found->second.first, found->second.second,
                        found->second.first / baseline->second.first, found->second.second / baseline->second.second,
                        row.goal);
        }
    }

private:
    std::map<std::string, std::pair<double, double>> m_Medians;
};

// Repeated runs and their median, because the machines are shared and noisy. Processor time is
// that of the whole process, so that the reading threads count.
void Configure(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

long ResidentKilobytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(file);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The peak memory a fresh process adds by building the list, keeping it, ordering it for the chord
// box and filling the window's chord list table, in kilobytes; -1 when it could not be measured.
long ListPeakKilobytes(const std::string& strFolder)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const long before = ResidentKilobytes();
        CChordLibrary library;
        const auto entries = library.BuildList(strFolder, {});
        const auto order = CChordLibrary::ComboOrder(entries);
        CClassTable table;
        CChordLibrary::FillChordListTable(entries, table);
        rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        const long added = usage.ru_maxrss - before;
        const ssize_t written = ::write(pipe[1], &added, sizeof added);
        ::_exit(written == sizeof added && !order.empty() ? 0 : 1);
    }
    ::close(pipe[1]);
    long added = -1;
    if (::read(pipe[0], &added, sizeof added) != sizeof added)
        added = -1;
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return added;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("quorvel-bench-list-" + std::to_string(random()));
    const std::vector<std::string> paths = WriteFolder(folder);
    const std::string strFolder = folder.string();
    // A file's change time cannot be set back: the library keeps readings of files only once
    // they have settled, so wait until the files written just now have.
    std::this_thread::sleep_for(std::chrono::nanoseconds(CChordLibrary::kDefaultSettleNs) +
                                std::chrono::milliseconds(100));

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
    Configure(benchmark::RegisterBenchmark("BuildAllListUncachedOneThread", [&strFolder](benchmark::State& state) {
        for (auto _ : state) {
            CChordLibrary library;
            library.SetThreadCount(1);
            auto entries = library.BuildList(strFolder, {});
            auto order = CChordLibrary::ComboOrder(entries);
            benchmark::DoNotOptimize(order.data());
        }
    }));
    const std::string strIndexDir = (folder / "index").string();
    {
        CChordLibrary indexed;
        indexed.SetIndexFolder(strIndexDir);
        indexed.BuildList(strFolder, {});
        if (!indexed.LastBuild().bIndexWritten)
            std::cerr << "the index was not written in " << strIndexDir << "\n";
    }
    Configure(benchmark::RegisterBenchmark("BuildAllListFromIndex", [&](benchmark::State& state) {
        for (auto _ : state) {
            CChordLibrary library;
            library.SetIndexFolder(strIndexDir);
            auto entries = library.BuildList(strFolder, {});
            auto order = CChordLibrary::ComboOrder(entries);
            benchmark::DoNotOptimize(order.data());
            if (library.LastBuild().nRead != 0)
                state.SkipWithError("files were read despite the index");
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
    const long listKb = ListPeakKilobytes(strFolder);
    if (listKb >= 0)
        std::printf("  peak memory added by the %d-entry list: %.1f MB (goal <= 40 MB)\n", kFileCount / 2 * 13,
                    static_cast<double>(listKb) / 1024.0);
    benchmark::Shutdown();
    std::error_code error;
    fs::remove_all(folder, error);
    return 0;
}

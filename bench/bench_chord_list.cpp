// How long the chord list takes to build for "All" over a folder of 10,000 chord files (half of
// them moveable, so the list holds 65,000 entries), against only reading the same files' bytes
// (open, read, close each file, one thread) measured in the same run. Prints the ratios at the end:
//   uncached     a fresh engine without an index, every file read and parsed on every core (the
//                first list of a new process); OneThread: the same on one core
//   from index   a fresh engine with a valid index of the unchanged folder, in this process and
//                in a new one (which touches all its memory for the first time)
//   cached       the engine of a running window, files unchanged since the last list
//   floor        listing the folder and one status query per file, and nothing else: the least
//                any build that notices a file edited in place has to do, so the figure the
//                from-index builds are to be read against
// and the peak memory the 65,000-entry list adds to a new process (list, chord box order and the
// window's chord list table), measured in this program started again for that alone.
#include "library/ChordFolderIndex.h"
#include "library/ChordLibrary.h"
#include "util/FileFinder.h"
#include "util/FolderHandle.h"
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "table/ClassTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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
        // Written plainly rather than through the program's careful save (a temporary file, two
        // flushes to disk and a look for stale temporaries each time), which took minutes for
        // ten thousand files and measures nothing this benchmark is about.
        std::ofstream file(path, std::ios::binary);
        file << shape.Table().BuildXmlText();
        file.close();
        if (!file) {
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
                    {"ListAndStatFiles", "floor of a build that sees edits"},
                    {"BuildAllListFromIndex", "goal <= 0.3"},
                    {"BuildAllListFromIndexNewProcess", "elapsed only"},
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

// A line "Name:   1234 kB" of /proc/self/status, in kilobytes; -1 when there is none.
long StatusKilobytes(const char* name)
{
    long kb = -1;
    if (std::FILE* file = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(name);
        while (std::fgets(line, sizeof line, file)) {
            if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
                kb = std::strtol(line + length + 1, nullptr, 10);
                break;
            }
        }
        std::fclose(file);
    }
    return kb;
}

constexpr const char* kListPeakOption = "--list-peak-of";
constexpr const char* kFromIndexOption = "--list-from-index";

// The child's side of a build from the index in a new process: prints the milliseconds from a new
// engine to the ordered list, as BuildAllListFromIndex measures them, with every page of memory
// still to be touched for the first time.
int FromIndexChild(const std::string& strFolder, const std::string& strIndexDir)
{
    const auto start = std::chrono::steady_clock::now();
    CChordLibrary library;
    library.SetIndexFolder(strIndexDir);
    std::vector<int> order;
    const auto entries = library.BuildList(strFolder, {}, &order);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (library.LastBuild().nRead != 0 || order.size() != kFileCount / 2 * 13)
        return 1;
    std::printf("%.3f\n", ms);
    return 0;
}

// The child's side: builds the list, keeps it, orders it for the chord box and fills the window's
// chord list table, then prints how far the peak memory rose above the memory at the start.
int ListPeakChild(const std::string& strFolder)
{
    const long before = StatusKilobytes("VmRSS");
    CChordLibrary library;
    std::vector<int> order;
    const auto entries = library.BuildList(strFolder, {}, &order);
    CClassTable table;
    CChordLibrary::FillChordListTable(entries, table);
    const long peak = StatusKilobytes("VmHWM");
    if (before < 0 || peak < 0 || order.empty())
        return 1;
    std::printf("%ld\n", peak - before);
    return 0;
}

// Runs this program again with the arguments (folders, quoted for the shell) and reads the one
// number it prints; false when it could not be run or failed.
bool RunSelf(const std::string& strArguments, double& value)
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return false;
    const std::string command = "'" + self.string() + "' " + strArguments;
    std::FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr)
        return false;
    const bool read = std::fscanf(child, "%lf", &value) == 1;
    return ::pclose(child) == 0 && read;
}

// The peak memory the list adds to a new process, in kilobytes; -1 when it could not be measured.
// The list is built in this program started anew, so that neither the memory this process
// already holds (freed but kept by the allocator) nor its own peak counts.
long ListPeakKilobytes(const std::string& strFolder)
{
    double added = -1;
    return RunSelf(std::string(kListPeakOption) + " '" + strFolder + "'", added) ? static_cast<long>(added) : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kListPeakOption) == 0)
        return ListPeakChild(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], kFromIndexOption) == 0)
        return FromIndexChild(argv[2], argv[3]);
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
            std::vector<int> order;
            auto entries = library.BuildList(strFolder, {}, &order);
            benchmark::DoNotOptimize(order.data());
            if (entries.size() != kFileCount / 2 * 13)
                state.SkipWithError("wrong number of entries");
        }
    }));
    Configure(benchmark::RegisterBenchmark("BuildAllListUncachedOneThread", [&strFolder](benchmark::State& state) {
        for (auto _ : state) {
            CChordLibrary library;
            library.SetThreadCount(1);
            std::vector<int> order;
            auto entries = library.BuildList(strFolder, {}, &order);
            benchmark::DoNotOptimize(order.data());
        }
    }));
    Configure(benchmark::RegisterBenchmark("ListAndStatFiles", [&strFolder](benchmark::State& state) {
        for (auto _ : state) {
            CFileFinderOptions options;
            options.m_strStartFolder = strFolder;
            options.m_strExtensionFilter = ".vquor";
            options.m_bFileStatus = false;
            CFileFinder finder;
            finder.SetOptions(options);
            std::vector<std::string> names;
            finder.ListNames(names);
            const CFolderHandle handle(strFolder + "/");
            std::size_t seen = 0;
            for (const auto& name : names) {
                FileStamp stamp;
                seen += handle.GetStamp(name, stamp) ? 1 : 0;
            }
            if (seen != kFileCount)
                state.SkipWithError("not every file could be looked at");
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
            std::vector<int> order;
            auto entries = library.BuildList(strFolder, {}, &order);
            benchmark::DoNotOptimize(order.data());
            if (library.LastBuild().nRead != 0)
                state.SkipWithError("files were read despite the index");
        }
    }));
    // The same in a new process: a fresh engine in this process reuses memory the allocator kept
    // from earlier builds, while a new process touches every page for the first time. Only the
    // build is timed (the child measures it); the processor time shown is this process's.
    benchmark::RegisterBenchmark("BuildAllListFromIndexNewProcess", [&](benchmark::State& state) {
        const std::string arguments = std::string(kFromIndexOption) + " '" + strFolder + "' '" + strIndexDir + "'";
        for (auto _ : state) {
            double ms = 0;
            if (!RunSelf(arguments, ms)) {
                state.SkipWithError("the child could not build the list from the index");
                break;
            }
            state.SetIterationTime(ms / 1000.0);
        }
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
    CChordLibrary warm;
    warm.BuildList(strFolder, {});
    Configure(benchmark::RegisterBenchmark("BuildAllListCached", [&](benchmark::State& state) {
        for (auto _ : state) {
            std::vector<int> order;
            auto entries = warm.BuildList(strFolder, {}, &order);
            benchmark::DoNotOptimize(order.data());
        }
    }));
    Configure(benchmark::RegisterBenchmark("SwitchBaseNoteCached", [&](benchmark::State& state) {
        ChordListFilter filter;
        int note = 0;
        for (auto _ : state) {
            filter.strBaseNote = NoteName(note++ % 12);
            std::vector<int> order;
            auto entries = warm.BuildList(strFolder, filter, &order);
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

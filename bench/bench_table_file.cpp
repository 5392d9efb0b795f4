// Load and save of a chord-sized table (25 columns x 8 rows: attributes, tuning, marks) in the
// binary and the full XML form. Loading should cost at most twice what merely reading the file's
// bytes from the page cache costs (open, read, close), measured in the same run; the ratios are
// printed at the end.

#include "table/ClassTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

CClassTable MakeChordTable()
{
    CClassTable table;
    table.SetSize(25, 8);
    const char* attributes[] = {"Am7 (5th fret)", "A", "1", "1", "0", "Moveable barre shape"};
    for (int c = 0; c < 6; ++c)
        table.SetText(c, 0, attributes[c]);
    const char* tuning[] = {"E", "B", "G", "D", "A", "E"};
    for (int c = 0; c < 6; ++c)
        table.SetText(c, 1, tuning[c]);
    const int frets[6][2] = {{5, 1}, {5, 1}, {5, 1}, {7, 3}, {7, 3}, {5, 1}};
    for (int s = 0; s < 6; ++s) {
        for (int f = 0; f < 25; ++f)
            table.SetText(f, 2 + s, f == frets[s][0] ? std::to_string(frets[s][1]) : std::string());
    }
    return table;
}

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "quorvel-bench-table";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string BinaryPath() { return (Folder() / "chord-binary.vquor").string(); }
std::string XmlPath() { return (Folder() / "chord-xml.vquor").string(); }

void PrepareFiles()
{
    const CClassTable table = MakeChordTable();
    if (!table.WriteBinary(BinaryPath()) || !table.WriteXml(XmlPath())) {
        std::fprintf(stderr, "cannot write the benchmark files in %s\n", Folder().c_str());
        std::exit(1);
    }
}

// The baseline: what the operating system charges for handing over the bytes.
void ReadBytes(benchmark::State& state, const std::string& path)
{
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    std::vector<char> buffer(size + 1);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_ReadBytesBinary(benchmark::State& state) { ReadBytes(state, BinaryPath()); }
void BM_ReadBytesXml(benchmark::State& state) { ReadBytes(state, XmlPath()); }

void BM_LoadBinary(benchmark::State& state)
{
    CClassTable table;
    for (auto _ : state) {
        const bool ok = table.ReadBinary(BinaryPath());
        benchmark::DoNotOptimize(ok);
    }
}

void BM_LoadXml(benchmark::State& state)
{
    CClassTable table;
    for (auto _ : state) {
        const bool ok = table.ReadXml(XmlPath());
        benchmark::DoNotOptimize(ok);
    }
}

void BM_LoadXml1252(benchmark::State& state)
{
    CClassTable table;
    table.SetCharset(1252);
    for (auto _ : state) {
        const bool ok = table.ReadXml(XmlPath());
        benchmark::DoNotOptimize(ok);
    }
}

void BM_BuildBinary(benchmark::State& state)
{
    const CClassTable table = MakeChordTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.BuildBinaryImage());
}

void BM_BuildXml(benchmark::State& state)
{
    const CClassTable table = MakeChordTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.BuildXmlText());
}

// Saving includes flushing the temporary file to disk before it replaces the old one; that
// dominates and depends on the disk, not on this code.
void BM_SaveBinary(benchmark::State& state)
{
    const CClassTable table = MakeChordTable();
    const std::string path = (Folder() / "save-binary.vquor").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.WriteBinary(path));
}

void BM_SaveXml(benchmark::State& state)
{
    const CClassTable table = MakeChordTable();
    const std::string path = (Folder() / "save-xml.vquor").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.WriteXml(path));
}

BENCHMARK(BM_ReadBytesBinary);
BENCHMARK(BM_LoadBinary);
BENCHMARK(BM_ReadBytesXml);
BENCHMARK(BM_LoadXml);
BENCHMARK(BM_LoadXml1252);
BENCHMARK(BM_BuildBinary);
BENCHMARK(BM_BuildXml);
BENCHMARK(BM_SaveBinary);
BENCHMARK(BM_SaveXml);

// Keeps every result's time per iteration so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* load, const char* baseline) const
    {
        const auto a = m_times.find(load);
        const auto b = m_times.find(baseline);
        if (a == m_times.end() || b == m_times.end() || b->second.first <= 0 || b->second.second <= 0)
            return;
        // Real time is what a user waits; CPU time is steadier on a machine shared with others.
        const double real = a->second.first / b->second.first;
        const double cpu = a->second.second / b->second.second;
        std::printf("%s / %s: real time %.2f, CPU time %.2f (goal <= 2.00)%s\n", load, baseline, real, cpu,
                    real <= 2.0 ? "" : "  ABOVE GOAL");
    }

private:
    std::map<std::string, std::pair<double, double>> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PrepareFiles();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_LoadBinary", "BM_ReadBytesBinary");
    reporter.PrintRatio("BM_LoadXml", "BM_ReadBytesXml");
    reporter.PrintRatio("BM_LoadXml1252", "BM_ReadBytesXml");
    std::error_code error;
    std::filesystem::remove_all(Folder(), error);
    benchmark::Shutdown();
    return 0;
}

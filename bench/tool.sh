#!/usr/bin/env bash
# The floor of a quorvel-tool command that renders nothing: `quorvel-tool name --frets x32010`
# against a minimal C++ program that prints one line with iostream (built here with the same
# compiler), runs alternately in one run: median wall-clock time and peak memory. Goals: at most
# 2 times the wall time and 2.5 times the peak memory. A benchmark reports; it always exits 0.
#
#   bench/tool.sh BUILD_DIR        TOOL_RUNS=N runs of each (default 200)
#                                  TOOL_BEFORE=path/to/an/older/quorvel-tool measures it alongside
set -uo pipefail

build=${1:-build}
tool="$build/quorvel-tool"
runs=${TOOL_RUNS:-200}
[ -x "$tool" ] || { echo "tool: skipped ($tool not built)"; exit 0; }
command -v python3 >/dev/null 2>&1 || { echo "tool: skipped (python3 missing)"; exit 0; }
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null)
[ -x "$compiler" ] || compiler=$(command -v c++ || true)
[ -n "$compiler" ] || { echo "tool: skipped (no C++ compiler)"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <iostream>\nint main() { std::cout << "C" << std::endl; }\n' >"$work/minimal.cpp"
# The measuring parent must be small: a child's peak memory counts what it shared with its parent
# before exec, so a Python parent would add its own 10 MB to every figure.
cat >"$work/measure.cpp" <<'EOF_CPP'
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int, char** argv)
{
    timespec start {}, end {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open("/dev/null", O_WRONLY), 1);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    std::printf("%.6f %ld\n", (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9, usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
EOF_CPP
"$compiler" -O2 -o "$work/minimal" "$work/minimal.cpp" && "$compiler" -O2 -o "$work/measure" "$work/measure.cpp" ||
    { echo "tool: skipped (the minimal program did not build)"; exit 0; }

before=()
[ -n "${TOOL_BEFORE:-}" ] && [ -x "$TOOL_BEFORE" ] && before=("$TOOL_BEFORE")

# Each run through the small measuring program: the wall time from fork to exit, and the child's
# peak resident memory.
python3 - "$runs" "$work/measure" "$work/minimal" "$tool" "${before[@]}" <<'PY'
import statistics, subprocess, sys
runs = int(sys.argv[1])
measure = sys.argv[2]
programs = sys.argv[3:]
labels = ["minimal C++ program (iostream)", "quorvel-tool name --frets x32010",
          "before: quorvel-tool name --frets x32010"]
arguments = [[]] + [["name", "--frets", "x32010"]] * (len(programs) - 1)
walls = [[] for _ in programs]
peaks = [[] for _ in programs]
for r in range(runs):
    order = range(len(programs)) if r % 2 == 0 else reversed(range(len(programs)))
    for i in order:
        out = subprocess.run([measure, programs[i]] + arguments[i], capture_output=True, text=True).stdout.split()
        walls[i].append(float(out[0]))
        peaks[i].append(int(out[1]))
print(f"quorvel-tool floor, {runs} runs each alternately, medians (goals: time ratio <= 2, memory ratio <= 2.5)")
print(f"  {'':44} {'wall ms':>8} {'peak MB':>8} {'time':>6} {'memory':>7}")
base_wall = statistics.median(walls[0])
base_peak = statistics.median(peaks[0])
for i, program in enumerate(programs):
    wall = statistics.median(walls[i])
    peak = statistics.median(peaks[i])
    print(f"  {labels[i]:44} {wall * 1000:8.2f} {peak / 1024:8.1f} {wall / base_wall:6.2f} {peak / base_peak:7.2f}")
PY
exit 0

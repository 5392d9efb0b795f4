#!/usr/bin/env bash
# The chord sheet of the bundled chord library (quorvel-tool sheet, every entry of build/Chords)
# against rsvg-convert making a PDF of the same diagrams, one a page, measured in one run:
# wall-clock and processor time, peak memory, bytes a diagram, and how many chord names pdftotext
# finds in each. Goals: at most 2 KB a diagram, every name found, the sheet's time at most
# rsvg-convert's (ratio <= 1). A benchmark reports; it always exits 0.
#
#   bench/sheet.sh BUILD_DIR      SHEET_BEFORE=path/to/an/older/quorvel-tool measures it alongside
#                                 SHEET_RUNS=N runs of each (default 3, medians)
set -uo pipefail

build=${1:-build}
tool="$build/quorvel-tool"
chords=$(cd "$build" 2>/dev/null && pwd)/Chords
runs=${SHEET_RUNS:-3}
[ -x "$tool" ] || { echo "sheet: skipped ($tool not built)"; exit 0; }
"$tool" --help | grep -q '^  sheet ' || { echo "sheet: skipped (quorvel-tool built without Qt)"; exit 0; }
[ -d "$chords" ] || { echo "sheet: skipped ($chords not built)"; exit 0; }
command -v python3 >/dev/null 2>&1 || { echo "sheet: skipped (python3 missing)"; exit 0; }
have_rsvg=1
command -v rsvg-convert >/dev/null 2>&1 || have_rsvg=0
have_pdftotext=1
command -v pdftotext >/dev/null 2>&1 || have_pdftotext=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same diagrams as SVG files, in the sheet's order, for rsvg-convert.
"$tool" list "$chords" >"$work/list.tsv"
count=$(wc -l <"$work/list.tsv")
mkdir "$work/svg"
i=0
while IFS=$'\t' read -r _ path base; do
    i=$((i + 1))
    args=()
    [ -n "$base" ] && args=(--base "$base")
    "$tool" diagram "$path" "$(printf '%s/svg/%05d.svg' "$work" "$i")" "${args[@]}" 2>/dev/null
done <"$work/list.tsv"
cut -f1 "$work/list.tsv" >"$work/names"

# measure LABEL OUT.pdf COMMAND...: one line "wall cpu peak_kb" per run, appended to $work/LABEL.
measure() {
    local label=$1
    shift
    python3 - "$@" >>"$work/$label" <<'PY'
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
wall = time.monotonic() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f"{wall:.3f} {usage.ru_utime + usage.ru_stime:.3f} {usage.ru_maxrss}")
PY
}

names=(sheet)
commands_sheet=("$tool" sheet "$chords" "$work/sheet.pdf")
if [ -n "${SHEET_BEFORE:-}" ] && [ -x "$SHEET_BEFORE" ]; then
    names+=(before)
    commands_before=("$SHEET_BEFORE" sheet "$chords" "$work/before.pdf")
fi
if [ "$have_rsvg" = 1 ]; then
    names+=(rsvg)
    commands_rsvg=(rsvg-convert -f pdf -o "$work/rsvg.pdf")
    for f in "$work"/svg/*.svg; do commands_rsvg+=("$f"); done
fi
# Alternate the programs, so that a busy moment of this shared machine weighs on all alike.
for ((r = 0; r < runs; r++)); do
    for name in "${names[@]}"; do
        local_command="commands_$name[@]"
        measure "$name" "${!local_command}"
    done
done

median() { # FILE COLUMN
    awk -v c="$2" '{ print $c }' "$1" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
found() { # PDF: how many of the listed names pdftotext finds (long names side by side share a line)
    [ "$have_pdftotext" = 1 ] || { echo "?"; return; }
    pdftotext "$1" - 2>/dev/null | python3 -c '
import sys
text = sys.stdin.read()
names = [l.rstrip("\n") for l in open(sys.argv[1])]
print(sum(1 for n in names if n in text))' "$work/names"
}

echo "chord sheet of $chords: $count diagrams, $runs runs each, medians (goals: <= 2048 bytes a diagram, every name found, time ratio to rsvg-convert <= 1)"
printf '  %-28s %8s %8s %8s %9s %8s %9s %11s %8s\n' "" "wall s" "CPU s" "peak MB" "MB" "pages" "B/diagram" "names found" "ratio"
rsvg_wall=
[ -s "$work/rsvg" ] && rsvg_wall=$(median "$work/rsvg" 1)
for name in "${names[@]}"; do
    pdf="$work/$name.pdf"
    label=$name
    [ "$name" = sheet ] && label="quorvel-tool sheet"
    [ "$name" = before ] && label="quorvel-tool sheet, before"
    [ "$name" = rsvg ] && label="rsvg-convert, same diagrams"
    size=$(stat -c %s "$pdf" 2>/dev/null || echo 0)
    pages=$(python3 -c "import re,sys; print(len(re.findall(rb'/Type\s*/Page\b(?!s)', open(sys.argv[1],'rb').read())))" "$pdf" 2>/dev/null || echo "?")
    wall=$(median "$work/$name" 1)
    ratio=-
    [ -n "$rsvg_wall" ] && ratio=$(awk -v a="$wall" -v b="$rsvg_wall" 'BEGIN { printf "%.2f", a / b }')
    printf '  %-28s %8.2f %8.2f %8.1f %9.2f %8s %9d %11s %8s\n' "$label" "$wall" "$(median "$work/$name" 2)" \
        "$(awk -v k="$(median "$work/$name" 3)" 'BEGIN { print k / 1024 }')" "$(awk -v s="$size" 'BEGIN { print s / 1e6 }')" \
        "$pages" "$((size / count))" "$(found "$pdf")/$count" "$ratio"
done
exit 0

#!/usr/bin/env bash
# A chord sheet of 500 chords as PDF (quorvel-tool sheet), against listing the same 500 chords
# (quorvel-tool list), both measured in one run over one folder of 500 chord files. Goal: the sheet in under 10 s. A benchmark reports; it always exits 0.
#
#   bench/sheet.sh BUILD_DIR
set -uo pipefail

build=${1:-build}
tool="$build/quorvel-tool"
[ -x "$tool" ] || { echo "sheet: skipped ($tool not built)"; exit 0; }
"$tool" --help | grep -q '^  sheet ' || { echo "sheet: skipped (quorvel-tool built without Qt)"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 500 fixed chords of the kinds a chord book holds: open and barre chords, a few high on the neck.
shapes=("x32010 x32010" "133211 134211" "x02210 x02310" "320003 320004" "xx0232 xx0132" "x35553 x13331"
        "x3x353 x2x341" "8,10,10,9,8,8 1,3,4,2,1,1" "x,x,10,12,13,12 x,x,1,2,4,3" "022000 023000")
notes=(C C# D D# E F F# G G# A A# B)
for i in $(seq 0 9); do
    set -- ${shapes[$i]}
    "$tool" make "$work/chord-$i.vquor" --frets "$1" --fingers "$2" --name "chord $i" --base "${notes[$i]}"
done
for i in $(seq 10 499); do
    cp "$work/chord-$((i % 10)).vquor" "$work/chord-$i.vquor"
done
filter=(--type 0)
listed=$("$tool" list "$work" "${filter[@]}" | wc -l)

seconds() { # command...: wall-clock seconds of one run
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    python3 -c "print($end - $start)"
}

list_s=$(seconds "$tool" list "$work" "${filter[@]}")
sheet_s=$(seconds "$tool" sheet "$work" "$work/sheet.pdf" "${filter[@]}")
pages=$(grep -ac '/Type /Page$' "$work/sheet.pdf" 2>/dev/null || echo "?")
size=$(stat -c %s "$work/sheet.pdf" 2>/dev/null || echo 0)
python3 -c "print('sheet: %d chords on %s pages, %.1f MB: sheet %.2f s, list %.3f s, ratio %.0f (goal: sheet under 10 s)'
      % ($listed, '$pages', $size / 1e6, $sheet_s, $list_s, $sheet_s / $list_s))"
exit 0

#!/usr/bin/env bash
# name: chord and scale names of frets or of a chord file, plain and as JSON.
set -euo pipefail
export LC_ALL=C
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

check_json() {
    python3 -c '
import json, sys
d = json.loads(sys.stdin.buffer.read().decode("utf-8", errors="strict"))
expr = sys.argv[1]
if not eval(expr):
    sys.exit("JSON check failed: " + expr + "\n" + json.dumps(d, indent=1, ensure_ascii=False))
' "$1"
}

# The best name is the first line, for either form of --frets.
first() { "$tool" name "$@" | head -n 1; }
[ "$(first --frets x32010)" = C ] || fail "x32010 is not C"
[ "$(first --frets x,3,2,0,1,0)" = C ] || fail "comma form"
[ "$(first --frets 032010)" = C/E ] || fail "032010 is not C/E"
[ "$(first --frets 302210)" = Am/G ] || fail "302210 is not Am/G"
[ "$(first --frets x,x,10,12,12,12)" = Cmaj7 ] || fail "drop-2 Cmaj7"
"$tool" name --frets x02010 | grep -qx 'C6/A' || fail "Am7 offers C6/A"
# Chord books' names for the types and slash chords the namer once missed.
for pair in x,3,2,3,3,2=C9b5 x32344=C7#5#9 x32325=C13b9 x32220=A/C 3,3,5,5,6,3=Csus4/G 3,3,5,3,6,3=C7sus4/G; do
    [ "$(first --frets "${pair%%=*}")" = "${pair#*=}" ] || fail "${pair%%=*} is not ${pair#*=}: $(first --frets "${pair%%=*}")"
done
# A note the best name does not explain is named after it.
[ "$(first --frets x3204x)" = "C (+D#)" ] || fail "x3204x: $(first --frets x3204x)"
# Drop D tuning: the low string sounds D.
[ "$(first --frets 000232 --tuning E,B,G,D,A,D)" = D ] || fail "drop D"

# With a capo the fingered shape is named as it sounds.
[ "$(first --frets 320003 --capo 2)" = A ] || fail "G shape with capo 2 is not A"
[ "$(first --frets 320003 --capo 0)" = G ] || fail "capo 0"
"$tool" name --frets x32010 --capo 3 --json | check_json "d['names'][0] == 'D#' and d['notes'] == ['D#', 'G', 'A#'] and d['intervals'] == ['R', '3', '5']"

# Nothing to name: no output, success.
out=$("$tool" name --frets x3xxxx) || fail "a single note is not an error"
[ -z "$out" ] || fail "a single note gives no name"

"$tool" name --frets 032010 --json | check_json "d == {'names': d['names'], 'root': 'C', 'bass': 'E', 'notes': ['C', 'E', 'G'], 'intervals': ['R', '3', '5'], 'scale': None} and d['names'][0] == 'C/E' and list(d) == ['names', 'root', 'bass', 'notes', 'intervals', 'scale']"
"$tool" name --frets x3xxxx --json | check_json "d == {'names': [], 'root': None, 'bass': 'C', 'notes': ['C'], 'intervals': [], 'scale': None}"

# A chord file, at its own base note and moved; a scale file is named as a scale.
"$tool" make "$work/e-shape.vquor" --frets 133111 --name 'm (E shape)' --base F --moveable
[ "$("$tool" name "$work/e-shape.vquor" | head -n 1)" = Fm ] || fail "file at its base note"
[ "$("$tool" name "$work/e-shape.vquor" --base A | head -n 1)" = Am ] || fail "file moved to A"
"$tool" make "$work/pent.vquor" --scale --base A --mark 5,5,1 --mark 5,8,4 --mark 4,5,1 --mark 4,7,3 \
    --mark 3,5,1 --mark 3,7,3 --mark 2,5,1 --mark 2,7,3 --mark 1,5,1 --mark 1,8,4 --mark 0,5,1 --mark 0,8,4
"$tool" name "$work/pent.vquor" --json | check_json "d['scale'] == 'A minor pentatonic' and d['names'] == [] and d['root'] == 'A' and d['intervals'] == ['R', 'b3', '4', '5', 'b7']"
[ "$("$tool" name "$work/pent.vquor")" = "A minor pentatonic" ] || fail "plain scale name"

# show --json carries the same names.
"$tool" show "$work/e-shape.vquor" --json --base D | check_json "d['names'][0] == 'Dm'"

# Usage errors and unreadable files.
set +e
"$tool" name > /dev/null 2>&1; [ $? -eq 2 ] || fail "no FILE and no --frets is a usage error"
"$tool" name --frets x32 > /dev/null 2>&1; [ $? -eq 2 ] || fail "short --frets is a usage error"
"$tool" name "$work/e-shape.vquor" --frets x32010 > /dev/null 2>&1; [ $? -eq 2 ] || fail "FILE and --frets together"
"$tool" name "$work/missing.vquor" > /dev/null 2>&1; [ $? -eq 1 ] || fail "a missing file exits 1"
"$tool" name --frets x32010 --capo 12 > /dev/null 2>&1; [ $? -eq 2 ] || fail "capo 12 is a usage error"
set -e
echo "name: all checks passed"

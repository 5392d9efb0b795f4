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
# Tunings list the strings as --frets does, low string first, with or without octaves, or by name.
[ "$(first --frets 000232 --tuning D,A,D,G,B,E)" = D ] || fail "drop D"
[ "$(first --frets 000232 --tuning drop-d)" = D ] || fail "drop D by name"
[ "$(first --frets 000232 --tuning 'D2 A2 D3 G3 B3 E4')" = D ] || fail "drop D with octaves"
# Every string at the octave nearest its standard string: the low B of B standard lies below the
# E string's F#, the C of CGCFCE below the G.
[ "$(first --frets 0,2,x,x,x,x --tuning B,E,A,D,F#,B)" = B5 ] || fail "B standard: $(first --frets 0,2,x,x,x,x --tuning B,E,A,D,F#,B)"
[ "$(first --frets x,x,x,0,0,x --tuning C,G,C,F,C,E)" = F5 ] || fail "CGCFCE: $(first --frets x,x,x,0,0,x --tuning C,G,C,F,C,E)"
[ "$(first --frets 000xxx --tuning drop-b)" = B5 ] || fail "drop B power chord"
[ "$(first --frets 000000 --tuning open-g)" = G/D ] || fail "open G"
# Flat names read as the sharps do.
[ "$(first --frets 022100 --tuning Eb,Ab,Db,Gb,Bb,Eb)" = D# ] || fail "half-step down in flats"
[ "$(first --frets 022100 --tuning D#,G#,C#,F#,A#,D#)" = D# ] || fail "half-step down in sharps"
# Other instruments: strings as a diagram shows them (ukulele G C E A), their own tunings.
[ "$(first --frets 0003 --instrument ukulele)" = C ] || fail "ukulele C"
[ "$(first --frets 2000 --instrument ukulele)" = Am ] || fail "ukulele Am: $(first --frets 2000 --instrument ukulele)"
[ "$(first --frets 2010 --instrument ukulele)" = F ] || fail "ukulele F, no slash bass on the high G: $(first --frets 2010 --instrument ukulele)"
[ "$(first --frets 0,2,2,x --instrument bass)" = E5 ] || fail "bass E5"
[ "$(first --frets x,x,0,2,2,1,0 --instrument guitar-7)" = Am ] || fail "7-string Am"
[ "$(first --frets 7,x,x,x,x,x,x --instrument guitar-7)" = "" ] || fail "one note names nothing"
[ "$(first --frets 0,2,x,x,x,x,x --instrument guitar-7)" = B5 ] || fail "7-string B5"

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

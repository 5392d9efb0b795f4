#!/usr/bin/env bash
# quorvel-tool voicings: voicings of a chord name, best first, in plain and JSON form; a voicing
# written with make is named back to its chord.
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
if not eval("(" + sys.argv[1] + ")"):
    sys.exit("JSON check failed: " + sys.argv[1] + "\n" + json.dumps(d)[:2000])
' "$1"
}

# Plain form: frets and fingers from the low E string, the open chord first.
c=$("$tool" voicings C)
[ "$(head -n1 <<<"$c")" = "x32010 x32010" ] || fail "C does not begin with the open C: $(head -n3 <<<"$c")"
grep -q "^x35553 " <<<"$c" || fail "C lacks the A-string barre"
grep -q "^8,10,10,9,8,8 " <<<"$c" || fail "C lacks the E-string barre in comma form"
# The fifth in the bass by default, named after the fingers; the third only with --inversions.
grep -q "^332010 342010 /G$" <<<"$c" || fail "C lacks 332010 over its fifth, named /G"
! grep -q "^032010 " <<<"$c" || fail "C/E listed without --inversions"
inv=$("$tool" voicings C --inversions)
grep -q "^032010 032010 /E$" <<<"$inv" || fail "--inversions does not list C/E"
# The standard shapes first: the open chord, the A- and E-shape barres.
[ "$(head -n3 <<<"$c" | cut -d' ' -f1 | tr '\n' ' ')" = "x32010 x35553 8,10,10,9,8,8 " ] \
  || fail "C does not begin with its book shapes: $(head -n5 <<<"$c")"
[ "$("$tool" voicings G --limit 1)" = "320003 210003" ] || fail "G --limit 1: $("$tool" voicings G --limit 1)"
[ "$("$tool" voicings Cmaj7 --limit 5 | wc -l)" -eq 5 ] || fail "--limit 5"

# Spellings read through the chord-name table.
[ "$("$tool" voicings Bbmaj7)" = "$("$tool" voicings A#M7)" ] || fail "Bbmaj7 and A#M7 differ"
grep -q "^2x0232 " <<<"$("$tool" voicings D/F#)" || fail "D/F# lacks 2x0232"

# The window of frets and the stretch.
"$tool" voicings Am --lowest-fret 5 --highest-fret 9 --stretch 2 --json | check_json \
    'd["voicings"] and all(f == -1 or 5 <= f <= 9 for v in d["voicings"] for f in v["frets"]) and
     all(max(f for f in v["frets"] if f > 0) - min(f for f in v["frets"] if f > 0) <= 2 for v in d["voicings"])'

# Drop D tuning, listed low string first as a diagram shows it.
grep -q "^000232 " <<<"$("$tool" voicings D --tuning D,A,D,G,B,E)" || fail "drop D lacks 000232"
# In drop B the three low strings sound the open B5 (B1 F#2 B2).
grep -q "^000xxx " <<<"$("$tool" voicings B5 --tuning drop-b)" || fail "drop B lacks 000xxx"
# A ukulele's common chords in their book shapes; a bass's power chords on two to four strings.
for pair in C=0003 Am=2000 F=2010 G=0232 G7=0212 D=2220; do
    [ "$("$tool" voicings "${pair%%=*}" --instrument ukulele --limit 1 | cut -d' ' -f1)" = "${pair#*=}" ] ||
        fail "ukulele ${pair%%=*}: $("$tool" voicings "${pair%%=*}" --instrument ukulele --limit 3)"
done
"$tool" voicings A5 --instrument bass --json | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert d["voicings"], "no bass A5"
for v in d["voicings"]:
    assert len(v["frets"]) == 4, v
    assert 2 <= sum(f >= 0 for f in v["frets"]) <= 4, v
assert [5, 7, -1, -1] in [v["frets"] for v in d["voicings"]] or [-1, 0, 2, -1] in [v["frets"] for v in d["voicings"]], d["voicings"][:5]
' || fail "bass A5"

# JSON form.
"$tool" voicings Cmaj7 --json | check_json \
    'd["chord"] == "Cmaj7" and d["notes"] == ["C", "E", "G", "B"] and
     d["voicings"][0] == {"frets": [-1, 3, 2, 0, 0, 0], "fingers": [-1, 3, 2, 0, 0, 0], "difficulty": 0, "bass": "C"} and
     all(len(v["frets"]) == 6 and len(v["fingers"]) == 6 and v["difficulty"] in (0, 1, 2) for v in d["voicings"])'
"$tool" voicings "C/Bb" --json --limit 3 | check_json 'd["chord"] == "C/A#" and len(d["voicings"]) == 3'

# A voicing found is what make writes and name reads back.
first=$("$tool" voicings F#m7b5 --limit 1)
"$tool" make "$work/v.vquor" --frets "${first% *}" --fingers "${first#* }" --name F#m7b5 --base F#
[ "$("$tool" name "$work/v.vquor" | head -n1)" = "F#m7b5" ] || fail "F#m7b5 voicing $first is not named F#m7b5"

# --keep N saves the Nth voicing into the user's own chord folder, as the window keeps it, and never
# over a file that is there. A moveable voicing is kept at its lowest place on the neck and named by
# its type and where its root lies, as the library's moveable shapes are; a voicing the chord list
# already holds under its name with the same frets is not kept again.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
own="$XDG_DATA_HOME/Vantory/Quorvel/Chords"
barre=$("$tool" voicings Cmaj9 --lowest-fret 1 --limit 400 | grep -n '^879787 ' | cut -d: -f1)
[ -n "$barre" ] || fail "879787 is not among the voicings of Cmaj9"
kept=$("$tool" voicings Cmaj9 --lowest-fret 1 --keep "$barre")
[ "$kept" = "$own/Cmaj9 (E shape).vquor" ] || fail "kept as $kept"
shown=$("$tool" show "$kept")
grep -q "^name: *maj9 (E shape)$" <<<"$shown" || fail "kept name: $shown"
grep -q "^moveable: *yes" <<<"$shown" || fail "kept shape is not moveable: $shown"
grep -q "^stored base note: *F#$" <<<"$shown" || fail "kept base note: $shown"
for note in C C# D D# E F F# G G# A A# B; do
  position=$("$tool" show "$kept" --base "$note" | sed -n 's/^tab position: *//p')
  [ "$position" -le 12 ] || fail "the kept Cmaj9 moved to $note starts at fret $position"
done
[ "$("$tool" show "$kept" --base C | sed -n 's/^tab position: *//p')" = 6 ] || fail "the kept Cmaj9 is not at fret 7 at C"
again=$("$tool" voicings Cmaj9 --lowest-fret 1 --keep "$barre" 2>"$work/err")
[ "$again" = "$kept" ] || fail "kept again as $again"
grep -q "already in the chord list as \"Cmaj9 (E shape)\"" "$work/err" || fail "keeping twice: $(cat "$work/err")"
[ "$(ls "$own" | wc -l)" -eq 1 ] || fail "keeping twice made a file: $(ls "$own")"
# The library's own C barre (E shape) and open Cmaj7 are in the list already.
for chord in "C 8,10,10,9,8,8" "Cmaj7 x32000"; do
  set -- $chord
  n=$("$tool" voicings "$1" --lowest-fret 0 --limit 400 | grep -n "^$2 " | cut -d: -f1)
  listed=$("$tool" voicings "$1" --keep "$n" 2>"$work/err")
  [ "$(dirname "$listed")" != "$own" ] || fail "$1 $2 was kept again as $listed"
  grep -q "already in the chord list" "$work/err" || fail "$1 $2: $(cat "$work/err")"
done
[ "$(ls "$own" | wc -l)" -eq 1 ] || fail "a listed voicing was copied: $(ls "$own")"
[ "$("$tool" list "$work" --user --base D --filter "maj9" | cut -f1)" = "Dmaj9 (E shape)" ] \
  || fail "the kept voicing is not listed at D"
# Keeps started together take a file each.
for i in 1 2 3 4; do "$tool" voicings G7 --keep "$i" > "$work/race-$i" & done
wait
[ "$(cat "$work"/race-* | sort -u | wc -l)" -eq 4 ] || fail "keeps at the same moment: $(cat "$work"/race-*)"
set +e
"$tool" voicings Cmaj7 --keep 100000 >/dev/null 2>&1; rc=$?
set -e
[ "$rc" -eq 2 ] || fail "--keep past the last voicing: exit $rc"
unset XDG_DATA_HOME XDG_CONFIG_HOME

# Usage errors: exit 2 with the reason.
set +e
"$tool" voicings Cxyz 2>"$work/err"; rc=$?
set -e
[ "$rc" -eq 2 ] || fail "unknown chord name: exit $rc"
grep -q "xyz" "$work/err" || fail "the reason does not name the part it could not read: $(cat "$work/err")"
set +e
"$tool" voicings 'C#b' 2>"$work/err"; rc=$?
set -e
[ "$rc" -eq 2 ] || fail "C#b: exit $rc"
grep -q "mixes a sharp and a flat" "$work/err" || fail "C#b: $(cat "$work/err")"
# F#b5 is F# with a flat fifth; the new types are found and named back.
"$tool" voicings F#b5 --json --limit 1 | check_json 'd["chord"] == "F#(b5)" and d["notes"] == ["F#", "A#", "C"]'
for chord in C9b5 Cmaj7#5; do
    best=$("$tool" voicings "$chord" --limit 1)
    [ -n "$best" ] || fail "no voicing of $chord"
    [ "$("$tool" name --frets "${best%% *}" | head -n 1)" = "$chord" ] || fail "$chord voicing $best is not named $chord"
done
for bad in "C --lowest-fret 9 --highest-fret 3" "C --stretch -1" "C --limit 0" "C --tuning E,B,G" "" "C D"; do
    set +e
    # shellcheck disable=SC2086
    "$tool" voicings $bad >/dev/null 2>&1; rc=$?
    set -e
    [ "$rc" -eq 2 ] || fail "voicings $bad: exit $rc"
done
echo ok

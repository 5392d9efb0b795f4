#!/usr/bin/env bash
# quorvel-tool list: the default library beside the program and a folder of odd files.
set -euo pipefail
tool=$1
chords=$(cd "$(dirname "$tool")" && pwd)/Chords
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The folder index goes to a cache folder of this test, never to the user's.
export XDG_CACHE_HOME="$tmp/cache"
index_dir="$XDG_CACHE_HOME/Vantory/Quorvel"
fail() { echo "FAIL: $*" >&2; exit 1; }
tab=$'\t'

[ -d "$chords" ] || fail "$chords is missing (build the target quorvel-chords)"

# At A: the open Am at its own base note, moveable shapes moved to A.
at_a=$("$tool" list "$chords" --base A)
grep -qxF "Am${tab}${chords}/open-Am.vquor${tab}" <<<"$at_a" || fail "open Am missing: $at_a"
grep -qxF "Am7 (E shape)${tab}${chords}/E-shape-m7.vquor${tab}A" <<<"$at_a" || fail "moved Am7 (E shape) missing"
grep -qxF "A minor pentatonic (box 1)${tab}${chords}/scale-minor-pentatonic-1.vquor${tab}A" <<<"$at_a" \
  || fail "moved pentatonic missing"
! grep -q "^C${tab}" <<<"$at_a" || fail "the open C is listed at A"

# Sorted as the chord box sorts: ASCII letters folded.
cut -f1 <<<"$at_a" | LC_ALL=C sort -f -c || fail "list at A is not sorted"

# All lists what the twelve base notes list together.
sum=0
for note in C C# D D# E F F# G G# A A# B; do
  sum=$((sum + $("$tool" list "$chords" --base "$note" | wc -l)))
done
all=$("$tool" list "$chords" | wc -l)
[ "$all" -eq "$sum" ] || fail "All lists $all entries, the base notes $sum"
# The guitar's files: the ukulele's beside them are listed with --instrument ukulele.
files=$(find "$chords" -maxdepth 1 -name '*.vquor' ! -name 'ukulele-*' | wc -l)
[ "$all" -gt $((files * 6)) ] || fail "$all entries from $files files: moveable shapes were not expanded"

# Filters.
scales=$("$tool" list "$chords" --base C --type 1 | cut -f1)
[ -n "$scales" ] || fail "no scales"
! grep -qv -e scale -e pentatonic -e mode <<<"$scales" || fail "--type 1 lists a chord: $scales"
easy=$("$tool" list "$chords" --base C --difficulty 0 --type 0 | cut -f1)
grep -qx "C" <<<"$easy" || fail "open C is not easy"
! grep -q "(C shape)" <<<"$easy" || fail "C shape listed as easy"
[ "$("$tool" list "$chords" --base D --filter 'm7b5' | cut -f1)" = "$(printf 'Dm7b5 (A shape)\nDm7b5 (D shape)\nDm7b5 (E shape)')" ] \
  || fail "--filter m7b5 at D"

# JSON.
json=$("$tool" list "$chords" --base A --filter '7sus4 (E' --json)
expected="[
 {\"display\": \"A7sus4 (E shape)\", \"path\": \"${chords}/E-shape-7sus4.vquor\", \"base\": \"A\", \"instrument\": \"guitar\"}
]"
[ "$json" = "$expected" ] || fail "json: $json"
[ "$("$tool" list "$chords" --base A --filter nothing-like-this --json)" = "[]" ] || fail "empty json"

# A folder of odd files lists only the chord file; a missing folder lists nothing.
cp "$chords/open-Am.vquor" "$tmp/"
: >"$tmp/empty.vquor"
printf 'no chord here' >"$tmp/text.vquor"
head -c 3000 "$chords/open-C.vquor" >"$tmp/cut.vquor"
mkdir "$tmp/sub.vquor"
[ "$("$tool" list "$tmp")" = "Am${tab}${tmp}/open-Am.vquor${tab}" ] || fail "odd folder: $("$tool" list "$tmp")"
[ -z "$("$tool" list "$tmp/missing")" ] || fail "missing folder lists something"

# The folder index: --no-index neither reads nor writes it; the first list writes it; later lists,
# also from a truncated, damaged or foreign index, equal a list that reads every file.
rm -rf "$XDG_CACHE_HOME"
full=$("$tool" list "$chords" --no-index)
[ ! -e "$index_dir" ] || fail "--no-index wrote an index"
[ "$("$tool" list "$chords")" = "$full" ] || fail "first list with an index differs"
index=$(ls "$index_dir"/chords-*.index 2>/dev/null | head -n 1)
[ -s "$index" ] || fail "no index written in $index_dir"
[ "$("$tool" list "$chords")" = "$full" ] || fail "list from the index differs"
size=$(stat -c %s "$index")
for damage in truncate flip foreign; do
  case $damage in
    truncate) head -c $((size / 2)) "$index" >"$tmp/damaged" ;;
    flip) { head -c $((size - 20)) "$index"; printf 'XXXX'; tail -c 16 "$index"; } >"$tmp/damaged" ;;
    foreign) "$tool" list "$tmp" >/dev/null; cp "$(ls "$index_dir"/chords-*.index | grep -vxF "$index")" "$tmp/damaged" ;;
  esac
  cp "$tmp/damaged" "$index"
  [ "$("$tool" list "$chords")" = "$full" ] || fail "list with a $damage index differs"
  [ "$("$tool" list "$chords")" = "$full" ] || fail "list after a $damage index differs"
done

# --user lists the user's own chord folder with the folder, mixed into the sorted list, and only
# with the option; JSON says which entries are the user's.
export XDG_DATA_HOME="$tmp/data"
own="$XDG_DATA_HOME/Vantory/Quorvel/Chords"
[ "$("$tool" list "$chords" --user --base A)" = "$at_a" ] || fail "--user without an own folder differs"
mkdir -p "$own"
"$tool" make "$own/mine.vquor" --name "m7 (mine)" --base C --moveable --frets x,3,5,3,4,3 --fingers x,1,3,1,2,1
at_a_own=$("$tool" list "$chords" --user --base A)
grep -qxF "Am7 (mine)${tab}${own}/mine.vquor${tab}A" <<<"$at_a_own" || fail "own entry missing: $at_a_own"
[ "$(grep -vxF "Am7 (mine)${tab}${own}/mine.vquor${tab}A" <<<"$at_a_own")" = "$at_a" ] || fail "--user changed the folder's entries"
cut -f1 <<<"$at_a_own" | LC_ALL=C sort -f -c || fail "list with --user is not sorted"
[ "$("$tool" list "$chords" --base A)" = "$at_a" ] || fail "the own folder is listed without --user"
json=$("$tool" list "$chords" --user --base A --filter m7 --json)
grep -qF "{\"display\": \"Am7 (mine)\", \"path\": \"${own}/mine.vquor\", \"base\": \"A\", \"instrument\": \"guitar\", \"own\": true}" <<<"$json" \
  || fail "own entry json: $json"
grep -qF "\"own\": false}" <<<"$json" || fail "library entry json: $json"
unset XDG_DATA_HOME

# Usage errors exit with 2.
for args in "" "$tmp --base H" "$tmp --type x" "$tmp --charset" "$tmp $tmp" "$tmp --bogus 1"; do
  set +e
  # shellcheck disable=SC2086
  "$tool" list $args >/dev/null 2>&1
  code=$?
  set -e
  [ "$code" -eq 2 ] || fail "list $args exited with $code, not 2"
done
# The instrument is part of an entry: a folder of guitar and ukulele shapes lists one instrument's.
mixed=$(mktemp -d)
"$tool" make "$mixed/g.vquor" --name C --base C --frets x32010
"$tool" make "$mixed/u.vquor" --name C --base C --instrument ukulele --frets 0003
"$tool" make "$mixed/b.vquor" --name Bb --base Bb --frets x13331
[ "$("$tool" list "$mixed" --base C --no-index | cut -f2)" = "$mixed/g.vquor" ] || fail "guitar list: $("$tool" list "$mixed" --base C --no-index)"
[ "$("$tool" list "$mixed" --base C --instrument ukulele --no-index | cut -f2)" = "$mixed/u.vquor" ] || fail "ukulele list"
# Through the index as well, and with a base note typed in flats.
"$tool" list "$mixed" > /dev/null
[ "$("$tool" list "$mixed" --base C --instrument ukulele | cut -f2)" = "$mixed/u.vquor" ] || fail "ukulele list from the index"
[ "$("$tool" list "$mixed" --base Bb | cut -f1)" = "Bb" ] || fail "--base Bb: $("$tool" list "$mixed" --base Bb)"
rm -rf "$mixed"
echo "list: ok"

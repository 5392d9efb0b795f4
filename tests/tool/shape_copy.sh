#!/usr/bin/env bash
# copy prints, byte for byte, the text the window puts on the clipboard.
set -euo pipefail
export LC_ALL=C
tool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# C major: 1 on the h string at fret 1, 2 on the D string at fret 2, 3 on the A string at fret 3.
"$tool" make "$work/c.vquor" --name "C major" --base C --frets x32x1x --fingers x32x1x --form binary

check() { # expected-file copy-arguments...
    local expected=$1; shift
    "$tool" copy "$work/c.vquor" "$@" > "$work/out.txt"
    cmp "$work/out.txt" "$data/copy/$expected" || { cat -A "$work/out.txt"; fail "copy $* differs from $expected"; }
}
check cmajor-horizontal.txt --layout horizontal
check cmajor-horizontal-notes.txt --notes --layout horizontal
check cmajor-vertical.txt --layout vertical
check cmajor-tab.txt --layout tab
check cmajor-tab.txt --layout tab --notes --striped

# Octave marks widen every column to the mark plus seven.
"$tool" copy "$work/c.vquor" --layout horizontal --notes --striped | grep -q $'^B |1 C\'\'----|---------|---------|\r$' \
    || fail "striped horizontal copy"

# A moveable shape copied at another base note shows its moved frets.
"$tool" make "$work/a-shape.vquor" --name maj --base C --moveable --frets x35553 --fingers x13331
"$tool" copy "$work/a-shape.vquor" --layout tab --base D > "$work/moved.txt"
printf 'D - maj\r\n\r\nE |05|\r\nB |07|\r\nG |07|\r\nD |07|\r\nA |05|\r\nE |--|\r\n' | cmp - "$work/moved.txt" \
    || fail "moved tab chord"

# A capo is named in a first line before the unchanged text; capo 0 changes nothing.
for layout in horizontal vertical tab; do
    "$tool" copy "$work/c.vquor" --layout $layout > "$work/plain.txt"
    "$tool" copy "$work/c.vquor" --layout $layout --capo 0 | cmp - "$work/plain.txt" || fail "copy --capo 0 --layout $layout"
    { printf 'Capo 3\r\n'; cat "$work/plain.txt"; } > "$work/expected.txt"
    "$tool" copy "$work/c.vquor" --layout $layout --capo 3 | cmp - "$work/expected.txt" || fail "copy --capo 3 --layout $layout"
done
for bad in 12 -1 x; do
    set +e; "$tool" copy "$work/c.vquor" --layout tab --capo "$bad" >/dev/null 2>&1; rc=$?; set -e
    [ $rc -eq 2 ] || fail "copy --capo $bad exited $rc"
done

# A scale has no tab chord: nothing is printed.
"$tool" make "$work/scale.vquor" --scale --mark 5,0,1
[ -z "$("$tool" copy "$work/scale.vquor" --layout tab 2>/dev/null)" ] || fail "tab copy of a scale printed text"
echo "ok"

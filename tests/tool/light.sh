#!/usr/bin/env bash
# The commands that render nothing load no Qt, no X11 and no sound library: they are the ones a
# script calls a thousand times. The commands that draw or play are handed to quorvel-tool-render,
# and say so plainly when it is missing.
set -uo pipefail
export LC_ALL=C
tool=$1
chords=$(cd "$(dirname "$tool")" && pwd)/Chords
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

"$tool" make "$work/c.vquor" --frets x32010 --name C || fail "make failed"
commands=(
    "--help"
    "name --frets x32010"
    "show $work/c.vquor --json"
    "copy $work/c.vquor --layout tab"
    "convert $work/c.vquor $work/c.xml --form xml"
    "voicings C --limit 3"
    "diagram $work/c.vquor $work/c.svg"
    "list $chords --base C"
    "make $work/d.vquor --frets 320003"
)
heavy='libQt6|libX11|libxcb|libasound|librtmidi|libfluidsynth|libjack|libpulse'
for command in "${commands[@]}"; do
    # Every library the dynamic linker loads, at start or later with dlopen.
    # shellcheck disable=SC2086
    loaded=$(LD_DEBUG=files "$tool" $command 2>&1 >/dev/null | sed -n 's/.*file=\([^ ]*\) .*\[0\];  generating link map/\1/p;s/.*file=\([^ ]*\) .*;  dynamically loaded by.*/\1/p' | sort -u)
    [ -n "$loaded" ] || fail "no library loads seen for '$command' (LD_DEBUG unsupported?)"
    found=$(grep -E "$heavy" <<<"$loaded" | tr '\n' ' ')
    [ -z "$found" ] || fail "'quorvel-tool $command' loads $found"
done

# Without its helper the program names what is missing, and fails as for a file error.
if [ "${QUORVEL_HAVE_RENDER:-1}" = 1 ]; then
    mkdir "$work/alone"
    cp "$tool" "$work/alone/"
    out=$("$work/alone/$(basename "$tool")" sheet "$chords" "$work/s.pdf" 2>&1)
    status=$?
    [ "$status" -eq 1 ] || fail "sheet without the helper exited $status"
    grep -q "quorvel-tool-render: cannot be started" <<<"$out" || fail "sheet without the helper said: $out"
    [ ! -e "$work/s.pdf" ] || fail "sheet without the helper wrote a file"
fi
exit $failed

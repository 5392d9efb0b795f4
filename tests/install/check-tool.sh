#!/usr/bin/env bash
# The installed quorvel-tool: on the PATH through bin/, and it lists the installed library.
source "$(dirname "$0")/common.sh"
[ -L "$prefix/bin/quorvel-tool" ] || fail "bin/quorvel-tool is not a link"
chords=$prefix/lib/quorvel/Chords
cd "$tmp"
PATH=$prefix/bin:$PATH
[ "$(quorvel-tool --version)" = "quorvel-tool $QUORVEL_VERSION" ] || fail "quorvel-tool --version: $(quorvel-tool --version)"
files=$(find "$chords" -name '*.vquor' | wc -l)
[ "$files" -gt 100 ] || fail "only $files chord files installed"
at_c=$(quorvel-tool list "$chords" --base C)
grep -qP "^C\t$chords/open-C.vquor\t" <<<"$at_c" || fail "the installed library lists no open C: $at_c"
all=$(quorvel-tool list "$chords" | wc -l)
[ "$all" -gt "$files" ] || fail "All lists $all entries for $files files"
# Through the link, a shape of the library is read like any other file.
quorvel-tool show "$chords/open-C.vquor" --json | grep -q '"name"' || fail "show of the installed open C"
# The example songs lie beside the program and open with the installed tool.
songs=$prefix/lib/quorvel/Songs
[ "$(find "$songs" -name '*.cho' | wc -l)" -ge 3 ] || fail "fewer than three example songs in $songs"
quorvel-tool song "$songs/amazing-grace.cho" --json | grep -q '"title": "Amazing Grace"' || fail "song of the installed Amazing Grace"
# A picture is drawn by the helper installed beside the tool, reached through the link.
if [ "$QUORVEL_HAVE_WINDOW" = 1 ]; then
  quorvel-tool diagram "$chords/open-C.vquor" "$tmp/c.png" || fail "diagram to PNG through the installed helper"
  file -b "$tmp/c.png" | grep -q "^PNG image" || fail "the installed diagram is no PNG: $(file -b "$tmp/c.png")"
fi
echo "ok"

#!/usr/bin/env bash
# The manual pages render, and they describe what the installed programs answer: every command of
# `quorvel-tool --help` has a section that names each option its synopsis and its usage message
# show, and every option a section names is one the command takes.
source "$(dirname "$0")/common.sh"
man1=$share/man/man1
pages=(quorvel-tool)
[ "$QUORVEL_HAVE_WINDOW" = 1 ] && pages+=(quorvel)
for page in "${pages[@]}"; do
  [ -f "$man1/$page.1.gz" ] || fail "$man1/$page.1.gz is not installed"
  text=$(MANWIDTH=80 man --warnings -l "$man1/$page.1.gz" 2>"$tmp/warnings") || fail "man -l $page.1 failed"
  [ ! -s "$tmp/warnings" ] || fail "man -l $page.1 warns: $(cat "$tmp/warnings")"
  grep -q "^NAME" <<<"$text" && grep -q "^EXIT STATUS" <<<"$text" && grep -q "^FILES" <<<"$text" \
    || fail "$page.1 lacks a section: $text"
  grep -q "Quorvel $QUORVEL_VERSION" <<<"$text" || fail "$page.1 is not of version $QUORVEL_VERSION"
done

# The options named in a text, one per line.
options_in() { { grep -o -- '--[a-z][a-z0-9-]*' || true; } | sort -u; }
# The source of the section of one command: from its ".SS" heading to the next heading.
manual_section() {
  gzip -dc "$man1/quorvel-tool.1.gz" | sed 's/\\-/-/g' |
    awk -v c="$1" '/^\.S[SH] / { name = $0; sub(/^\.SS "?/, "", name); sub(/[^a-z-].*$/, "", name)
                               inside = ($1 == ".SS" && name == c); next }
                   inside'
}

tool=$prefix/bin/quorvel-tool
commands=$("$tool" --help | sed -n '/^commands:/,$ s/^  \([a-z][a-z-]*\).*/\1/p')
[ -n "$commands" ] || fail "no commands in quorvel-tool --help"
headings=$(gzip -dc "$man1/quorvel-tool.1.gz" | sed -n 's/^\.SS "\{0,1\}\([a-z][a-z-]*\).*/\1/p')
for command in $commands; do
  grep -qx "$command" <<<"$headings" || fail "quorvel-tool.1 has no section for the command '$command'"
  section=$(manual_section "$command")
  documented=$(options_in <<<"$section")
  # What the program shows: the --help line and the usage message of the command without arguments
  # (a command that needs none runs instead and shows no usage).
  shown=$( { "$tool" --help | grep "^  $command\b"; "$tool" "$command" </dev/null 2>&1 >/dev/null || true; } | options_in)
  for option in $shown; do
    grep -qx -- "$option" <<<"$documented" || fail "quorvel-tool.1 lacks $option of '$command'"
  done
  for option in $documented; do
    if "$tool" "$command" "$option" </dev/null 2>&1 >/dev/null | grep -q "unknown option $option\b"; then
      fail "quorvel-tool.1 documents $option, which '$command' does not take"
    fi
  done
done
# A section for a command the tool does not have (play and ports need the MIDI library; sheet and
# songbook the rendering library, which is built with the window).
for heading in $headings; do
  if ! grep -qx "$heading" <<<"$commands"; then
    [ "$QUORVEL_HAVE_MIDI" = 0 ] && [[ $heading =~ ^(play|ports)$ ]] && continue
    [ "$QUORVEL_HAVE_WINDOW" = 0 ] && [[ $heading =~ ^(sheet|songbook)$ ]] && continue
    fail "quorvel-tool.1 describes '$heading', which quorvel-tool --help does not list"
  fi
done
# The exit codes of --help are the manual's.
"$tool" --help | grep -q "0 done, 1 a file could not be read" || fail "quorvel-tool --help names other exit codes"

if [ "$QUORVEL_HAVE_WINDOW" = 1 ]; then
  window_page=$(gzip -dc "$man1/quorvel.1.gz" | sed 's/\\-/-/g' | options_in)
  for option in $(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quorvel" --help | options_in); do
    grep -qx -- "$option" <<<"$window_page" || fail "quorvel.1 lacks $option of quorvel --help"
  done
fi
echo "ok"

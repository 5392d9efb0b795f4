#!/usr/bin/env bash
# The installed window program answers --help and --version without a display, and an unknown
# option with a usage message instead of opening a window.
source "$(dirname "$0")/common.sh"
quorvel=$prefix/bin/quorvel
cd "$tmp"
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$quorvel" --help) || fail "quorvel --help failed"
grep -q "^Usage: quorvel \[OPTION\]... \[FILE\]" <<<"$help" || fail "quorvel --help: $help"
for option in --version -v; do
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$quorvel" "$option") || fail "quorvel $option failed"
  [ "$version" = "quorvel $QUORVEL_VERSION" ] || fail "quorvel $option: $version"
done
# Qt's own options stand before ours as they may.
[ "$(env -u DISPLAY timeout 20 "$quorvel" -platform offscreen -h | head -n1)" = "$(head -n1 <<<"$help")" ] \
  || fail "quorvel -platform offscreen -h"

# No display at all: one line that says so and how to start the program anyway, not Qt's abort.
for platform in "" xcb wayland; do
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform timeout 20 "$quorvel" >"$tmp/out" 2>"$tmp/err"
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "no display, platform '$platform': ended with $status: $(cat "$tmp/err")"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q "no display was found.*xvfb-run" "$tmp/err" \
    || fail "no display, platform '$platform': $(cat "$tmp/err")"
done

# With a (virtual) screen, so that a window would open: the unknown option ends the program.
set +e
QT_QPA_PLATFORM=offscreen timeout 20 "$quorvel" --frobnicate chord.vquor >"$tmp/out" 2>"$tmp/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "quorvel --frobnicate ended with $status: $(cat "$tmp/err")"
grep -q "Unknown option 'frobnicate'" "$tmp/err" || fail "no reason given: $(cat "$tmp/err")"
grep -q "^Usage: quorvel" "$tmp/err" || fail "no usage given: $(cat "$tmp/err")"
[ ! -s "$tmp/out" ] || fail "quorvel --frobnicate printed to standard output"
echo "ok"

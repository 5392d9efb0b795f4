#!/usr/bin/env bash
# quorvel-tool play renders Play / Play chord of a chord file into a 44.1 kHz 16-bit stereo WAV.
set -uo pipefail
tool=$1
data=$2/midi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

expect_exit() {   # expected-code description command...
  local want=$1 what=$2
  shift 2
  "$@" >"$work/out.txt" 2>"$work/err.txt"
  local got=$?
  [ "$got" -eq "$want" ] || { cat "$work/err.txt"; fail "$what: exit $got, expected $want"; }
}

# Bytes of a rendering of n seconds, plus the 44-byte header.
bytes_for_ms() { echo $(( 44 + $1 * 44100 / 1000 * 4 )); }
size_of() { stat -c %s "$1"; }

# Play: 12 notes of 250 ms, 1 s pause, 1 s chord, 1.5 s to die away.
expect_exit 0 "play E major" "$tool" play "$data/e-major.vquor" --wav "$work/e.wav"
[ "$(size_of "$work/e.wav")" -eq "$(bytes_for_ms 6500)" ] || fail "E major length $(size_of "$work/e.wav")"
header=$(od -A n -t x1 -N 44 "$work/e.wav" | tr -d ' \n')
# RIFF....WAVEfmt, PCM, 2 channels, 44100 Hz, 176400 bytes/s, block 4, 16 bits
case "$header" in
  52494646????????57415645666d7420100000000100020044ac000010b10200040010006461746*) ;;
  *) fail "unexpected WAV header $header" ;;
esac
[ -s "$work/err.txt" ] && fail "play printed: $(cat "$work/err.txt")"

# The same input renders the same bytes; options may come in any order.
expect_exit 0 "second rendering" "$tool" play --wav "$work/e2.wav" "$data/e-major.vquor"
cmp -s "$work/e.wav" "$work/e2.wav" || fail "rendering is not deterministic"

# Play chord: the chord for 2 x interval only; an interval outside 10..20000 plays as 500.
expect_exit 0 "play chord" "$tool" play "$data/e-major.vquor" --wav "$work/c.wav" --chord --interval 5
[ "$(size_of "$work/c.wav")" -eq "$(bytes_for_ms 2500)" ] || fail "chord length $(size_of "$work/c.wav")"
expect_exit 0 "play chord, 300 ms" "$tool" play "$data/e-major.vquor" --wav "$work/c3.wav" --chord --interval=300
[ "$(size_of "$work/c3.wav")" -eq "$(bytes_for_ms 2100)" ] || fail "300 ms chord length"
expect_exit 0 "another instrument" "$tool" play "$data/e-major.vquor" --wav "$work/c0.wav" --chord --instrument 0
cmp -s "$work/c.wav" "$work/c0.wav" && fail "--instrument made no difference"
expect_exit 0 "moved and higher" "$tool" play "$data/e-major.vquor" --wav "$work/cb.wav" --chord --base G --tone 4 --base-tone 2
cmp -s "$work/c.wav" "$work/cb.wav" && fail "--base/--tone made no difference"

# A capo on fret 2 sounds every note two semitones higher: the same notes as a base tone of 2.
expect_exit 0 "capo" "$tool" play "$data/e-major.vquor" --wav "$work/capo.wav" --chord --capo 2
expect_exit 0 "base tone 2" "$tool" play "$data/e-major.vquor" --wav "$work/bt2.wav" --chord --base-tone 2
cmp -s "$work/capo.wav" "$work/bt2.wav" || fail "--capo 2 does not sound two semitones higher"
cmp -s "$work/c.wav" "$work/capo.wav" && fail "--capo made no difference"

# A scale: up and down (12 pitches each way) and no chord; Play chord on a scale is silent.
expect_exit 0 "play scale" "$tool" play "$data/e-minor-pentatonic.vquor" --wav "$work/s.wav"
[ "$(size_of "$work/s.wav")" -eq "$(bytes_for_ms 8500)" ] || fail "scale length $(size_of "$work/s.wav")"
expect_exit 0 "play chord of a scale" "$tool" play "$data/e-minor-pentatonic.vquor" --wav "$work/sc.wav" --chord
[ "$(size_of "$work/sc.wav")" -eq "$(bytes_for_ms 1500)" ] || fail "scale chord length"
if od -v -A n -t d2 -j 44 "$work/sc.wav" | tr -s ' ' '\n' | grep -qv '^0*$'; then
  fail "Play chord of a scale is not silent"
fi

# Usage errors.
expect_exit 2 "no --wav" "$tool" play "$data/e-major.vquor"
expect_exit 2 "no file" "$tool" play --wav "$work/x.wav"
expect_exit 2 "instrument 128" "$tool" play "$data/e-major.vquor" --wav "$work/x.wav" --instrument 128
expect_exit 2 "tone 13" "$tool" play "$data/e-major.vquor" --wav "$work/x.wav" --tone 13
expect_exit 2 "base-tone 12" "$tool" play "$data/e-major.vquor" --wav "$work/x.wav" --base-tone 12
expect_exit 2 "base H" "$tool" play "$data/e-major.vquor" --wav "$work/x.wav" --base H
expect_exit 2 "capo 12" "$tool" play "$data/e-major.vquor" --wav "$work/x.wav" --capo 12
expect_exit 2 "interval text" "$tool" play "$data/e-major.vquor" --wav "$work/x.wav" --interval fast

# Files that cannot be read or written; nothing is left behind and an old file stays as it was.
expect_exit 1 "missing chord file" "$tool" play "$work/none.vquor" --wav "$work/x.wav"
printf 'not a chord' >"$work/bad.vquor"
expect_exit 1 "damaged chord file" "$tool" play "$work/bad.vquor" --wav "$work/x.wav"
expect_exit 1 "missing sound font" "$tool" play "$data/e-major.vquor" --wav "$work/x.wav" --soundfont "$work/no.sf2"
grep -q "$work/no.sf2" "$work/err.txt" || fail "the missing sound font is not named: $(cat "$work/err.txt")"
expect_exit 1 "missing output folder" "$tool" play "$data/e-major.vquor" --wav "$work/nofolder/x.wav"
[ -e "$work/x.wav" ] && fail "a failed play left an output file"
cp "$work/c.wav" "$work/keep.wav"
expect_exit 1 "bad sound font keeps the old file" "$tool" play "$data/e-major.vquor" --wav "$work/keep.wav" --soundfont "$work/bad.vquor"
cmp -s "$work/c.wav" "$work/keep.wav" || fail "the old WAV file was changed"
echo ok

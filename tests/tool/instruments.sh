#!/usr/bin/env bash
# Five instrument setups end to end on the command line: a ukulele, a 4-string bass, a 7-string
# guitar, a guitar in drop B and one in DADGAD. Each shape is made, shown (open strings and marks
# as MIDI notes of the right octaves), named, found among its chord's voicings and kept, drawn as
# a diagram, copied as tab, listed under its instrument only and printed on a chord sheet.
set -euo pipefail
export LC_ALL=C
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
own="$XDG_DATA_HOME/Vantory/Quorvel/Chords"

# id | --instrument | --tuning (empty: standard) | frets, low string first | name | base | open strings' MIDI notes
setups=(
    "ukulele|ukulele||0,0,0,3|C|C|67 60 64 69"
    "bass|bass||0,2,x,x|E5|E|28 33 38 43"
    "seven|guitar-7||x,0,2,2,1,0,0|E|E|35 40 45 50 55 59 64"
    "dropb|guitar|drop-b|0,0,0,x,x,x|B5|B|35 42 47 52 56 61"
    "dadgad|guitar|dadgad|0,0,0,2,0,0|D5|D|38 45 50 55 57 62"
)
for setup in "${setups[@]}"; do
    IFS='|' read -r id instrument tuning frets name base midi <<<"$setup"
    opts=(--instrument "$instrument")
    [ -n "$tuning" ] && opts+=(--tuning "$tuning")
    dir="$work/$id"
    mkdir -p "$dir"
    file="$dir/$id.vquor"
    "$tool" make "$file" --name "$name" --base "$base" --frets "$frets" "${opts[@]}" || fail "$id: make"

    # The file keeps the instrument and tuning; each mark sounds its open string plus its fret.
    "$tool" show "$file" --json | python3 -c '
import json, sys
d = json.load(sys.stdin)
instrument, midi, frets = sys.argv[1], [int(m) for m in sys.argv[2].split()], sys.argv[3].split(",")
assert d["instrument"] == instrument, d["instrument"]
assert d["tuning_midi"] == midi, d["tuning_midi"]
n = len(midi)
want = sorted((n - 1 - i, int(f), midi[i] + int(f)) for i, f in enumerate(frets) if f != "x")
got = sorted((m["string"], m["fret"], m["midi"]) for m in d["marks"])
assert got == want, (got, want)
' "$instrument" "$midi" "$frets" || fail "$id: show --json"

    [ "$("$tool" name "$file" | head -n1)" = "$name" ] || fail "$id: named $("$tool" name "$file" | head -n1), not $name"
    [ "$("$tool" name --frets "$frets" "${opts[@]}" | head -n1)" = "$name" ] || fail "$id: name --frets"

    # The shape is one of its chord's voicings on this instrument; the first one is kept, as the
    # window's Keep does, on the same instrument and tuning.
    "$tool" voicings "$name" "${opts[@]}" --limit 200 --json | python3 -c '
import json, sys
d = json.load(sys.stdin)
frets = [-1 if f == "x" else int(f) for f in sys.argv[1].split(",")]
assert all(len(v["frets"]) == len(frets) for v in d["voicings"]), "string count"
assert frets in [v["frets"] for v in d["voicings"]], (frets, [v["frets"] for v in d["voicings"][:10]])
' "$frets" || fail "$id: the shape is not among the voicings of $name"
    kept=$("$tool" voicings "$name" "${opts[@]}" --keep 1) || fail "$id: keep"
    [ "$("$tool" show "$kept" --json | python3 -c 'import json,sys; d=json.load(sys.stdin); print(d["instrument"], *d["tuning_midi"])')" = "$instrument $midi" ] \
        || fail "$id: the kept voicing is not on the $instrument in $midi"
    [ "$("$tool" name "$kept" | head -n1)" = "$name" ] || fail "$id: the kept voicing is no $name"

    # The diagram names the chord and draws one string per string; a tuning other than the
    # instrument's standard is written under it.
    "$tool" diagram "$file" "$dir/d.svg" || fail "$id: diagram"
    grep -q ">$name</text>" "$dir/d.svg" || fail "$id: the diagram lacks its name"
    if [ -n "$tuning" ]; then
        python3 - "$dir/d.svg" "$tuning" <<'PY' || fail "$id: the diagram does not write the tuning"
import re, sys
svg = open(sys.argv[1]).read()
under = sorted((float(x), t) for x, t in re.findall(r'<text class="tuning" x="([0-9.]+)"[^>]*>([^<]+)</text>', svg))
want = {"drop-b": ["B", "F#", "B", "E", "G#", "C#"], "dadgad": ["D", "A", "D", "G", "A", "D"]}[sys.argv[2]]
assert [t for _, t in under] == want, under
PY
    fi

    # The tab copy has a line per string.
    strings=$(wc -w <<<"$midi")
    [ "$("$tool" copy "$file" --layout tab | grep -c '|')" -eq "$strings" ] \
        || fail "$id: tab lines: $("$tool" copy "$file" --layout tab)"

    # Listed under its own instrument, not under another.
    other=$([ "$instrument" = ukulele ] && echo guitar || echo ukulele)
    "$tool" list "$dir" --base All --instrument "$instrument" --no-index | grep -q "$file" || fail "$id: not listed"
    if "$tool" list "$dir" --base All --instrument "$other" --no-index | grep -q "$file"; then fail "$id: listed under $other"; fi

    # The chord sheet prints the chord's name.
    if [ "${QUORVEL_HAVE_RENDER:-0}" = 1 ]; then
        "$tool" sheet "$dir" "$dir/sheet.pdf" --base All --instrument "$instrument" || fail "$id: sheet"
        pdftotext -layout "$dir/sheet.pdf" - | grep -qw -- "$name" || fail "$id: the sheet lacks $name"
    fi
done
echo ok

#!/usr/bin/env bash
# quorvel-tool song: a song's chords as shapes and what sounds, transposed, with a capo and the best
# capo; the JSON form; ChordPro written back with a {define} for each chord and read again.
set -euo pipefail
export LC_ALL=C
tool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

check_json() {
    python3 -c '
import json, sys
d = json.loads(sys.stdin.buffer.read().decode("utf-8", errors="strict"))
if not eval("(" + sys.argv[1] + ")"):
    sys.exit("JSON check failed: " + sys.argv[1] + "\n" + json.dumps(d)[:3000])
' "$1"
}

song=$data/songs/river.cho

# Plain form: facts, the chord table, the lyrics with the fingered chords above; warnings on stderr.
out=$("$tool" song "$song" 2>"$work/err")
grep -q "^Down by the River$" <<<"$out" || fail "no title: $out"
grep -q "^Key: Am   Capo: 2   Transpose: 0$" <<<"$out" || fail "facts: $out"
grep -Eq "^  Am +Bm +x02210 +x02310$" <<<"$out" || fail "the song's own Am shape is not shown: $out"
grep -q "^Am          C         D/F#       F$" <<<"$out" || fail "chords are not over their words: $out"
grep -q "line 14: 'Gsharp' is not read as a chord" "$work/err" || fail "the mistyped chord is not reported: $(cat "$work/err")"

# JSON: the issue's shape, chords in order of first use, each once, no-chord marks left out.
"$tool" song "$song" --json 2>/dev/null | check_json '
    list(d) == ["title", "key", "capo", "transpose", "instrument", "tuning", "chords", "warnings"] and
    d["instrument"] == "guitar" and d["tuning"] == "E2 A2 D3 G3 B3 E4" and
    d["title"] == "Down by the River" and d["key"] == "Am" and d["capo"] == 2 and d["transpose"] == 0 and
    [c["symbol"] for c in d["chords"]] == ["Am", "C", "D/F#", "F", "E7", "G"] and
    [c["sounding"] for c in d["chords"]] == ["Bm", "D", "E/G#", "G", "F#7", "A"] and
    [c["fingered"] for c in d["chords"]] == ["Am", "C", "D/F#", "F", "E7", "G"] and
    d["chords"][0]["frets"] == [-1, 0, 2, 2, 1, 0] and d["chords"][0]["fingers"] == [-1, 0, 2, 3, 1, 0] and
    all(len(c["frets"]) == 6 and len(c["fingers"]) == 6 for c in d["chords"]) and
    len(d["warnings"]) == 1 and "Gsharp" in d["warnings"][0]'

# A capo of 0 fingers what sounds; transposing respells by the new key (Cm: flats).
"$tool" song "$song" --capo 0 --json 2>/dev/null | check_json '
    d["capo"] == 0 and d["key"] == "Bm" and [c["fingered"] for c in d["chords"]] == ["Bm", "D", "E/G#", "G", "F#7", "A"]'
"$tool" song "$song" --transpose 1 --capo 0 --json 2>/dev/null | check_json '
    d["transpose"] == 1 and d["key"] == "Cm" and [c["fingered"] for c in d["chords"]] == ["Cm", "Eb", "F/A", "Ab", "G7", "Bb"]'
# The first voicing shown is the finder's best for the fingered chord.
first=$("$tool" voicings Eb --limit 1)
"$tool" song "$song" --transpose 1 --capo 0 --json 2>/dev/null | python3 -c '
import json, sys
d = json.load(sys.stdin)
c = d["chords"][1]
print("".join("x" if f < 0 else str(f) for f in c["frets"]) if max(c["frets"]) < 10 else ",".join("x" if f < 0 else str(f) for f in c["frets"]))' >"$work/eb"
[ "$(cat "$work/eb")" = "${first% *}" ] || fail "Eb shown as $(cat "$work/eb"), the finder's best is ${first% *}"

# The best capo is the fret with the lowest total, and the totals are shown.
"$tool" song "$song" --capo best --json 2>/dev/null | check_json '
    len(d["capo_totals"]) == 8 and
    d["capo"] == min(d["capo_totals"], key=lambda t: (t["total"], t["capo"]))["capo"] and
    [c["sounding"] for c in d["chords"]] == ["Bm", "D", "E/G#", "G", "F#7", "A"]'
"$tool" song "$song" --capo best 2>/dev/null | grep -Eq "^Best capo: [0-7] \(.*: 0=[0-9]+ 1=[0-9]+ .* 7=[0-9]+\)$" \
    || fail "no capo totals in the plain form"

# Written back with a {define} per chord, transposed; read again it gives the same chords and frets.
"$tool" song "$song" --transpose 2 --chordpro "$work/up.cho" 2>/dev/null
grep -q "^{key: Bm}$" "$work/up.cho" || fail "key not moved: $(cat "$work/up.cho")"
grep -q "^{capo: 2}$" "$work/up.cho" || fail "capo lost: $(cat "$work/up.cho")"
[ "$(grep -c "^{define: " "$work/up.cho")" -eq 6 ] || fail "not one define per chord: $(cat "$work/up.cho")"
grep -q "^{x_colour: blue}$" "$work/up.cho" || fail "the unknown directive is not kept"
"$tool" song "$song" --transpose 2 --json 2>/dev/null >"$work/a.json"
"$tool" song "$work/up.cho" --json 2>/dev/null >"$work/b.json"
python3 - "$work/a.json" "$work/b.json" <<'PY' || fail "the written song does not read back with the same chords"
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:])
assert [(c["fingered"], c["frets"]) for c in a["chords"]] == [(c["fingered"], c["frets"]) for c in b["chords"]], (a, b)
PY

# Plain text with chord lines reads the same way.
"$tool" song "$data/songs/river-plain.txt" --json 2>/dev/null | check_json '
    [c["symbol"] for c in d["chords"]] == ["Am", "C", "D/F#", "G", "E7"] and "Gsusus" in d["warnings"][0]'

# On another instrument or tuning the song names it in meta lines (a guitar in standard tuning in
# none); its defines read back on that instrument, and elsewhere give way to the finder's voicings
# with one warning. The plain form says what the diagrams are for.
"$tool" song "$song" --chordpro "$work/guitar.cho" 2>/dev/null
if grep -q "{meta:" "$work/guitar.cho"; then fail "a guitar song has a meta line: $(cat "$work/guitar.cho")"; fi
"$tool" song "$song" --tuning drop-d --chordpro "$work/dropd.cho" 2>/dev/null
[ "$(grep "^{meta: " "$work/dropd.cho")" = "$(printf '{meta: instrument guitar}\n{meta: tuning D2 A2 D3 G3 B3 E4}')" ] \
    || fail "drop D meta lines: $(cat "$work/dropd.cho")"
"$tool" song "$song" --instrument ukulele --chordpro "$work/uke.cho" 2>/dev/null
[ "$(grep "^{meta: " "$work/uke.cho")" = "{meta: instrument ukulele}" ] || fail "ukulele meta lines: $(cat "$work/uke.cho")"
[ "$(grep -c "^{define: [^ ]* base-fret [0-9]* frets [x0-9]* [x0-9]* [x0-9]* [x0-9]* fingers" "$work/uke.cho")" -eq 6 ] \
    || fail "not one four-string define per chord: $(cat "$work/uke.cho")"
"$tool" song "$song" --instrument ukulele --json 2>/dev/null >"$work/uke-a.json"
"$tool" song "$work/uke.cho" --instrument ukulele --json 2>/dev/null >"$work/uke-b.json"
"$tool" song "$work/uke.cho" --json 2>/dev/null >"$work/uke-guitar.json"
python3 - "$work/uke-a.json" "$work/uke-b.json" "$work/uke-guitar.json" <<'PY' || fail "the ukulele song read back"
import json, sys
a, b, g = (json.load(open(p)) for p in sys.argv[1:])
assert a["instrument"] == b["instrument"] == "ukulele" and b["tuning"] == "G4 C4 E4 A4", b
assert [(c["fingered"], c["frets"]) for c in a["chords"]] == [(c["fingered"], c["frets"]) for c in b["chords"]], (a, b)
assert not any("chord shapes are for" in w for w in b["warnings"]), b["warnings"]
# The river's own guitar Am gives way on the ukulele, and the ukulele's shapes on the guitar.
assert len([w for w in a["warnings"] if "chord shapes are for the guitar" in w]) == 1, a["warnings"]
assert g["instrument"] == "guitar" and all(len(c["frets"]) == 6 for c in g["chords"]), g
assert len([w for w in g["warnings"] if "chord shapes are for the ukulele" in w]) == 1, g["warnings"]
PY
"$tool" song "$work/uke.cho" --instrument ukulele 2>/dev/null | grep -q "^Instrument: Ukulele$" || fail "plain form on a ukulele"
"$tool" song "$song" --tuning drop-d 2>/dev/null | grep -q "^Instrument: Guitar, Drop D (D2 A2 D3 G3 B3 E4)$" \
    || fail "plain form in drop D"

# Errors: no file, a folder, binary junk, bad options; nothing written over an output on failure.
set +e
"$tool" song "$work/missing.cho" 2>/dev/null; [ $? -eq 1 ] || fail "a missing file is not exit 1"
"$tool" song "$work" 2>/dev/null; [ $? -eq 1 ] || fail "a folder is not exit 1"
head -c 3000 /dev/urandom >"$work/junk.cho"; printf '\0' >>"$work/junk.cho"
"$tool" song "$work/junk.cho" 2>"$work/err"; [ $? -eq 1 ] || fail "binary junk is not exit 1"
grep -q "no text file" "$work/err" || fail "binary junk: $(cat "$work/err")"
"$tool" song "$song" --capo 12 2>/dev/null; [ $? -eq 2 ] || fail "--capo 12 is not a usage error"
"$tool" song "$song" --capo worst 2>/dev/null; [ $? -eq 2 ] || fail "--capo worst is not a usage error"
"$tool" song "$song" --transpose x 2>/dev/null; [ $? -eq 2 ] || fail "--transpose x is not a usage error"
"$tool" song 2>/dev/null; [ $? -eq 2 ] || fail "no FILE is not a usage error"
set -e

# Songbook pages, where the rendering library is built.
songs=$(cd "$data/../../data/songs" && pwd)
if [ "${QUORVEL_HAVE_RENDER:-0}" != 1 ]; then
    set +e
    "$tool" song "$song" --pdf "$work/x.pdf" 2>/dev/null; [ $? -eq 2 ] || fail "--pdf without the rendering library is not a usage error"
    set -e
    echo ok
    exit 0
fi
page_texts() { pdftotext -layout "$1" - ; }

"$tool" song "$songs/house-of-the-rising-sun.cho" --capo 2 --pdf "$work/sun.pdf" 2>/dev/null
[ "$(pdfinfo "$work/sun.pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "the song is not one page"
pdfinfo "$work/sun.pdf" | grep -q "595.* x 842" || fail "the page is not A4: $(pdfinfo "$work/sun.pdf")"
text=$(page_texts "$work/sun.pdf")
for want in "The House of the Rising Sun" "Key: Gm" "Capo 2" "There is a house in New Orleans" "Verse 4"; do
    grep -qF "$want" <<<"$text" || fail "the page lacks '$want': $text"
done
if grep -qF "Guitar" <<<"$text"; then fail "a guitar in standard tuning is named on the page: $text"; fi
"$tool" song "$songs/house-of-the-rising-sun.cho" --instrument ukulele --pdf "$work/sun-uke.pdf" 2>/dev/null
grep -qF "Ukulele" <<<"$(page_texts "$work/sun-uke.pdf")" || fail "the ukulele page does not name it"
# The chords fingered with the capo stand above their lyric line, in order.
grep -B1 "^ *There is a house in New Orleans" <<<"$text" | head -n1 | grep -Eq "Gm +Bb +C +Eb" \
    || fail "the chords over the first line: $(grep -B1 "There is a house" <<<"$text")"

# A long song breaks between lines: every lyric line is on a page whole, right under its chords.
{
    echo "{title: Long}"
    for i in $(seq 1 150); do
        [ $((i % 10)) -eq 1 ] && echo "{start_of_verse}"
        echo "[C]line $i of the [G7]song"
        [ $((i % 10)) -eq 0 ] && echo "{end_of_verse}"
    done
} >"$work/long.cho"
"$tool" song "$work/long.cho" --pdf "$work/long.pdf" --page letter
pdfinfo "$work/long.pdf" | grep -q "612 x 792" || fail "--page letter is not Letter"
page_texts "$work/long.pdf" | python3 -c '
import re, sys
pages = sys.stdin.read().split("\f")
seen = []
for p, page in enumerate(pages):
    lines = page.split("\n")
    for k, line in enumerate(lines):
        m = re.match(r"\s*line (\d+) of the song\s*$", line)
        if m:
            assert k > 0 and re.match(r"\s*C\s+G7\s*$", lines[k - 1]), "page %d: line %s is not under its chords" % (p + 1, m.group(1))
            seen.append(int(m.group(1)))
assert seen == list(range(1, 151)), seen
assert len([p for p in pages if p.strip()]) > 1, "the long song fits one page"
' || fail "the long song is parted inside a line"

# A songbook: contents first, each song on its own pages, the contents naming the right pages.
"$tool" songbook "$work/book.pdf" "$songs"/*.cho --title "Example songs" 2>/dev/null
page_texts "$work/book.pdf" | python3 -c '
import re, sys
pages = sys.stdin.read().split("\f")
contents = pages[0]
assert "Example songs" in contents, contents
titles = ["Amazing Grace", "The House of the Rising Sun", "Oh! Susanna", "Scarborough Fair"]
for title in titles:
    m = re.search(re.escape(title) + r"\s+(\d+)", contents)
    assert m, title + " not in the contents"
    page = pages[int(m.group(1)) - 1]
    assert page.lstrip().startswith(title), "%s is not on page %s" % (title, m.group(1))
' || fail "the songbook contents"
printf 'old' >"$work/old.pdf"
set +e
"$tool" songbook "$work/old.pdf" "$songs/amazing-grace.cho" "$work/missing.cho" 2>/dev/null; [ $? -eq 1 ] || fail "a missing song is not exit 1"
"$tool" song "$song" --pdf "$work/old.pdf" --page a5 2>/dev/null; [ $? -eq 2 ] || fail "--page a5 is not a usage error"
set -e
[ "$(cat "$work/old.pdf")" = old ] || fail "a failed songbook changed the old file"
# --german reads a German chart: H7 is B7 and B is Bb, moved and written back in German spelling;
# without it H7 is no chord and is reported.
printf '{key: E}\n[E]Alle [H7]meine [B]Ent[Hm]chen\n' >"$work/german.cho"
"$tool" song "$work/german.cho" --german --transpose 1 --json 2>/dev/null | check_json '
    [c["symbol"] for c in d["chords"]] == ["E", "H7", "B", "Hm"] and d["warnings"] == [] and
    [c["sounding"] for c in d["chords"]] == ["F", "C7", "H", "Cm"] and d["key"] == "F"'
"$tool" song "$work/german.cho" --german --chordpro "$work/german-out.cho"
b7=$("$tool" voicings B7 --limit 1)
h7=$(sed -n 's/^{define: H7 base-fret 1 frets \([x0-9 ]*\) fingers.*/\1/p' "$work/german-out.cho" | tr -d ' ')
[ "$h7" = "${b7% *}" ] || fail "the German H7 is not written as the finder's B7 (${b7% *}): $(cat "$work/german-out.cho")"
grep -q "^\[E\]Alle \[H7\]meine \[B\]Ent\[Hm\]chen$" "$work/german-out.cho" || fail "German chords written back: $(cat "$work/german-out.cho")"
"$tool" song "$work/german.cho" --json 2>/dev/null | check_json '
    [c["symbol"] for c in d["chords"]] == ["E", "B"] and any("H7" in w for w in d["warnings"])'

# A shape of the chord list exports as a {define} line, and a song's {define} lines import as
# chord files of the user's own folder, as the window keeps voicings (listed shapes not twice).
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
own="$XDG_DATA_HOME/Vantory/Quorvel/Chords"
chords=$(dirname "$tool")/Chords
[ "$("$tool" show "$chords/open-C.vquor" --define)" = "{define: C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0}" ] \
  || fail "open C as a define: $("$tool" show "$chords/open-C.vquor" --define)"
[ "$("$tool" show "$chords/E-shape-major.vquor" --base G --define)" = "{define: G base-fret 3 frets 1 3 3 2 1 1 fingers 1 3 4 2 1 1}" ] \
  || fail "the E-shape barre at G as a define: $("$tool" show "$chords/E-shape-major.vquor" --base G --define)"
cat > "$work/defines.cho" <<'SONG'
{title: Defines}
{define: Am base-fret 1 frets x 0 2 2 1 0 fingers 0 0 2 3 1 0}
{define: Cmaj9 base-fret 8 frets 1 3 2 2 1 3 fingers 1 3 2 2 1 4}
{define: Zz9 base-fret 1 frets x 0 2 2 1 0}
[Am]Hello [Cmaj9]there
SONG
"$tool" song "$work/defines.cho" --import-defines >"$work/out" 2>"$work/err" || fail "import: $(cat "$work/err")"
[ "$(ls "$own")" = "Cmaj9 (E shape).vquor" ] || fail "imported: $(ls "$own")"
grep -q "already in the chord list as \"Am\"" "$work/err" || fail "the listed Am: $(cat "$work/err")"
grep -q "Zz9} not kept: the name is no chord name" "$work/err" || fail "the unreadable define: $(cat "$work/err")"
[ "$("$tool" show "$own/Cmaj9 (E shape).vquor" --base C --define)" = "{define: Cmaj9 base-fret 8 frets 1 3 2 2 1 3 fingers 1 3 2 2 1 4}" ] \
  || fail "the imported Cmaj9 does not export as it came: $("$tool" show "$own/Cmaj9 (E shape).vquor" --base C --define)"
unset XDG_DATA_HOME XDG_CONFIG_HOME

echo ok

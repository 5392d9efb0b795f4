#!/usr/bin/env bash
# make writes chord files that show reads back; an empty make gives the known new-shape files.
set -euo pipefail
export LC_ALL=C
tool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The shape after start-up and New, in both forms.
"$tool" make "$work/new.vquor" --form binary
"$tool" make "$work/new-xml.vquor"
[ "$(stat -c %s "$work/new.vquor")" -eq 4927 ] || fail "empty binary file is not 4927 bytes"
cmp "$work/new.vquor" "$data/shapes/new-shape.bin.vquor" || fail "empty binary file differs"
[ "$(wc -l < "$work/new-xml.vquor")" -eq 222 ] || fail "empty XML file is not 222 lines"
cmp "$work/new-xml.vquor" "$data/shapes/new-shape.xml.vquor" || fail "empty XML file differs"

# Checks a JSON document (stdin) with a Python expression over `d`.
check_json() {
    python3 -c '
import json, sys
d = json.loads(sys.stdin.buffer.read().decode("utf-8", errors="strict"))
expr = sys.argv[1]
if not eval(expr):
    sys.exit("JSON check failed: " + expr + "\n" + json.dumps(d, indent=1, ensure_ascii=False))
' "$1"
}

keys='["path","form","name","stored_base_note","base_note","tab_pos_start","moveable","difficulty","is_scale","instrument","tuning","tuning_pitches","tuning_midi","file_charset","contained_notes","contained_pitches","mark_count","marks","names"]'

"$tool" show "$work/new.vquor" --json | check_json "list(d) == $keys and d['form'] == 'binary' and d['marks'] == [] and d['mark_count'] == 0 and d['stored_base_note'] == 'C' and d['base_note'] == 'C' and d['tuning'] == ['E','B','G','D','A','E'] and d['file_charset'] == 65001"
"$tool" show "$work/new-xml.vquor" --json | check_json "d['form'] == 'xml' and d['contained_notes'] == ''"

# Every attribute option lands in the file, in either form and in any option order.
for form in xml binary; do
    f="$work/attrs-$form.vquor"
    "$tool" make --scale "$f" --difficulty 2 --form "$form" --name 'A "minor" <pent>' --base A --moveable --tab 5 \
        --tuning D,A,D,G,B,D --mark 0,5,1 --mark 5,5,T --mark '3,7,a,b'
    "$tool" show "$f" --json | check_json "d['form'] == '$form' and d['name'] == 'A \"minor\" <pent>' and d['stored_base_note'] == 'A' and d['base_note'] == 'A' and d['moveable'] is True and d['is_scale'] is True and d['difficulty'] == 2 and d['tab_pos_start'] == 5 and d['tuning'] == ['D','B','G','D','A','D'] and d['mark_count'] == 3"
done

# --frets in guitarists' order (low E first); marks listed fret by fret, then string by string.
"$tool" make "$work/c.vquor" --frets x32010 --name C --base C
"$tool" show "$work/c.vquor" --json | check_json "[(m['string'], m['fret'], m['text'], m['note'], m['pitch'], m['pitch_name'], m['midi']) for m in d['marks']] == [(0,0,'0','E',64,\"E''\",64),(2,0,'0','G',55,\"G'\",55),(1,1,'1','C',60,\"C''\",60),(3,2,'2','E',52,\"E'\",52),(4,3,'3','C',48,\"C'\",48)] and d['contained_notes'] == 'C - E - G' and d['contained_pitches'] == \"C' - E' - G' - C'' - E''\""
"$tool" make "$work/c2.vquor" --frets x,3,2,0,1,0 --fingers x,3,2,o,1,o
"$tool" show "$work/c2.vquor" --json | check_json "[m['text'] for m in d['marks']] == ['o','o','1','2','3']"
"$tool" make "$work/high.vquor" --frets 10,12,12,11,10,10 --fingers 1,3,4,2,1,1
"$tool" show "$work/high.vquor" --json | check_json "[(m['string'], m['fret'], m['text']) for m in d['marks']] == [(0,10,'1'),(1,10,'1'),(5,10,'1'),(2,11,'2'),(3,12,'4'),(4,12,'3')]"

# --base moves a moveable shape and its tab position; a fixed shape keeps its marks.
"$tool" make "$work/barre.vquor" --frets 577655 --fingers 134211 --base A --moveable --tab 4
"$tool" show "$work/barre.vquor" --base C --json | check_json "d['base_note'] == 'C' and d['stored_base_note'] == 'A' and d['tab_pos_start'] == 7 and sorted(m['fret'] for m in d['marks']) == [8,8,8,9,10,10] and d['contained_notes'] == 'C - E - G'"
"$tool" show "$work/c.vquor" --base G --json | check_json "d['base_note'] == 'G' and [m['fret'] for m in d['marks']] == [0,0,1,2,3] and d['contained_notes'] == 'G - C - E'"

# Texts that are not UTF-8 still give valid JSON, with U+FFFD for each bad sequence.
"$tool" make "$work/bad.vquor" --name $'bad \xff\xfe end \xc3' --mark $'2,4,\xe4'
"$tool" show "$work/bad.vquor" --json | check_json "d['name'] == 'bad \ufffd\ufffd end \ufffd' and d['marks'][0]['text'] == '\ufffd'"

# Overlong forms, surrogates, code points past U+10FFFF and control characters: the JSON text
# decodes to what a strict UTF-8 decoder makes of the bytes, one U+FFFD per maximal bad part.
raw=$'a\xc0\x80b\xed\xa0\x80c\xf4\x90\x80\x80d\xf0\x9f\x8e\xb8\x01\x7f\\"\xe2\x82\xac\xe2\x82'
"$tool" make "$work/odd.vquor" --name "$raw"
"$tool" show "$work/odd.vquor" --json | RAW="$raw" python3 -c '
import json, os, sys
text = sys.stdin.buffer.read()
text.decode("utf-8", errors="strict")
d = json.loads(text)
want = os.environb[b"RAW"].decode("utf-8", errors="replace")
sys.exit(0 if d["name"] == want else "name %r, expected %r" % (d["name"], want))'

# The human-readable form names the essentials.
out=$("$tool" show "$work/c.vquor")
grep -q 'contained notes: *C - E - G' <<<"$out" || fail "text output lacks the contained notes: $out"
grep -q 'tuning: *E2 A2 D3 G3 B3 E4 (Standard)' <<<"$out" || fail "text output lacks the tuning: $out"

# Drop B: the low B sounds below the F# string, in the file read back, its JSON and its MIDI notes;
# the file is a plain guitar file (its note names give every octave).
"$tool" make "$work/drop-b.vquor" --form binary --tuning B,F#,B,E,G#,C# --frets 0,0,0,x,x,x
"$tool" show "$work/drop-b.vquor" --json | check_json "d['instrument'] == 'guitar' and d['tuning_pitches'] == ['B1','F#2','B2','E3','G#3','C#4'] and d['tuning_midi'] == [35,42,47,52,56,61] and d['contained_pitches'] == 'B, - F# - B' and sorted(m['midi'] for m in d['marks']) == [35,42,47] and d['names'][0] == 'B5'"
grep -q "drop B" <<<"$("$tool" show "$work/drop-b.vquor")" || grep -q "Drop B" <<<"$("$tool" show "$work/drop-b.vquor")" || fail "drop B is not named as the tuning"
# A seven-string guitar's file keeps its instrument and pitches.
"$tool" make "$work/seven.vquor" --instrument guitar-7 --frets 0,2,2,x,x,x,x
"$tool" show "$work/seven.vquor" --json | check_json "d['instrument'] == 'guitar-7' and d['tuning_midi'] == [35,40,45,50,55,59,64] and sorted(m['midi'] for m in d['marks']) == [35,42,47]"
echo "ok"

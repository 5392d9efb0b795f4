#!/usr/bin/env bash
# convert writes a table file in another form; texts keep their charset.
set -euo pipefail
export LC_ALL=C
tool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Absent cells of the binary file become empty XML cells: exactly the new-shape XML file.
"$tool" convert "$data/shapes/new-shape.bin.vquor" "$work/a.xml" --form xml
cmp "$work/a.xml" "$data/shapes/new-shape.xml.vquor" || fail "binary -> xml"

# XML -> binary -> XML keeps every byte; the binary stores every cell (4 bytes each when empty).
"$tool" convert --form binary "$data/shapes/new-shape.xml.vquor" "$work/b.vquor"
[ "$(stat -c %s "$work/b.vquor")" -eq 4927 ] || fail "xml -> binary size"
"$tool" convert "$work/b.vquor" "$work/c.xml" --form xml
cmp "$work/c.xml" "$data/shapes/new-shape.xml.vquor" || fail "xml -> binary -> xml"

# The compact form reads back, and its reader is used for input too.
"$tool" make "$work/m.vquor" --name "Em" --frets 022000
"$tool" convert "$work/m.vquor" "$work/m.xml2" --form xml2
grep -q '<CLASS_TABLE_XML2>' "$work/m.xml2" || fail "xml2 form"
"$tool" convert "$work/m.xml2" "$work/m2.vquor" --form xml
cmp "$work/m.vquor" "$work/m2.vquor" || fail "xml -> xml2 -> xml"

for form in html text; do
    "$tool" convert "$work/m.vquor" "$work/m.$form" --form "$form"
    grep -q 'Em' "$work/m.$form" || fail "$form export lacks the chord name"
done

# A code page other than UTF-8 converts on the way in and out.
"$tool" make "$work/cp.vquor" --charset 1252 --name $'Dur \xc3\xa4'
grep -q $'<CLASS_TABLE_COLUMN>Dur \xe4</CLASS_TABLE_COLUMN>' "$work/cp.vquor" || fail "make --charset 1252"
"$tool" convert "$work/cp.vquor" "$work/cp.bin" --form binary --charset 1252
"$tool" convert "$work/cp.bin" "$work/cp.xml" --form xml
grep -q $'Dur \xe4<' "$work/cp.xml" || fail "charset 1252 through binary, read as UTF-8 bytes"
"$tool" show "$work/cp.bin" --charset 1252 --json | python3 -c '
import json, sys
d = json.loads(sys.stdin.buffer.read())
sys.exit(0 if d["name"] == "Dur \u00e4" and d["file_charset"] == 1252 else "charset 1252 show: %r" % d)'
echo "ok"

#!/usr/bin/env bash
# quorvel-tool diagram: chord files drawn as SVG and PNG; options, exit codes, files kept whole.
set -uo pipefail
export LC_ALL=C
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

expect() { # code command...
    local code=$1; shift
    "$tool" "$@" > "$work/stdout" 2> "$work/stderr"
    local got=$?
    if [ "$got" -ne "$code" ]; then
        fail "quorvel-tool $* exited $got, expected $code: $(cat "$work/stderr")"
    elif [ "$code" -ne 0 ] && [ "$(wc -l < "$work/stderr")" -ne 1 ]; then
        fail "quorvel-tool $* should give one line on stderr: $(cat "$work/stderr")"
    elif [ "$code" -eq 0 ] && [ -s "$work/stderr" ]; then
        fail "quorvel-tool $* wrote to stderr: $(cat "$work/stderr")"
    fi
}

# Checks an SVG file with a Python expression over its parsed root `r` (namespace stripped) and
# the list `c` of the class attributes of all its elements.
check_svg() { # file expression
    python3 - "$1" "$2" <<'PY' || failed=1
import sys, xml.etree.ElementTree as ET
path, expr = sys.argv[1], sys.argv[2]
r = ET.parse(path).getroot()
for e in r.iter():
    e.tag = e.tag.split('}')[-1]
c = [e.get('class') for e in r.iter() if e.get('class')]
texts = lambda cls: [e.text for e in r.iter() if e.get('class') == cls]
if not eval(expr):
    sys.exit("SVG check failed for %s: %s" % (path, expr))
PY
}

# PNG width and height from its header.
png_size() {
    python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n", "not a PNG"; print(*struct.unpack(">II", d[16:24]))' "$1"
}

"$tool" make "$work/c.vquor" --frets x32010 --fingers x,3,2,0,1,0 --name C --base C || exit 1
"$tool" make "$work/barre.vquor" --frets 577655 --fingers 134211 --name ' (E shape)' --base A --moveable || exit 1
"$tool" make "$work/scale.vquor" --scale --name 'A minor pentatonic' --base A \
    --mark 0,5,1 --mark 0,8,4 --mark 1,5,1 --mark 1,8,4 --mark 2,5,1 --mark 2,7,3 \
    --mark 3,5,1 --mark 3,7,3 --mark 4,5,1 --mark 4,7,3 --mark 5,5,1 --mark 5,8,4 || exit 1

# SVG: a well-formed document with a viewBox and a title; the same bytes every time.
expect 0 diagram "$work/c.vquor" "$work/c.svg"
check_svg "$work/c.svg" "r.tag == 'svg' and r.get('version') == '1.1' and r.get('viewBox').startswith('0 0 ') and r.find('title').text == 'C' and c.count('dot') == 3 and c.count('open') == 2 and c.count('nut') == 1"
"$tool" diagram "$work/c.vquor" "$work/c2.svg" && cmp -s "$work/c.svg" "$work/c2.svg" || fail "two runs differ"
"$tool" diagram "$work/c.vquor" - | cmp -s - "$work/c.svg" || fail "OUT - does not write the same SVG to stdout"

# --base moves a moveable shape, --labels and --left-handed reach the drawing, --size the width.
expect 0 diagram "$work/barre.vquor" "$work/barre.svg" --base C --labels notes --left-handed --size 300
check_svg "$work/barre.svg" "r.find('title').text == 'C (E shape)' and texts('fret-number') == ['8'] and c.count('barre') == 1 and r.get('width') == '300' and texts('string-label') == ['C', 'G', 'E', 'C', 'G', 'C']"
python3 - "$work/barre.svg" <<'PY' || failed=1
import sys, xml.etree.ElementTree as ET
r = ET.parse(sys.argv[1]).getroot()
strings = [float(e.get('x1')) for e in r.iter() if e.get('class') == 'string']
sys.exit(0 if strings[5] > strings[0] else "left-handed diagram does not have the low E string on the right")
PY
expect 0 diagram "$work/scale.vquor" "$work/scale.svg" --labels intervals
check_svg "$work/scale.svg" "c.count('dot root') == 3 and c.count('dot') == 9 and texts('fret-number') == ['5', '6', '7', '8'] and sorted(set(texts('label'))) == ['4', '5', 'R', 'b3', 'b7']"

if [ "${QUORVEL_HAVE_RENDER:-1}" = 1 ]; then
    # PNG: 400 pixels wide unless --size says otherwise, proportions kept.
    expect 0 diagram "$work/c.vquor" "$work/c.png"
    read -r w h < <(png_size "$work/c.png")
    [ "$w" -eq 400 ] && [ "$h" -gt 400 ] || fail "default PNG is ${w}x${h}"
    expect 0 diagram "$work/scale.vquor" "$work/scale.PNG" --size 150
    read -r w h < <(png_size "$work/scale.PNG")
    [ "$w" -eq 150 ] && [ "$h" -lt 150 ] || fail "PNG of --size 150 is ${w}x${h}"
else
    # A tool built without Qt draws SVG only and says so.
    expect 2 diagram "$work/c.vquor" "$work/c.png"
fi

# Errors: usage 2, unreadable input 1; neither touches an existing OUT.
printf 'old' > "$work/old.svg"
printf 'no chord file' > "$work/junk.vquor"
expect 2 diagram "$work/c.vquor"
expect 2 diagram "$work/c.vquor" "$work/old.svg" --labels frets
expect 2 diagram "$work/c.vquor" "$work/old.svg" --size 0
expect 2 diagram "$work/c.vquor" "$work/old.svg" --size 20000
expect 2 diagram "$work/c.vquor" "$work/old.svg" --base H
expect 1 diagram "$work/junk.vquor" "$work/old.svg"
expect 1 diagram "$work/missing.vquor" "$work/old.svg"
expect 1 diagram "$work/c.vquor" "$work/no/such/folder/c.svg"
[ "$(cat "$work/old.svg")" = old ] || fail "a failed command changed the old file"
[ ! -e "$work/old.png" ] || fail "a failed command wrote a PNG"

# A write that fails part way (a file-size limit stands in for a full disk) leaves the old file.
(ulimit -f 1; trap '' XFSZ; exec "$tool" diagram "$work/scale.vquor" "$work/old.svg") 2>/dev/null
[ $? -eq 1 ] || fail "a short write did not exit 1"
[ "$(cat "$work/old.svg")" = old ] || fail "a short write changed the old file"

exit $failed

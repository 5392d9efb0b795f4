#!/usr/bin/env bash
# The shape commands' exit codes: 2 for usage errors, 1 for files that cannot be read or written.
set -uo pipefail
export LC_ALL=C
tool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

expect() { # code command...
    local code=$1; shift
    "$tool" "$@" > "$work/stdout" 2> "$work/stderr"
    local got=$?
    if [ "$got" -ne "$code" ]; then
        echo "FAIL: quorvel-tool $* exited $got, expected $code" >&2; failed=1
    elif [ "$code" -ne 0 ] && [ "$(wc -l < "$work/stderr")" -ne 1 ]; then
        echo "FAIL: quorvel-tool $* should give one line on stderr:" >&2; cat "$work/stderr" >&2; failed=1
    fi
}

# Every command answers --help with its own usage, wherever the option stands.
for command in $("$tool" --help | sed -n 's/^  \([a-z]*\) .*/\1/p'); do
    for form in "$command --help" "$command -h" "$command x.vquor --help"; do
        # shellcheck disable=SC2086
        if ! out=$("$tool" $form 2>&1) || ! grep -q "^usage: quorvel-tool $command" <<<"$out"; then
            echo "FAIL: quorvel-tool $form: $out" >&2; failed=1
        fi
    done
done

printf 'no chord file here' > "$work/junk.vquor"
"$tool" make "$work/ok.vquor" || exit 1

expect 0 show "$work/ok.vquor"
expect 1 show "$work/missing.vquor"
expect 1 show "$work/junk.vquor"
expect 1 show "$work"
expect 1 copy "$work/junk.vquor" --layout tab
expect 1 make "$work/no/such/folder/x.vquor"
expect 1 convert "$work/junk.vquor" "$work/out.xml" --form xml
expect 1 convert "$work/ok.vquor" "$work/no/such/folder/out.xml" --form xml
expect 1 list "$work/no/such/folder"
expect 1 list "$work/ok.vquor"

# A named pipe in place of a chord file is refused at once instead of waiting for a writer.
mkfifo "$work/pipe.vquor"
for command in "show $work/pipe.vquor" "copy $work/pipe.vquor --layout tab" \
               "convert $work/pipe.vquor $work/out.xml --form xml"; do
    # shellcheck disable=SC2086
    timeout 20 "$tool" $command > /dev/null 2>&1
    code=$?
    [ "$code" -eq 1 ] || { echo "FAIL: quorvel-tool $command exited $code, expected 1 at once" >&2; failed=1; }
done
# Nor is a pipe the output of a conversion.
timeout 20 "$tool" convert "$work/ok.vquor" "$work/pipe.vquor" --form xml > /dev/null 2>&1
code=$?
[ "$code" -eq 1 ] || { echo "FAIL: convert to a pipe exited $code, expected 1" >&2; failed=1; }
[ -p "$work/pipe.vquor" ] || { echo "FAIL: the pipe was replaced" >&2; failed=1; }

expect 2 show
expect 2 show "$work/ok.vquor" extra
expect 2 show "$work/ok.vquor" --bogus
expect 2 show "$work/ok.vquor" --base Hb
expect 2 show "$work/ok.vquor" --base ""
expect 2 show "$work/ok.vquor" --charset 1234
expect 2 show "$work/ok.vquor" --charset utf8
expect 2 copy "$work/ok.vquor"
expect 2 copy "$work/ok.vquor" --layout diagonal
expect 2 make
expect 2 make "$work/x.vquor" --form html
expect 2 make "$work/x.vquor" --frets x3201
expect 2 make "$work/x.vquor" --frets x,3,2,0,1,25
expect 2 make "$work/x.vquor" --frets x32010 --fingers 1,2
expect 2 make "$work/x.vquor" --frets x32010 --fingers x,3,2,,1,0
expect 2 make "$work/x.vquor" --fingers x32010
expect 2 make "$work/x.vquor" --tuning E,A,D,G,B
expect 2 make "$work/x.vquor" --tuning E,A,D,G,B,Hb
expect 2 make "$work/x.vquor" --tuning drop-z
expect 2 make "$work/x.vquor" --instrument sitar
expect 2 make "$work/x.vquor" --instrument ukulele --tuning E,A,D,G,B,E
expect 2 make "$work/x.vquor" --instrument ukulele --frets x32010
expect 2 make "$work/x.vquor" --instrument ukulele --mark 4,0,1
expect 2 make "$work/x.vquor" --mark 6,0,1
expect 2 make "$work/x.vquor" --mark 0,1
expect 2 make "$work/x.vquor" --difficulty 3
expect 2 make "$work/x.vquor" --tab -1
expect 2 convert "$work/ok.vquor" "$work/out.xml"
expect 2 convert "$work/ok.vquor" "$work/out.xml" --form pdf
[ ! -e "$work/x.vquor" ] || { echo "FAIL: a usage error wrote a file" >&2; failed=1; }

# A file neither reader accepts still gives the whole JSON object, with "form": null.
"$tool" show "$work/junk.vquor" --json > "$work/null.json" 2>/dev/null
[ $? -eq 1 ] || { echo "FAIL: show --json of a junk file should exit 1" >&2; failed=1; }
python3 -c '
import json, sys
d = json.loads(open(sys.argv[1], "rb").read())
sys.exit(0 if d["form"] is None and len(d) == 19 and d["marks"] == [] else "bad JSON for a junk file: %r" % d)' "$work/null.json" || failed=1

# A ukulele file whose instrument cell is emptied has four string rows that no instrument it names
# explains: refused with the reason, never read as a guitar.
"$tool" make "$work/uke.vquor" --instrument ukulele --frets 0003
"$tool" show "$work/uke.vquor" --json | python3 -c 'import json,sys; d=json.load(sys.stdin); sys.exit(0 if d["instrument"] == "ukulele" and d["tuning_midi"] == [67, 60, 64, 69] else d)' || failed=1
sed 's/>ukulele</></' "$work/uke.vquor" > "$work/uke-bare.vquor"
if msg=$("$tool" show "$work/uke-bare.vquor" 2>&1); then
    echo "FAIL: a file of four string rows without its instrument was read" >&2; failed=1
fi
grep -q "string rows" <<<"$msg" || { echo "FAIL: no reason given: $msg" >&2; failed=1; }
sed 's/>ukulele</>sitar</' "$work/uke.vquor" > "$work/uke-sitar.vquor"
msg=$("$tool" name "$work/uke-sitar.vquor" 2>&1) && { echo "FAIL: an unknown instrument was read" >&2; failed=1; }
grep -q "instrument this program does not know" <<<"$msg" || { echo "FAIL: no reason given: $msg" >&2; failed=1; }
# A file keeps its own instrument: --instrument must name it.
expect 2 name "$work/uke.vquor" --instrument guitar

# A failed conversion leaves an existing output file as it was.
cp "$work/ok.vquor" "$work/keep.vquor"
"$tool" convert "$work/junk.vquor" "$work/keep.vquor" --form binary 2>/dev/null
cmp -s "$work/ok.vquor" "$work/keep.vquor" || { echo "FAIL: failed convert touched its output" >&2; failed=1; }

[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"

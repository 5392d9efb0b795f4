#!/usr/bin/env bash
# quorvel-tool sheet: a folder's chord list as a PDF of diagrams; filters, page sizes, errors.
set -uo pipefail
export LC_ALL=C
tool=$1
chords=$(cd "$(dirname "$tool")" && pwd)/Chords
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
[ -d "$chords" ] || { echo "FAIL: $chords is missing (build the target quorvel-chords)" >&2; exit 1; }

# Pages, page size (points) and title of a PDF.
pdf_info() {
    python3 - "$1" <<'PY'
import re, sys
d = open(sys.argv[1], 'rb').read()
assert d.startswith(b'%PDF-') and d.rstrip().endswith(b'%%EOF'), 'not a whole PDF'
pages = len(re.findall(rb'/Type /Page\b(?!s)', d))
box = re.search(rb'/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]', d)
print(pages, round(float(box.group(1))), round(float(box.group(2))))
PY
}

# The chords at C on A4: one diagram per listed entry, five to a row.
"$tool" sheet "$chords" "$work/c.pdf" --base C --type 0 || fail "sheet at C failed"
read -r pages w h < <(pdf_info "$work/c.pdf")
[ "$w" -eq 595 ] && [ "$h" -eq 842 ] || fail "A4 page is ${w}x${h}"
count=$("$tool" list "$chords" --base C --type 0 | wc -l)
[ "$pages" -ge 1 ] && [ "$pages" -le $(( (count + 14) / 15 )) ] || fail "$count chords on $pages pages"

# The diagrams' texts are text, not outlines: every chord name can be found and copied, and each
# font is embedded once for the whole sheet, not once per diagram.
if command -v pdftotext >/dev/null 2>&1; then
    text=$(pdftotext "$work/c.pdf" -) || fail "pdftotext could not read the sheet"
    while IFS=$'\t' read -r name _; do
        grep -qxF -- "$name" <<<"$text" || fail "the sheet's text lacks the chord name '$name'"
    done < <("$tool" list "$chords" --base C --type 0)
    fonts=$(pdffonts "$work/c.pdf" | tail -n +3 | wc -l)
    [ "$fonts" -ge 1 ] && [ "$fonts" -le 4 ] || fail "the sheet embeds $fonts fonts"
else
    fail "pdftotext is missing (scripts/install-deps installs poppler-utils)"
fi

# Letter, and the easy chords of every base note: several pages.
"$tool" sheet "$chords/" "$work/all.pdf" --page letter --type 0 --difficulty 0 || fail "sheet of the easy chords failed"
read -r pages w h < <(pdf_info "$work/all.pdf")
[ "$w" -eq 612 ] && [ "$h" -eq 792 ] || fail "Letter page is ${w}x${h}"
listed=$("$tool" list "$chords" --type 0 --difficulty 0 | wc -l)
[ "$pages" -gt 1 ] && [ "$pages" -lt "$listed" ] || fail "$listed chords on $pages pages"

# A filter that matches nothing still gives a sheet, with its title only.
"$tool" sheet "$chords" "$work/none.pdf" --filter 'no such chord' || fail "empty sheet failed"
read -r pages w h < <(pdf_info "$work/none.pdf")
[ "$pages" -eq 1 ] || fail "empty sheet has $pages pages"

# Errors: usage 2, an OUT that cannot be written 1, and the old file stays as it was.
printf 'old' > "$work/old.pdf"
for args in "--page a5" "--base H" "--labels frets" "--bogus"; do
    # shellcheck disable=SC2086
    "$tool" sheet "$chords" "$work/old.pdf" $args 2>/dev/null
    [ $? -eq 2 ] || fail "sheet $args did not exit 2"
done
"$tool" sheet "$chords" 2>/dev/null; [ $? -eq 2 ] || fail "sheet without OUT did not exit 2"
"$tool" sheet "$chords" "$work/no/such/folder/x.pdf" --base C 2>/dev/null; [ $? -eq 1 ] || fail "unwritable OUT did not exit 1"
(ulimit -f 8; trap '' XFSZ; exec "$tool" sheet "$chords" "$work/old.pdf" --base C) 2>/dev/null
[ $? -eq 1 ] || fail "a short write did not exit 1"
[ "$(cat "$work/old.pdf")" = old ] || fail "a failed sheet changed the old file"

exit $failed

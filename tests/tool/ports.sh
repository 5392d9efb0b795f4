#!/usr/bin/env bash
# quorvel-tool ports lists the built-in synthesizer as port 0, also without any sound hardware.
set -euo pipefail
tool=$1

err=$(mktemp)
trap 'rm -f "$err"' EXIT
out=$("$tool" ports 2>"$err") || { echo "ports failed"; cat "$err"; exit 1; }
first=$(printf '%s\n' "$out" | head -n 1)
case "$first" in
  "0  Built-in synthesizer"*) ;;
  *) echo "unexpected first port line: '$first'"; exit 1 ;;
esac
[ ! -s "$err" ] || { echo "ports printed to stderr:"; cat "$err"; exit 1; }

# Numbers count up from 0 without gaps.
n=0
while IFS= read -r line; do
  case "$line" in
    "$n  "*) n=$((n + 1)) ;;
    *) echo "line out of order: '$line'"; exit 1 ;;
  esac
done <<< "$out"

set +e
"$tool" ports extra >/dev/null 2>&1
[ $? -eq 2 ] || { echo "an extra argument must be a usage error"; exit 1; }
echo ok

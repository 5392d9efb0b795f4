# Shared by the checks of the installed tree: the prefix, the failure message, a scratch folder.
set -euo pipefail
prefix=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
share=$prefix/share

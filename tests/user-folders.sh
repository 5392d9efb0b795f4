#!/usr/bin/env bash
# The program's folders of the person running the tests (settings, own chords, cache), recorded
# before the suite and compared after it: no test may write them.
#
#   user-folders.sh record FILE | compare FILE
set -euo pipefail
mode=$1 record=$2
folders=("${XDG_CONFIG_HOME:-$HOME/.config}/Vantory" "${XDG_DATA_HOME:-$HOME/.local/share}/Vantory"
         "${XDG_CACHE_HOME:-$HOME/.cache}/Vantory")
state() {
    for folder in "${folders[@]}"; do
        if [ -e "$folder" ]; then
            find "$folder" -printf '%p %s %T@\n' | LC_ALL=C sort
        else
            echo "$folder absent"
        fi
    done
}
case $mode in
record) state > "$record" ;;
compare)
    if ! diff <(cat "$record") <(state); then
        echo "the tests changed the folders above of the user running them" >&2
        exit 1
    fi
    ;;
*) echo "usage: $0 record|compare FILE" >&2; exit 2 ;;
esac

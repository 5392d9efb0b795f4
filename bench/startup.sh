#!/usr/bin/env bash
# Start-up of the desktop program against a bare Qt dialog with as many widgets, both measured in
# one run on one private Xvfb display: from exec until the first window is mapped and its event
# loop has answered a key (bench/startup/startup_watch.cpp), and the peak memory on the way.
#
#   bench/startup.sh BUILD_DIR        STARTUP_RUNS=N (default 21) runs of each program
#                                     STARTUP_WIDGETS=N overrides the counted widgets
#                                     STARTUP_PLAY_RUNS=N (default 5) runs that go on to one Play
#
# The window answers before its chord list is there and before the synthesizer has started, so
# the same programs also run as a user's first minute would: until the chord list is shown (the
# window logs it) and through one Play (Ctrl+P), with the peak memory of that whole run.
#
# Goals: start-up median at most 1.5 times the dialog's, peak memory at most twice; with a large
# chord folder (STARTUP_CHORDS=N files, default 10000) and a valid index of it, at most 1.2 times
# the dialog's; the large folder's list at most 40 MB of peak memory above the same program with
# an empty chord folder. A benchmark reports; it always exits 0.
set -uo pipefail

build=${1:-build}
runs=${STARTUP_RUNS:-21}
watch="$build/bench/startup-watch"
baseline="$build/bench/startup-baseline"
counter="$build/bench/startup-count"
program="$build/quorvel"

skip() {
    echo "startup: skipped ($1)"
    exit 0
}

[ -x "$watch" ] || skip "$watch not built; it needs libx11-dev and libxtst-dev"
[ -x "$baseline" ] || skip "$baseline not built; it needs Qt 6 Widgets"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb not installed"

# The dialog gets as many widgets as the real window has, counted the same way
# (findChildren<QWidget*>()); until the window can be counted, the controls of its layout.
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The counter starts the window, so it gets a home of its own: the user's settings must neither
# change the count nor be touched.
widgets=${STARTUP_WIDGETS:-}
if [ -z "$widgets" ] && [ -x "$counter" ]; then
    mkdir -p "$work/count-home/.config"
    widgets=$(HOME="$work/count-home" XDG_CONFIG_HOME="$work/count-home/.config" QT_QPA_PLATFORM=offscreen \
        "$counter" 2>/dev/null | tail -n 1)
fi
case "$widgets" in
    '' | *[!0-9]*) widgets=225 ;;
esac

# Xvfb picks a free display itself and writes its number once it accepts clients; -noreset keeps
# it from resetting between two programs, which would refuse the next connection.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r display_number <"$work/display"
[ -n "$display_number" ] || skip "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$display_number"
# The programs must use this display, whatever the caller's environment prefers.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

names=(baseline)
commands_baseline=("$baseline" "$widgets")
commands_quorvel=("$program")
# startup-watch's own options per program; every run gets a fresh home (and so no caches) unless
# a cache folder is named.
options_baseline=()
options_quorvel=()
if [ -x "$program" ]; then
    names+=(quorvel)
else
    echo "startup: $program not built; measuring the baseline only"
fi

# The same program in a program folder of its own whose Chords/ holds many files: if the folder
# scan held the window back, this start-up would grow with the folder. It runs three ways: with an
# empty Chords/ (the memory the list adds is measured against it), with the large folder and no
# index (every start reads every file), and with the large folder and the index an earlier run
# left in the cache folder.
chords=${STARTUP_CHORDS:-10000}
if [ -x "$program" ] && [ -d "$build/Chords" ] && [ "$chords" -gt 0 ] && command -v python3 >/dev/null 2>&1; then
    large="$work/program"
    mkdir -p "$large/Chords"
    cp "$program" "$build"/Quorvel_* "$large"/
    python3 - "$build/Chords" "$large/Chords" "$chords" <<'EOF_PY'
import os, shutil, sys
source, target, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
files = sorted(f for f in os.listdir(source) if f.endswith(".vquor"))
for i in range(count if files else 0):
    name = files[i % len(files)]
    shutil.copyfile(os.path.join(source, name), os.path.join(target, f"{i // len(files):03d} {name}"))
EOF_PY
    empty="$work/empty-program"
    mkdir -p "$empty/Chords"
    cp "$program" "$build"/Quorvel_* "$empty"/
    names+=(empty large indexed)
    commands_empty=("$empty/quorvel")
    options_empty=()
    commands_large=("$large/quorvel")
    options_large=()
    commands_indexed=("$large/quorvel")
    mkdir -p "$work/cache"
    options_indexed=(--cache "$work/cache")
    # The index keeps only files that had settled when they were read (their change time cannot
    # be set back), so the copies must age a little before the run that writes it.
    sleep 2.5
    entries=$([ -x "$build/quorvel-tool" ] && "$build/quorvel-tool" list "$large/Chords" --no-index | wc -l)
fi

# measure NAME: one run; appends "elapsed mapped peak_kb cpu" to $work/NAME.
measure() {
    local name=$1 line
    local -n command="commands_$name"
    local -n options="options_$name"
    if line=$("$watch" --timeout 60 "${options[@]}" -- "${command[@]}"); then
        line=${line//elapsed_ms=/}
        line=${line//mapped_ms=/}
        line=${line//peak_kb=/}
        line=${line//cpu_ms=/}
        line=${line//list_ms=/}
        echo "$line" >>"$work/$name"
    else
        echo "startup: a run of $name failed" >&2
    fi
}

# One run each first, unmeasured, so that the page cache holds both programs and their libraries.
warm_up() {
    local -n command="commands_$1"
    local -n options="options_$1"
    "$watch" --timeout 60 "${options[@]}" -- "${command[@]}" >/dev/null 2>&1
}
for name in "${names[@]}"; do warm_up "$name"; done

# Alternate the programs, and which one goes first, so that a busy moment of this shared machine
# weighs on both alike.
for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
        for name in "${names[@]}"; do measure "$name"; done
    else
        for ((k = ${#names[@]} - 1; k >= 0; k--)); do measure "${names[k]}"; done
    fi
done

# The runs with the chord list and one Play, alternating in the same way.
play_runs=${STARTUP_PLAY_RUNS:-5}
play_names=()
for name in "${names[@]}"; do
    [ "$name" = baseline ] && continue
    play_names+=("$name")
done
measure_play() {
    local name=$1 line
    local -n command="commands_$name"
    local -n options="options_$name"
    if line=$("$watch" --timeout 60 --play "${options[@]}" -- "${command[@]}"); then
        line=${line//elapsed_ms=/}
        line=${line//mapped_ms=/}
        line=${line//peak_kb=/}
        line=${line//cpu_ms=/}
        line=${line//list_ms=/}
        echo "$line" >>"$work/$name.play"
    else
        echo "startup: a run of $name with Play failed" >&2
    fi
}
for ((i = 0; i < play_runs; i++)); do
    if ((i % 2 == 0)); then
        for name in "${play_names[@]}"; do measure_play "$name"; done
    else
        for ((k = ${#play_names[@]} - 1; k >= 0; k--)); do measure_play "${play_names[k]}"; done
    fi
done

# median NAME COLUMN
median() {
    [ -s "$work/$1" ] || return
    awk -v c="$2" '{ print $c }' "$work/$1" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "start-up until the window answers a key (Xvfb $DISPLAY, $runs runs each, medians;" \
    "ratios to the dialog, goals: start-up <= 1.5, peak memory <= 2)"
printf '  %-34s %10s %10s %10s %10s %8s %8s\n' "" "answer ms" "mapped ms" "CPU ms" "peak MB" "ratio" "memory"
for name in "${names[@]}"; do
    label=$name
    [ "$name" = baseline ] && label="bare Qt dialog, $widgets widgets"
    [ "$name" = quorvel ] && label="quorvel, no settings"
    [ "$name" = empty ] && label="quorvel, empty Chords/"
    [ "$name" = large ] && label="quorvel, $chords files, no index"
    [ "$name" = indexed ] && label="quorvel, $chords files, index"
    if [ ! -s "$work/$name" ]; then
        printf '  %-34s %10s\n' "$label" "no run succeeded"
        continue
    fi
    ratio=- memory=-
    if [ -s "$work/baseline" ]; then
        ratio=$(awk -v a="$(median "$name" 1)" -v b="$(median baseline 1)" 'BEGIN { printf "%.2f", a / b }')
        memory=$(awk -v a="$(median "$name" 3)" -v b="$(median baseline 3)" 'BEGIN { printf "%.2f", a / b }')
    fi
    printf '  %-34s %10.1f %10.1f %10.1f %10.1f %8s %8s\n' "$label" "$(median "$name" 1)" "$(median "$name" 2)" \
        "$(median "$name" 4)" "$(awk -v k="$(median "$name" 3)" 'BEGIN { print k / 1024 }')" "$ratio" "$memory"
done
if [ -s "$work/empty.play" ] && [ -s "$work/large.play" ]; then
    echo "  the list of $chords files (${entries:-?} entries for All) adds" \
        "$(awk -v a="$(median large.play 3)" -v b="$(median empty.play 3)" 'BEGIN { printf "%.1f", (a - b) / 1024 }') MB" \
        "of peak memory over a run with the list and one Play (goal <= 40 MB)"
fi
if ((${#play_names[@]} > 0)); then
    echo "until the chord list is shown, then one Play ($play_runs runs each, medians; the CPU and peak memory of the whole run)"
    printf '  %-34s %10s %10s %10s %10s\n' "" "answer ms" "list ms" "CPU ms" "peak MB"
    for name in "${play_names[@]}"; do
        label=$name
        [ "$name" = quorvel ] && label="quorvel, no settings"
        [ "$name" = empty ] && label="quorvel, empty Chords/"
        [ "$name" = large ] && label="quorvel, $chords files, no index"
        [ "$name" = indexed ] && label="quorvel, $chords files, index"
        if [ ! -s "$work/$name.play" ]; then
            printf '  %-34s %10s\n' "$label" "no run succeeded"
            continue
        fi
        printf '  %-34s %10.1f %10.1f %10.1f %10.1f\n' "$label" "$(median "$name.play" 1)" "$(median "$name.play" 5)" \
            "$(median "$name.play" 4)" "$(awk -v k="$(median "$name.play" 3)" 'BEGIN { print k / 1024 }')"
    done
fi
exit 0

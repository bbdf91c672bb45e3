#!/bin/bash
# The window's figures, measured by X events in one X server of their own: the editor
# beside the X11 bitmap editor (Debian package x11-apps) and a floor (a 640 x 480 Xlib
# window showing one image), started in turn, RUNS rounds, with the median of each.
# Every build given is measured, so that backends and steps stand side by side.
# Usage: tools/startup_time.sh [RUNS] NAME=path/to/glyphmonger...   (RUNS: 10)
#   An entry may set the environment: "sdl=env GLYPHMONGER_BACKEND=sdl build/glyphmonger".
set -euo pipefail
runs=10
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    runs=$1
    shift
fi
[ $# -gt 0 ] || { echo "usage: startup_time.sh [RUNS] NAME=path/to/glyphmonger..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/../tests/xvfb_session.sh"
command -v bitmap >/dev/null || { echo "needs bitmap: apt-get install x11-apps" >&2; exit 1; }
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -o "$work/window_figures" "$here/window_figures.cpp" -lX11 -lXdamage -lXtst
g++ -std=c++20 -O2 -o "$work/floor" "$here/floor_window.cpp" -lX11
# The editor keeps an unsaved image when it is stopped; here, not in the user's home.
export HOME="$work/home" XDG_STATE_HOME="$work/home/state"
mkdir -p "$HOME"

names=()
commands=()
for entry in "$@"; do
    names+=("${entry%%=*}")
    # The programs start in a folder of their own: a relative path is made whole here.
    command=()
    for word in ${entry#*=}; do
        [[ $word == */* && $word != /* ]] && word="$PWD/$word"
        command+=("$word")
    done
    commands+=("${command[*]}")
done
names+=(bitmap floor)
commands+=(bitmap "$work/floor")
# Where a click paints a cell, and what it alternates with so that each click changes it:
# the editor's WHITE and BLACK swatches, bitmap's set and clear buttons.
click_options() {
    case "$1" in
        bitmap) echo "--click 155,180 --buttons" ;;
        floor) echo "" ;;
        *) echo "--click 10,10 --pens 345,151,345,183" ;;
    esac
}

start_xvfb 1024x768x24
cd "$work"
# One unmeasured start of each, so that all are read from the page cache alike.
for i in "${!names[@]}"; do
    # shellcheck disable=SC2086
    "$work/window_figures" -- ${commands[$i]} >/dev/null 2>&1
done
for _ in $(seq "$runs"); do
    for i in "${!names[@]}"; do
        # shellcheck disable=SC2046,SC2086
        "$work/window_figures" $(click_options "${names[$i]}") -- ${commands[$i]} \
            >>"$work/$i.figures" 2>/dev/null
    done
done

median() {  # COLUMN FILE: the median of a column, "-" where it has no figures
    awk -v c="$1" '$c != "-" {print $c}' "$2" | sort -n |
        awk '{v[NR] = $1} END {if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
rows=("full frame after exec (ms)" "client CPU to it (ms)" "instructions to it (M)"
    "resident memory (MB)" "CPU while the pointer moves, 200 moves/s (ms/s)"
    "click on a cell to its pixel (ms)")
echo "medians of $runs runs each, programs alternating"
printf '| |'
printf ' %s |' "${names[@]}"
printf '\n|---|'
printf -- '---|%.0s' "${names[@]}"
printf '\n'
for column in 1 2 3 4 5 6; do
    printf '| %s |' "${rows[$((column - 1))]}"
    for i in "${!names[@]}"; do
        printf ' %s |' "$(median "$column" "$work/$i.figures")"
    done
    printf '\n'
done

#!/bin/bash
# Start-up: milliseconds from starting each program until its window is viewable, for
# the editor and the X11 bitmap editor (Debian package x11-apps) in turn, in one X
# server of their own, with the median of each.
# Usage: tools/startup_time.sh path/to/glyphmonger [RUNS]   (RUNS: 10)
set -euo pipefail
binary=$(realpath "${1:?usage: startup_time.sh path/to/glyphmonger [RUNS]}")
runs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/../tests/xvfb_session.sh"
command -v bitmap >/dev/null || { echo "needs bitmap: apt-get install x11-apps" >&2; exit 1; }
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -o "$work/first_map" "$here/first_map.cpp" -lX11

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

start_xvfb 1024x768x24
cd "$work"
# One unmeasured start of each, so that both are read from the page cache alike.
"$work/first_map" "$binary" >/dev/null
"$work/first_map" bitmap >/dev/null
for _ in $(seq "$runs"); do
    "$work/first_map" "$binary" >>"$work/editor.ms"
    "$work/first_map" bitmap >>"$work/bitmap.ms"
done
echo "runs:       $runs each, alternating"
echo "glyphmonger: median $(median <"$work/editor.ms") ms  (all: $(tr '\n' ' ' <"$work/editor.ms"))"
echo "bitmap:      median $(median <"$work/bitmap.ms") ms  (all: $(tr '\n' ' ' <"$work/bitmap.ms"))"

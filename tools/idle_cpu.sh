#!/bin/bash
# Idle cost: CPU time and wake-ups of the editor and of the X11 bitmap editor (Debian
# package x11-apps), both left alone side by side in one X server of their own over
# the same interval.
# Usage: tools/idle_cpu.sh path/to/glyphmonger [SECONDS]   (SECONDS: 60)
set -euo pipefail
binary=$(realpath "${1:?usage: idle_cpu.sh path/to/glyphmonger [SECONDS]}")
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/../tests/xvfb_session.sh"
command -v bitmap >/dev/null || { echo "needs bitmap: apt-get install x11-apps" >&2; exit 1; }
work=$(mktemp -d)
editor=""
bitmap=""
cleanup() {
    [ -n "$editor" ] && kill "$editor" 2>/dev/null || true
    [ -n "$bitmap" ] && kill "$bitmap" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# CPU time in clock ticks, user and system, of all the process's threads.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Times its threads went to sleep and were woken, summed over all of them.
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'; }

start_xvfb 1024x768x24
cd "$work"
"$binary" >/dev/null 2>&1 &
editor=$!
wait_for_window "$editor" >/dev/null || { echo "the editor showed no window" >&2; exit 1; }
bitmap >/dev/null 2>&1 &
bitmap=$!
# bitmap sets no _NET_WM_PID; this X server has no other client with its class.
deadline=$((SECONDS + 10))
until xdotool search --onlyvisible --classname '^bitmap$' >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "bitmap showed no window" >&2; exit 1; }
    sleep 0.05
done
# Both have drawn their first screens and the pointer rests outside both windows.
xdotool mousemove 1020 760
sleep 1

editor_ticks=$(ticks "$editor") editor_wakeups=$(wakeups "$editor")
bitmap_ticks=$(ticks "$bitmap") bitmap_wakeups=$(wakeups "$bitmap")
sleep "$seconds"
editor_ticks=$(($(ticks "$editor") - editor_ticks)) editor_wakeups=$(($(wakeups "$editor") - editor_wakeups))
bitmap_ticks=$(($(ticks "$bitmap") - bitmap_ticks)) bitmap_wakeups=$(($(wakeups "$bitmap") - bitmap_wakeups))

hz=$(getconf CLK_TCK)
report() {  # NAME TICKS WAKEUPS
    awk -v name="$1" -v t="$2" -v w="$3" -v hz="$hz" -v s="$seconds" 'BEGIN {
        printf "%-12s %3d clock ticks = %.2f %% of a core, %d wake-ups\n", name, t, 100 * t / (hz * s), w }'
}
echo "idle for $seconds s (a clock tick is 1/$hz s):"
report glyphmonger "$editor_ticks" "$editor_wakeups"
report bitmap "$bitmap_ticks" "$bitmap_wakeups"

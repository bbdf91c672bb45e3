#!/bin/bash
# The real program left alone in a real X server: its main thread sleeps without
# waking, and whatever comes after the sleep (a click, a key, an expose, SIGTERM) is
# acted on at once.
set -euo pipefail
binary=${1:?usage: window_idle.sh path/to/glyphmonger}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
open_session

pixel() {  # X Y: the window's pixel as RRGGBB
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
wait_for_pixel() {  # X Y COLOUR WHAT
    local deadline=$((SECONDS + 10))
    until [ "$(pixel "$1" "$2")" = "$3" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$4: pixel $1,$2 is $(pixel "$1" "$2"), not $3"
        sleep 0.05
    done
}
# How often the main thread has gone to sleep and been woken since it started.
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/task/$app/status"; }
# expect_sleep WHAT: over one second the main thread wakes at most twice. A wait with
# a frame timer would wake about sixty times.
expect_sleep() {
    local before after
    before=$(wakeups)
    sleep 1
    after=$(wakeups)
    [ $((after - before)) -le 2 ] || fail "$1: the main thread woke $((after - before)) times in 1 s"
}

start_xvfb 1024x768x24
xdotool mousemove 900 700
(cd "$work" && exec "$binary") >"$work/out.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared: $(cat "$work/out.log")"
focus_window "$window"
wait_for_pixel 345 151 FFFFFF "the first screen"

# 1. Idle: no wake-ups. Then a click picks WHITE and one paints cell (1,1).
expect_sleep "idle after start"
xdotool mousemove --window "$window" 344 150 click 1
xdotool mousemove --window "$window" 10 10 click 1
xdotool mousemove 900 700
wait_for_pixel 3 3 FFFFFF "a click after sleeping"

# 2. A key after sleeping: C clears the grid, the default arrow's red cells too.
expect_sleep "idle after painting"
xdotool key c
wait_for_pixel 45 45 55FFFF "a key after sleeping"

# 3. An expose after sleeping: the window is unmapped, its pixels lost, and mapped
#    again; it is redrawn whole.
expect_sleep "idle after a key"
import -window "$window" "$work/before.png"
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
deadline=$((SECONDS + 10))
until import -window "$window" "$work/after.png" &&
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" = 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window was not redrawn after an expose"
    sleep 0.05
done

# 4. SIGTERM after sleeping ends the program at once, with status 0.
expect_sleep "idle after an expose"
kill -TERM "$app"
deadline=$((SECONDS + 5))
while kill -0 "$app" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$app/status" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "SIGTERM did not end a sleeping editor"
    sleep 0.02
done
status=0
wait_for_exit 30 || fail "the editor did not end within 30 s"; status=$exit_status
app=""
[ "$status" = 0 ] || fail "SIGTERM should exit 0, got $status"
echo "window idle: 4 scenarios passed"

#!/bin/bash
# The real program in a real X server: start it, paint with the mouse, try the
# pointer out, quit with Q and stop it with SIGTERM, reading the window's pixels.
set -euo pipefail
binary=${1:?usage: window_e2e.sh path/to/glyphmonger}
work=$(mktemp -d)
display_number=$((90 + RANDOM % 100))
export DISPLAY=:$display_number
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

fail() { echo "FAIL: $*"; exit 1; }

start_app() {
    (cd "$work" && exec "$binary") >"$work/out.log" 2>&1 &
    app=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Glyphmonger$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.05
    done
    [ -n "$window" ] || fail "no window appeared"
    sleep 0.3
    # The window the user sees is the last one of that name to be mapped.
    window=$(xdotool search --onlyvisible --name '^Glyphmonger$' | tail -n1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# Keys go through the X server's test extension to the focused window, as typed.
key() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key "$1"; sleep 0.3; }

# The colour of the window's pixel at screen coordinates x, y (scale 1 here).
pixel() {
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}

move() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.15; }
click() { move "$1" "$2"; xdotool click 1; sleep 0.2; }

# 1. The first screen: UNCHANGED cells, the white swatch, the default arrow's body.
start_app
[ "$(pixel 3 3)" = "55FFFF" ] || fail "cell (1,1) should be light cyan, is $(pixel 3 3)"
[ "$(pixel 345 151)" = "FFFFFF" ] || fail "WHITE swatch"
[ "$(pixel 45 45)" = "FF5555" ] || fail "an INVERTED cell of the default arrow"

# 2. Pick WHITE and paint cell (1,1).
click 344 150
click 10 10
move 200 400
[ "$(pixel 3 3)" = "FFFFFF" ] || fail "painted cell should be white, is $(pixel 3 3)"

# 3. The live pointer: before T the default arrow leaves (599,399) black; after T the
#    painted white pixel of cell (1,1) sits one pixel above-left of the hot spot.
move 600 400
[ "$(pixel 599 399)" = "000000" ] || fail "default pointer at its hot spot's corner"
key t
move 600 401
move 600 400
[ "$(pixel 599 399)" = "FFFFFF" ] || fail "T should show the painted pointer, got $(pixel 599 399)"
key r
move 601 400
move 600 400
[ "$(pixel 599 399)" = "000000" ] || fail "R should restore the default pointer"

# 4. Q quits with status 0.
key q
status=0
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "Q should exit 0, got $status"

# 5. SIGTERM (as closing the window) quits as Q does, also from inside a dialog.
start_app
key s
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "SIGTERM should exit 0, got $status"
[ -z "$(ls -A "$work" | grep -v -e '\.log$' -e '\.png$' || true)" ] || fail "nothing may be written"

# 6. No display: one clear line and status 1.
status=0
DISPLAY= "$binary" 2>"$work/err.log" || status=$?
[ "$status" = 1 ] || fail "without a display the status should be 1, got $status"
grep -q "no display" "$work/err.log" || fail "without a display: $(cat "$work/err.log")"

echo "window end-to-end: 6 scenarios passed"

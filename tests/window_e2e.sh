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

# 7. The added keys: H and a click set the hot spot (its grey mark appears and T points
#    with it), Ctrl+Z takes it back, F1 shows its panel and any key returns. The
#    default arrow's WHITE pixel at image offset 2,1 shows where the hot spot is: over
#    the black credits panel, with the pointer at 600,400 and the hot spot at 7,3 it is
#    at 595,398; at 1,1 it is at 601,400.
start_app
key h
click 150 70
[ "$(pixel 149 69)" = "AAAAAA" ] || fail "H: the hot-spot mark in cell (8,4), got $(pixel 149 69)"
[ "$(pixel 145 65)" = "55FFFF" ] || fail "H: the cell keeps its colour, got $(pixel 145 65)"
key t
move 600 401
move 600 400
[ "$(pixel 595 398)" = "FFFFFF" ] || fail "T should point with hot spot 7,3, got $(pixel 595 398)"
key ctrl+z
[ "$(pixel 149 69)" = "55FFFF" ] || fail "Ctrl+Z should take the mark away, got $(pixel 149 69)"
key t
move 600 401
move 600 400
[ "$(pixel 601 400)" = "FFFFFF" ] || fail "after Ctrl+Z, T should point with 1,1"
key F1
[ "$(pixel 102 102)" = "FFFFFF" ] || fail "F1: the panel's white frame, got $(pixel 102 102)"
[ "$(pixel 110 110)" = "000000" ] || fail "F1: the panel's black inside, got $(pixel 110 110)"
key space
[ "$(pixel 102 102)" = "FF5555" ] || fail "after F1 a key should bring the grid back"
key q
status=0
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "Q after the added keys should exit 0, got $status"

echo "window end-to-end: 7 scenarios passed"

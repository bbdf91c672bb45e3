#!/bin/bash
# The window's size and picture in a real X server without a window manager: the
# first size on two desktops, Alt+Enter there and back and in a burst, and a resize,
# each judged by every pixel of the window.
set -euo pipefail
binary=${1:?usage: window_fullscreen.sh path/to/glyphmonger}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
open_session

# start_app CENTRE_X CENTRE_Y: the pointer rests at the desktop's centre, which every
# layout below maps to the same screen point, so the drawn pointer never differs.
start_app() {
    xdotool mousemove "$1" "$2"
    (cd "$work" && exec "$binary") >"$work/out.log" 2>&1 &
    app=$!
    window=$(wait_for_window "$app") || fail "no window appeared: $(cat "$work/out.log")"
    focus_window "$window"
}

# The expected window: black, with the screen's picture scaled and placed.
expected() {  # WIDTH HEIGHT SCALE OFFSET_X OFFSET_Y
    convert -size "$1x$2" xc:black \( "$work/screen.png" -sample "$(($3 * 100))%" \) \
        -geometry "+$4+$5" -composite "$work/expected.png"
}

# shows GEOMETRY SCALE OFFSET_X OFFSET_Y WHAT: waits until the window has that place and
# size and every pixel of it is the screen laid out so.
shows() {
    local size=${1%%+*}
    wait_for_geometry "$window" "$1" || fail "$5: window is $(window_geometry "$window"), not $1"
    expected "${size%x*}" "${size#*x}" "$2" "$3" "$4"
    local deadline=$((SECONDS + 10)) differ
    while true; do
        import -window "$window" "$work/shot.png"
        differ=$(compare -metric AE "$work/shot.png" "$work/expected.png" null: 2>&1 || true)
        [ "$differ" = 0 ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "$5: $differ pixels differ from scale $2 at $3,$4"
        sleep 0.05
    done
}

toggle() {  # COUNT
    focus_window "$window"
    local presses=()
    for _ in $(seq "$1"); do presses+=(alt+Return); done
    # Presses closer than 2 ms apart would read as auto-repeat, which never toggles.
    xdotool key --delay 5 "${presses[@]}"
}

# 1. On 1024 x 768 only the screen's own size fits: the first window has it, centred.
#    Its picture, once drawn, is the reference for everything after.
start_xvfb 1024x768x24
start_app 512 384
wait_for_geometry "$window" 640x480+192+144 || fail "first window on 1024 x 768: $(window_geometry "$window")"
# The reference is taken once the screen is drawn (the WHITE swatch is white) and two
# pictures in a row are the same, so that a loaded machine cannot hand over one drawn
# half-way (the pointer is shown only after the screen).
deadline=$((SECONDS + 10))
: >"$work/previous.png"
until import -window "$window" "$work/screen.png" &&
    [ "$(convert "$work/screen.png" -format '%[hex:p{345,151}]' info: | cut -c1-6)" = FFFFFF ] &&
    [ "$(compare -metric AE "$work/screen.png" "$work/previous.png" null: 2>&1 || true)" = 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the editor screen was not drawn"
    cp "$work/screen.png" "$work/previous.png" 2>/dev/null || true
    sleep 0.05
done

# 2. Alt+Enter covers the desktop with the picture centred; again, and the window and
#    its picture are as before.
toggle 1
shows 1024x768+0+0 1 192 144 "fullscreen"
toggle 1
shows 640x480+192+144 1 0 0 "back from fullscreen"

# 3. A burst of 41 presses ends fullscreen as one press does, and one more returns.
toggle 41
shows 1024x768+0+0 1 192 144 "after a burst of 41"
toggle 1
shows 640x480+192+144 1 0 0 "back after the burst"

xdotool key q
status=0
wait_for_exit 30 || fail "the editor did not end within 30 s"; status=$exit_status
app=""
[ "$status" = 0 ] || fail "Q should exit 0, got $status"

# 4. On 1280 x 1024 twice the screen fits, so the first window is 1280 x 960, centred.
stop_xvfb
start_xvfb 1280x1024x24
start_app 640 512
shows 1280x960+0+32 2 0 0 "first window on 1280 x 1024"
toggle 1
shows 1280x1024+0+0 2 0 32 "fullscreen at twice the size"
toggle 1
shows 1280x960+0+32 2 0 0 "back to twice the size"

# 5. A size the X server gives without being asked by the program is followed too.
xdotool windowsize "$window" 700 500
shows 700x500+0+32 1 30 10 "resized from outside"

kill -TERM "$app"
status=0
wait_for_exit 30 || fail "the editor did not end within 30 s"; status=$exit_status
app=""
[ "$status" = 0 ] || fail "SIGTERM should exit 0, got $status"
echo "window fullscreen: 5 scenarios passed"

#!/bin/bash
# V in the real program in a real X server: each press shows the preview and the
# test area in the next video mode, and the fifth brings the editor's own mode back.
set -euo pipefail
binary=${1:?usage: window_video_modes.sh path/to/glyphmonger}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
open_session

pixel() {  # X Y: the window's pixel as RRGGBB
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
expect_pixel() {  # X Y COLOUR WHAT
    wait_until 10 pixel_is "$1" "$2" "$3" || fail "$4: pixel $1,$2 is $(pixel "$1" "$2"), not $3"
}
press_v() {
    focus_window "$window"
    xdotool key v
}

start_xvfb 1024x768x24 || fail "Xvfb did not start"
# The X pointer stays outside the window, so the driver's pointer stays where the
# reset put it, clear of the preview and the test area.
xdotool mousemove 900 700
(cd "$work" && exec "$binary") >"$work/out.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared: $(cat "$work/out.log")"
expect_pixel 345 151 FFFFFF "the first screen"
# In the editor's own mode (380,33) is the sample box and (483,31) the test area's
# top black box.
expect_pixel 380 33 55FFFF "the sample box"
expect_pixel 483 31 000000 "the test area's first box"
expect_pixel 560 35 555555 "the test area's colour 8"

# The default arrow's pixel (1, 0) is BLACK. In the 320-wide modes the preview's
# pixels are 2 x 2 from (378,33), in 640 x 200 1 x 2 from (386,33); the test area's
# stripes start at (481,31) with colour 0, then colour 1 one mode pixel on.
expect_cases=(
    "380 33 000000 483 31 0000AA 13h"
    "380 33 000000 483 31 0000AA 0Dh"
    "380 33 000000 483 31 55FFFF 04h"
    "387 33 000000 482 31 FFFFFF 06h"
)
for entry in "${expect_cases[@]}"; do
    read -r px py pcolour tx ty tcolour mode <<<"$entry"
    press_v
    expect_pixel "$px" "$py" "$pcolour" "V to $mode: the preview"
    expect_pixel "$tx" "$ty" "$tcolour" "V to $mode: the test area's stripes"
done

press_v
expect_pixel 380 33 55FFFF "V back to 12h: the sample box"
expect_pixel 483 31 000000 "V back to 12h: the first box"
expect_pixel 560 35 555555 "V back to 12h: colour 8"
expect_pixel 345 151 FFFFFF "the swatches stay"

xdotool key q
status=0
wait_for_exit 30 || fail "the editor did not end within 30 s"; status=$exit_status
app=""
[ "$status" = 0 ] || fail "Q after V: exit status $status"

#!/bin/bash
# The real program in a real X server painted with keys alone: K, the arrows, a pen key
# and Space, with no mouse event sent at all, then the painted image saved by S.
set -euo pipefail
binary=$(realpath "${1:?usage: window_keyboard_painting.sh path/to/glyphmonger}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
open_session

pixel() {  # X Y: the window's pixel as RRGGBB (scale 1 on this screen)
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
expect_pixel() {  # X Y COLOUR WHAT
    wait_until 20 pixel_is "$1" "$2" "$3" || fail "$4: pixel $1,$2 is $(pixel "$1" "$2"), not $3"
}
# Keys go through the X server's test extension to the focused window, as typed.
key() {
    focus_window "$window"
    xdotool key "$@"
}

start_xvfb 1024x768x24
(cd "$work" && XDG_STATE_HOME="$work/state" exec "$binary") >"$work/out.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared: $(cat "$work/out.log")"
focus_window "$window"
expect_pixel 345 151 FFFFFF "the first screen"

# Cell (3, 2) is UNCHANGED in the default arrow; its frame pixel is left of its middle.
key k
expect_pixel 2 9 FFFF55 "the cursor on the top left cell"
key Right Right Down
expect_pixel 42 29 FFFF55 "the cursor on cell 3, 2"
expect_pixel 2 9 55FFFF "the top left cell, UNCHANGED, without the frame"
key 3 space
expect_pixel 45 25 000000 "cell 3, 2 painted BLACK"
expect_pixel 390 290 000000 "the pen indicator shows BLACK"
key End Next 2 space
expect_pixel 305 305 FFFFFF "cell 16, 16 painted WHITE"
key Escape
expect_pixel 302 309 FFFFFF "the frame gone from cell 16, 16"
kill -0 "$app" 2>/dev/null || fail "Esc in keyboard painting ended the editor"

# Saved as a binary file, both painted cells are in the masks: row 2's screen mask
# has 0 at column 3, row 16's cursor mask 1 at column 16.
key s 1 K E Y S Return
wait_until 20 test -s "$work/KEYS" || fail "S wrote no KEYS file"
key q
status=0
wait_for_exit 30 || fail "the editor did not end within 30 s"; status=$exit_status
app=""
[ "$status" = 0 ] || fail "the editor ended with status $status"
row2=$(sed -n 2p "$work/KEYS" | tr -d '\r')
row32=$(sed -n 32p "$work/KEYS" | tr -d '\r')
[ "${row2:2:1}" = 0 ] || fail "row 2 of the screen mask is $row2"
[ "${row32:15:1}" = 1 ] || fail "row 16 of the cursor mask is $row32"
echo "keyboard painting in the window: two cells painted and saved without the mouse"

#!/bin/bash
# The real program in a real X server: the pointer where the driver's reset puts it,
# the drawing tools (Y, a click, Shift+click, E, G), a second frame with its onion skin,
# Ctrl+C and Ctrl+V through the X server's clipboard, and Alt+, choosing Basic Data at
# the format prompt; pixels, the clipboard's text and saved bytes.
set -euo pipefail
binary=$(realpath "${1:?usage: window_drawing_tools.sh path/to/glyphmonger}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
open_session

shot() { import -window "$window" "$work/shot.png"; }
pixel() {  # X Y: the window's pixel as RRGGBB (scale 1 on this screen)
    shot
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
expect_pixel() {  # X Y COLOUR WHAT
    wait_until 5 pixel_is "$1" "$2" "$3" || fail "$4: pixel $1,$2 is $(pixel "$1" "$2"), not $3"
}
# The lit pixels of text row 30, columns 5 to 17, where the readout stands.
readout_lit() {
    shot
    convert "$work/shot.png" -crop 104x16+32+464 -fill white +opaque black \
        -format "%[fx:int(mean*w*h)]" info:
}
readout_shown() { [ "$(readout_lit)" -gt 20 ]; }
focus() { xdotool windowfocus --sync "$window" 2>/dev/null || true; }
key() {
    focus
    xdotool key "$@"
}
click_cell() {  # COLUMN ROW: a left click in the middle of a grid cell
    focus
    xdotool mousemove --window "$window" $((20 * $1 - 11)) $((20 * $2 - 11)) click 1
}
cell() {  # COLUMN ROW: a pixel inside the cell, clear of the marks
    echo $((20 * $1 - 15)) $((20 * $2 - 15))
}

start_xvfb 1024x768x24
(cd "$work" && XDG_STATE_HOME="$work/state" exec "$binary") >"$work/out.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared: $(cat "$work/out.log")"
focus
expect_pixel 345 151 FFFFFF "the first screen"
# The reset puts the pointer at 319, 239, over grid cell 16, 12: the readout shows.
wait_until 5 readout_shown || fail "no readout on the first screen: the pointer is off the grid"

key c
expect_pixel $(cell 1 1) 55FFFF "C cleared the image"
# The BLACK pen, mirror painting, one click, then Shift+click four cells below.
focus
xdotool mousemove --window "$window" 344 182 click 1
key y
click_cell 2 2
expect_pixel $(cell 2 2) 000000 "the clicked cell"
expect_pixel $(cell 15 2) 000000 "its mirror"
focus
xdotool keydown shift
xdotool mousemove --window "$window" $((20 * 2 - 11)) $((20 * 6 - 11)) click 1
xdotool keyup shift
expect_pixel $(cell 2 4) 000000 "a cell of the Shift+click line"
expect_pixel $(cell 15 5) 000000 "the line's mirror"
expect_pixel $(cell 3 4) 55FFFF "beside the line"
# Y off again, then E's outline from 5, 9 to 8, 12.
key y
key e
click_cell 5 9
click_cell 8 12
expect_pixel $(cell 8 10) 000000 "the rectangle's right side"
expect_pixel $(cell 6 10) 55FFFF "inside the outline"
expect_pixel $(cell 12 10) 55FFFF "no mirror with Y off"
# G fills the outline's inside with the WHITE pen.
focus
xdotool mousemove --window "$window" 344 150 click 1
key g
click_cell 6 10
expect_pixel $(cell 7 11) FFFFFF "the fill"
expect_pixel $(cell 4 10) 55FFFF "the fill stays inside the outline"

# Insert: frame 2, a copy, whose grid shows frame 1's pixels as marks.
key Insert
expect_pixel $((20 * 2 - 20 + 13)) $((20 * 2 - 20 + 5)) 000000 "frame 1's BLACK as an onion mark"
expect_pixel $((20 * 2 - 20 + 11)) $((20 * 2 - 20 + 3)) AAAAAA "the mark's grey frame"

# Ctrl+C puts frame 2 on the X server's clipboard as text, which xclip reads.
key ctrl+c
copied() { xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | sed -n 2p | grep -qx 1011111111111101; }
wait_until 5 copied || fail "Ctrl+C: the clipboard holds $(xclip -o -selection clipboard -t UTF8_STRING 2>&1 | head -3)"
xclip -o -selection clipboard -t UTF8_STRING | tail -n1 | grep -qx "HOTSPOT 1 1" || fail "Ctrl+C: no hot spot line"
# Ctrl+V from a text xclip offers: the default arrow as a C array, then Ctrl+Z.
printf '%s\n' "unsigned short arrow[32] = {0x9FFF, 0x8FFF, 0xA7FF, 0xB3FF, 0xB9FF, 0xBCFF," \
    "0xBE7F, 0xBF3F, 0xBF9F, 0xBE0F, 0xB6FF, 0xAB7F, 0x9B7F, 0xFDBF, 0xFDBF, 0xFE3F," \
    "0x0000, 0x2000, 0x3000, 0x3800, 0x3C00, 0x3E00, 0x3F00, 0x3F80, 0x3FC0, 0x3E00," \
    "0x3600, 0x2300, 0x0300, 0x0180, 0x0180, 0x0000};" >"$work/arrow.h"
# Two pastes: the check that xclip holds the clipboard, then the editor's.
xclip -quiet -loops 2 -selection clipboard -i "$work/arrow.h" >/dev/null 2>&1 &
clip=$!
offered() { xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | grep -q 0x9FFF; }
wait_until 5 offered || fail "xclip does not hold the clipboard"
key ctrl+v
expect_pixel $(cell 3 3) FF5555 "Ctrl+V: the arrow's INVERTED in cell 3, 3"
expect_pixel $(cell 15 2) 55FFFF "Ctrl+V: the whole grid replaced"
wait "$clip" 2>/dev/null || true
key ctrl+z
expect_pixel $(cell 15 2) 000000 "Ctrl+Z: frame 2 back as it was"

# W writes both frames as numbered binary files.
key w
expect_pixel 300 428 FFFFFF "W's name screen"
key W A L K period B I N Return
wait_until 5 test -s "$work/WALK2.BIN" || fail "W wrote no WALK2.BIN"
cmp -s "$work/WALK1.BIN" "$work/WALK2.BIN" || fail "the two frames differ: Ctrl+Z left frame 2 a copy"
[ "$(sed -n 2p "$work/WALK1.BIN" | tr -d '\r')" = 1011111111111101 ] || fail "WALK1.BIN row 2"

# P plays: frame 2 gets a WHITE top-left cell, and the preview's top-left pixel then
# turns between frame 1's UNCHANGED and frame 2's WHITE until a key.
click_cell 1 1
expect_pixel 386 41 FFFFFF "frame 2's preview"
key p
expect_pixel 386 41 55FFFF "P shows frame 1 in the preview"
expect_pixel 386 41 FFFFFF "and then frame 2 again"
key x
expect_pixel 386 41 FFFFFF "after P the preview shows the current frame"

# Alt+, at the format prompt chooses Basic Data, as the scan code's "3".
key s
expect_pixel 102 102 FFFFFF "the save dialog's frame"
key alt+comma
expect_pixel 300 428 FFFFFF "the name screen's taller frame"
key B D A T A Return
wait_until 5 test -s "$work/BDATA" || fail "S with Alt+, wrote no BDATA file"
key q
status=0
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "the editor ended with status $status"
head -c 3 "$work/BDATA" | grep -q "REM" || fail "BDATA is no Basic Data file: $(head -c 40 "$work/BDATA")"
# Pixel row 2 of the screen mask, as the Basic Data line's second word: cells 2 and 15
# BLACK clear bits 14 and 1, so the row is &HBFFD.
grep -q "BFFD" "$work/BDATA" || fail "row 2 is not in BDATA: $(sed -n 1,12p "$work/BDATA")"
echo "in the window: the start readout, mirror, line, box, fill, a frame, Ctrl+C, Ctrl+V, W, P and Alt+,"

#!/bin/bash
# The real program in a real X server: paint with the mouse, try the pointer out, the
# title, held keys, every way of ending with the unsaved image kept, starting with a
# file, and the command line, reading the window's pixels and name.
set -euo pipefail
binary=$(realpath "${1:?usage: window_e2e.sh path/to/glyphmonger}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
work=$(mktemp -d)
app=""
main_shell=$BASHPID
cleanup() {
    # Only the script itself cleans up, never a subshell that happens to exit.
    [ "$BASHPID" = "$main_shell" ] || return 0
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done
    exit 1
}
start_xvfb 1024x768x24 || fail "Xvfb did not start"

# Starts the editor in $work with its own state directory; arguments go to it.
start_app() {
    export XDG_STATE_HOME="$work/state"
    (cd "$work" && exec "$binary" "$@") >"$work/out.log" 2>"$work/err.log" &
    app=$!
    # The editor's own window, found by its process; viewable once mapped.
    window=$(wait_for_window "$app") || fail "no window appeared"
    focus_window "$window"
    # The WHITE swatch is on every first screen: the editor has drawn it.
    expect_pixel 345 151 FFFFFF "the first screen"
}

# The colour of the window's pixel at x, y (scale 1 here).
pixel() {
    import -window "$window" "$work/shot.png" 2>/dev/null
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
expect_pixel() { wait_until 20 pixel_is "$1" "$2" "$3" || fail "$4: pixel $1,$2 is $(pixel "$1" "$2"), not $3"; }
pixel_is_not() { [ "$(pixel "$1" "$2")" != "$3" ]; }
# Cell (16,16) of the grid, UNCHANGED in the editor and covered by either dialog.
expect_dialog() { wait_until 20 pixel_is_not 305 305 55FFFF || fail "$1: no dialog shown"; }
expect_editor() { expect_pixel 305 305 55FFFF "$1: the editor screen"; }
expect_title() { wait_until 20 title_is "$1" || fail "title is '$(xdotool getwindowname "$window")', not '$1'"; }

# Keys go through the X server's test extension to the focused window, as typed.
key() { focus_window "$window"; xdotool key "$1"; }
move() { xdotool mousemove --window "$window" --sync "$1" "$2"; }
click() { move "$1" "$2"; xdotool click 1; }
# WHITE, then cell (1,1): the image now differs from the one started with.
paint_cell() {
    click 344 150
    click 10 10
    move 200 400
    expect_pixel 3 3 FFFFFF "the painted cell"
}
ended_with() {
    local status=0
    wait_for_exit 30 || fail "the editor did not end within 30 s"; status=$exit_status
    app=""
    [ "$status" = "$1" ] || fail "$2: exit status $status, not $1"
}

# 1. The first screen, the title, painting, and the live pointer: before T the
#    default arrow leaves (599,399) black; after T the painted white pixel of cell
#    (1,1) sits one pixel above-left of the hot spot.
start_app
expect_pixel 3 3 55FFFF "cell (1,1) UNCHANGED"
expect_pixel 45 45 FF5555 "an INVERTED cell of the default arrow"
expect_title "Glyphmonger"
paint_cell
expect_title "*Glyphmonger"
move 600 400
expect_pixel 599 399 000000 "default pointer at its hot spot's corner"
key t
move 600 401
move 600 400
expect_pixel 599 399 FFFFFF "T shows the painted pointer"
key r
move 601 400
move 600 400
expect_pixel 599 399 000000 "R restores the default pointer"

# 2. Esc held down in the save dialog cancels it; its auto-repeat never quits.
key s
expect_dialog "S"
xdotool keydown Escape
expect_editor "Esc held"
# The X server repeats a held key about 30 times a second after 660 ms.
sleep 1.2
xdotool keyup Escape
kill -0 "$app" 2>/dev/null || fail "a held Esc quit the editor"

# 3. The name entry's caret blinks. Without an audio device the bell is seen:
#    Backspace at the start of the entry rings it, and row 30 flashes for about
#    100 ms; ALSA says nothing.
key s
expect_dialog "S"
key 1
# The caret blinks at the entry (row 10, column 30): an underline on the cell's last
# pixel rows, on and off.
wait_until 20 pixel_is 233 159 FFFFFF || fail "no caret at the name entry"
wait_until 20 pixel_is 233 159 000000 || fail "the caret does not blink"
wait_until 20 pixel_is 233 159 FFFFFF || fail "the caret does not blink back"
# The flash is shorter than one picture taken and read under load, so for a second
# after the key the window is dumped as fast as xwd can, and the dumps are read after.
bell_seen() {
    local shots=0 deadline=$((SECONDS + 2)) dump found=1
    key BackSpace
    while [ "$SECONDS" -lt "$deadline" ] && [ "$shots" -lt 40 ]; do
        xwd -silent -id "$window" -out "$work/bell-$shots.xwd" 2>"$work/xwd.log" ||
            fail "xwd could not dump the window: $(cat "$work/xwd.log")"
        shots=$((shots + 1))
    done
    for dump in "$work"/bell-*.xwd; do
        if [ "$(convert "xwd:$dump" -format '%[hex:p{1,470}]' info: 2>/dev/null | cut -c1-6)" = FFFFFF ]; then
            found=0
            break
        fi
    done
    rm -f "$work"/bell-*.xwd
    return "$found"
}
bell_seen || bell_seen || bell_seen || fail "the bell never showed on row 30 in three rings"
expect_pixel 1 470 000000 "row 30 after the flash"
key Return
expect_editor "Enter on an empty name"
[ ! -s "$work/err.log" ] || fail "the bell wrote to the terminal: $(cat "$work/err.log")"

# 4. Q quits with status 0 and keeps the painted image, saying where.
key q
ended_with 0 "Q"
kept="$work/state/glyphmonger/unsaved.BIN"
[ -f "$kept" ] || fail "Q should keep the unsaved image"
[ "$(head -c 16 "$kept")" = 0001111111111111 ] || fail "the kept image: $(head -n1 "$kept")"
[ "$(stat -c %s "$kept")" = 576 ] || fail "the kept image is the binary format"
grep -qx "Unsaved image kept in $kept" "$work/out.log" || fail "the kept image's line"

# 5. Starting with the kept file brings the work back; saved and loaded names title it.
start_app "$kept"
expect_pixel 3 3 FFFFFF "the start file's cell (1,1)"
expect_title "unsaved.BIN — Glyphmonger"
rm -rf "$work/state"
key q
ended_with 0 "Q after the start file"
[ ! -e "$work/state" ] || fail "nothing may be kept when nothing changed"

# 6. Each stop signal keeps the unsaved image and ends with status 0, also from
#    inside a dialog; an untouched image leaves nothing behind.
for signal in TERM INT HUP; do
    start_app
    paint_cell
    expect_title "*Glyphmonger"
    kill -"$signal" "$app"
    ended_with 0 "SIG$signal"
    [ "$(head -c 16 "$kept" 2>/dev/null)" = 0001111111111111 ] || fail "SIG$signal kept no image"
    rm -rf "$work/state"
done
start_app
key s
expect_dialog "S"
kill -TERM "$app"
ended_with 0 "SIGTERM in the save dialog"
[ ! -e "$work/state" ] || fail "an untouched image is not kept"
[ -z "$(ls -A "$work" | grep -v -e '\.log$' -e '\.png$' || true)" ] || fail "nothing may be written"

# 7. The added keys: H and a click set the hot spot (its grey mark appears and T points
#    with it), Ctrl+Z takes it back, F1 shows its panel's pages and a key after the
#    last returns. The default arrow's WHITE pixel at image offset 2,1 shows where the
#    hot spot is: over the black credits panel, with the pointer at 600,400 and the hot
#    spot at 7,3 it is at 595,398; at 1,1 it is at 601,400.
start_app
key h
click 150 70
expect_pixel 149 69 AAAAAA "H: the hot-spot mark in cell (8,4)"
expect_pixel 145 65 55FFFF "H: the cell keeps its colour"
key t
move 600 401
move 600 400
expect_pixel 595 398 FFFFFF "T should point with hot spot 7,3"
key ctrl+z
expect_pixel 149 69 55FFFF "Ctrl+Z should take the mark away"
key t
move 600 401
move 600 400
expect_pixel 601 400 FFFFFF "after Ctrl+Z, T should point with 1,1"
key F1
expect_pixel 102 102 FFFFFF "F1: the panel's white frame"
expect_pixel 110 110 000000 "F1: the panel's black inside"
# A key turns to the panel's second, shorter page, whose frame ends higher up.
expect_pixel 300 462 FFFFFF "F1: the first page's frame reaches row 29"
key space
expect_pixel 300 462 000000 "F1: a key shows the second, shorter page"
key space
expect_pixel 102 102 FF5555 "after F1's last page a key should bring the grid back"
key q
ended_with 0 "Q after the added keys"
[ ! -e "$work/state" ] || fail "the hot spot taken back leaves nothing to keep"

# 8. L of a file in another format is a load: the title names it and Q keeps nothing.
#    A name that is not UTF-8 titles the window as the picker shows it.
for i in $(seq 16); do printf '&HFFFF\r\n'; done >"$work/0.HEX"
for i in $(seq 16); do printf '&H0000\r\n'; done >>"$work/0.HEX"
start_app
key l
expect_dialog "L"
key Return
expect_pixel 3 3 55FFFF "L of 0.HEX: cell (1,1) UNCHANGED"
expect_title "0.HEX — Glyphmonger"
key q
ended_with 0 "Q after L of a hexadecimal file"
[ ! -e "$work/state" ] || fail "nothing may be kept after a load of another format"
cp "$work/0.HEX" "$work/lat"$'\xe9'".HEX"
start_app "$work/lat"$'\xe9'".HEX"
expect_title "lat?.HEX — Glyphmonger"
key q
ended_with 0 "Q after a start file whose name is not UTF-8"
rm -f "$work/0.HEX" "$work/lat"$'\xe9'".HEX"

# 9. The command line without a window: help, version, a file that will not load.
status=0
DISPLAY= "$binary" --help >"$work/help.log" || status=$?
[ "$status" = 0 ] && grep -q "^Usage: glyphmonger \[FILE\]" "$work/help.log" || fail "--help"
DISPLAY= "$binary" --version | grep -qx "glyphmonger 1.0.0 (Glyphmonger)" || fail "--version"
status=0
DISPLAY= "$binary" "$work/MISSING.BIN" 2>"$work/err.log" || status=$?
[ "$status" = 1 ] || fail "a missing start file should give status 1, got $status"
[ "$(cat "$work/err.log")" = "glyphmonger: $work/MISSING.BIN: File not found" ] || fail "missing file"

# 10. No display: one clear line and status 1.
status=0
DISPLAY= "$binary" 2>"$work/err.log" || status=$?
[ "$status" = 1 ] || fail "without a display the status should be 1, got $status"
grep -q "no display" "$work/err.log" || fail "without a display: $(cat "$work/err.log")"

echo "window end-to-end: 10 scenarios passed"

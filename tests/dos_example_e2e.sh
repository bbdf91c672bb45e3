#!/bin/bash
# The DOS example, built with nasm from a file in the editor's format, run in DOSBox
# with DOSBox's own mouse driver; each place the pointer visits must show exactly
# the pixels that our virtual driver composes for the same shape, hot spot and place.
set -euo pipefail
glyphconv=${1:?usage: dos_example_e2e.sh GLYPHCONV DOS_COMPOSITE_CHECK EXAMPLES_DOS_DIR}
check=${2:?usage: dos_example_e2e.sh GLYPHCONV DOS_COMPOSITE_CHECK EXAMPLES_DOS_DIR}
examples=${3:?usage: dos_example_e2e.sh GLYPHCONV DOS_COMPOSITE_CHECK EXAMPLES_DOS_DIR}
# "com" runs the program glyphconv --to com writes instead of the nasm example.
program=${4:-nasm}

# A hot spot that is neither 0 nor the same on both axes, so that a swapped or
# ignored one shows.
hot_x=4
hot_y=9
# How long one place may take to appear; it is a limit for a broken run only.
deadline_s=15

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
# shellcheck source=tests/dosbox_session.sh
source "$here/dosbox_session.sh"

open_dosbox_session

# The pointer: the editor's binary file, turned into nasm lines as the guide says.
"$check" write-shape "$work/dos/PENS.BIN"
"$glyphconv" --to asm --hotspot "$hot_x,$hot_y" "$work/dos/PENS.BIN" "$work/pointer.inc"
if [ "$program" = com ]; then
    # glyphconv's program, which must be its source assembled; it puts the pointer in
    # the middle and leaves it to the mouse.
    "$glyphconv" --to com --hotspot "$hot_x,$hot_y" "$work/dos/PENS.BIN" "$work/dos/POINTER.COM"
    nasm -f bin -I "$work/" -o "$work/try.com" "$examples/try_pointer.asm" ||
        fail "nasm could not build try_pointer.asm"
    cmp -s "$work/try.com" "$work/dos/POINTER.COM" ||
        fail "glyphconv --to com is not examples/dos/try_pointer.asm assembled"
    places=("320 240")
else
    nasm -f bin -I "$work/" -o "$work/dos/POINTER.COM" "$examples/pointer.asm" ||
        fail "nasm could not build the example"
    read_places "$examples/pointer.asm"
fi

write_dosbox_conf "$work/dosbox.conf" "$work/dos" POINTER.COM

start_dosbox

# Waits until the window shows the expected frame for one place. Until the program
# has set the mode the window is the wrong size, and until it has moved the pointer
# the frame differs; only a frame that never comes right is a failure.
expect_place() {
    local x=$1 y=$2 status output
    local end=$((SECONDS + deadline_s))
    while :; do
        status=0
        import -window "$window" -depth 8 "ppm:$work/shot.ppm" 2>/dev/null || status=2
        if [ "$status" = 0 ]; then
            output=$("$check" compare "$work/dos/PENS.BIN" "$hot_x" "$hot_y" "$x" "$y" \
                "$work/shot.ppm" "$work/expected.png" 2>&1) || status=$?
        fi
        if [ "$status" = 0 ]; then
            echo "$output"
            compared=$((compared + 640 * 480))
            under=$((under + $(sed -n 's/.*pixels, \([0-9]*\) of them.*/\1/p' <<<"$output")))
            grep -q 'covering 64 of the 64' <<<"$output" && every_pair=1
            return 0
        fi
        if [ "$SECONDS" -ge "$end" ]; then
            echo "${output:-no screenshot of window $window}"
            keep_evidence dos_example_failure
            fail "the pointer at $x, $y is not what the editor's composite shows"
        fi
        kill -0 "$dosbox" 2>/dev/null || fail "DOSBox ended early: $(tail -n5 "$work/dosbox.log")"
        sleep 0.05
    done
}

compared=0
under=0
every_pair=0
first=1
for place in "${places[@]}"; do
    read -r x y <<<"$place"
    # Each key moves the pointer on to the next place of the program's table.
    [ "$first" = 1 ] || xdotool key --window "$window" space 2>/dev/null
    first=0
    expect_place "$x" "$y"
done

# Esc: the program resets the driver, goes back to text mode and ends, and so does
# DOSBox, whose autoexec ends with exit. The window may already be gone when xdotool
# sends the key's release, which it reports as an error; what counts is that DOSBox ends.
xdotool key --window "$window" Escape 2>/dev/null || true
expect_dosbox_end "Esc"

[ "$every_pair" = 1 ] || fail "no place showed every pen over every colour"
echo "${#places[@]} places, $compared pixels compared, $under of them under the pointer"

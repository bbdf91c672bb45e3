#!/bin/bash
# The pointer in the other graphics modes, as DOSBox's own mouse driver draws it: one
# test program per mode, built with nasm from a file in the editor's format, each
# place the pointer visits compared pixel by pixel with our per-mode drawing.
set -euo pipefail
usage="usage: dos_video_modes_e2e.sh GLYPHCONV DOS_COMPOSITE_CHECK DOS_MODE_CHECK ASM_DIR"
glyphconv=${1:?$usage}
composite_check=${2:?$usage}
mode_check=${3:?$usage}
asm_dir=${4:?$usage}

# An odd hot spot x, so that taking it off before or after halving the driver's x in
# a 320-wide mode lands the image on different pixels.
hot_x=5
hot_y=9
# How long one place may take to appear; it is a limit for a broken run only. The
# first place of each mode waits for the BIOS to paint the whole screen.
deadline_s=30
# Mode number as nasm and the check take it, and the colours its stripes cycle through:
# all 256 in 13h, so that the pointer is seen over colours past the first 16 too.
modes=("13h 256" "0Dh 16" "04h 4" "06h 2")

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
# shellcheck source=tests/dosbox_session.sh
source "$here/dosbox_session.sh"

open_dosbox_session

# The banded pointer of the 640 x 480 test, with every pen in every column band.
"$composite_check" write-shape "$work/dos/PENS.BIN"
"$glyphconv" --to asm --hotspot "$hot_x,$hot_y" "$work/dos/PENS.BIN" "$work/pointer.inc"
programs=()
for entry in "${modes[@]}"; do
    read -r mode colours <<<"$entry"
    nasm -f bin -I "$work/" -DVIDEO_MODE="$mode" -DSTRIPE_COLOURS="$colours" \
        -o "$work/dos/MODE${mode%h}.COM" "$asm_dir/video_mode_pointer.asm" ||
        fail "nasm could not build the program for mode $mode"
    programs+=("MODE${mode%h}.COM")
done

read_places "$asm_dir/video_mode_pointer.asm"

# One DOSBox runs the four programs one after another; Esc ends each.
write_dosbox_conf "$work/dosbox.conf" "$work/dos" "${programs[@]}"
start_dosbox

# Waits until the window shows the expected frame of one mode at one place. Until the
# program has set the mode and painted, and until it has moved the pointer, the
# frame differs; only a frame that never comes right is a failure.
expect_place() {
    local mode=$1 stripes=$2 x=$3 y=$4 status output
    local end=$((SECONDS + deadline_s))
    while :; do
        status=0
        import -window "$window" -depth 8 "ppm:$work/shot.ppm" 2>/dev/null || status=2
        if [ "$status" = 0 ]; then
            output=$("$mode_check" "$mode" "$stripes" "$work/dos/PENS.BIN" "$hot_x" "$hot_y" \
                "$x" "$y" "$work/shot.ppm" "$work/expected.ppm" 2>&1) || status=$?
        fi
        if [ "$status" = 0 ]; then
            echo "$output"
            compared=$((compared + $(sed -n 's/.*compared \([0-9]*\) mode pixels.*/\1/p' <<<"$output")))
            under=$((under + $(sed -n 's/.*in the window), \([0-9]*\) of them.*/\1/p' <<<"$output")))
            grep -Eq 'covering ([0-9]+) of the \1 ' <<<"$output" && every_pair=1
            return 0
        fi
        if [ "$SECONDS" -ge "$end" ]; then
            echo "${output:-no screenshot of window $window}"
            keep_evidence dos_video_modes_failure
            fail "mode $mode: the pointer at $x, $y is not what our drawing of the mode shows"
        fi
        kill -0 "$dosbox" 2>/dev/null || fail "DOSBox ended early: $(tail -n5 "$work/dosbox.log")"
        sleep 0.05
    done
}

summary=()
for entry in "${modes[@]}"; do
    read -r mode stripes <<<"$entry"
    compared=0
    under=0
    every_pair=0
    first=1
    for place in "${places[@]}"; do
        read -r x y <<<"$place"
        [ "$first" = 1 ] || xdotool key --window "$window" space 2>/dev/null
        first=0
        expect_place "$mode" "$stripes" "$x" "$y"
    done
    [ "$every_pair" = 1 ] || fail "mode $mode: no place showed every pen over every colour"
    summary+=("mode $mode: ${#places[@]} places, $compared mode pixels compared, $under of them under the pointer")
    # Esc ends this program; the next one sets its own mode. After the last, DOSBox
    # ends too, and the window may be gone before xdotool sends the key's release.
    xdotool key --window "$window" Escape 2>/dev/null || true
done

expect_dosbox_end "Esc after the last mode"
printf '%s\n' "${summary[@]}"

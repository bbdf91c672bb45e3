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

for tool in dosbox nasm Xvfb xdotool import; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (make test installs it with the test packages)"
done

work=$(mktemp -d)
cleanup() {
    [ -n "${dosbox:-}" ] && kill "$dosbox" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/dos" "$work/home"

# Kept where ctest runs, for a look at what went wrong.
keep_evidence() {
    local keep="$PWD/dos_example_failure"
    rm -rf "$keep"
    mkdir -p "$keep" 2>/dev/null || return 0
    cp "$work"/*.ppm "$work"/*.png "$work"/dosbox.log "$work"/dosbox.conf "$keep"/ 2>/dev/null || true
    echo "the last screenshot, the expected frame and DOSBox's log are in $keep"
}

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
    # The places, read from the program's own table so that the two cannot drift.
    mapfile -t places < <(sed -n '/^places:/,/^places_end:/s/^ *dw *\([0-9]*\), *\([0-9]*\).*/\1 \2/p' \
        "$examples/pointer.asm")
    [ "${#places[@]}" -ge 5 ] || fail "found only ${#places[@]} places in pointer.asm"
fi

# Our own configuration: no sound device, no scaling, a plain surface, the temporary
# directory as drive C; with HOME moved, DOSBox neither reads nor writes the user's.
cat >"$work/dosbox.conf" <<CONF
[sdl]
fullscreen=false
output=surface
autolock=true
waitonerror=false
[render]
scaler=none
aspect=false
frameskip=0
[cpu]
core=normal
cycles=fixed 10000
[mixer]
nosound=true
[midi]
mpu401=none
mididevice=none
[sblaster]
sbtype=none
oplmode=none
[gus]
gus=false
[speaker]
pcspeaker=false
tandy=off
disney=false
[joystick]
joysticktype=none
[serial]
serial1=disabled
serial2=disabled
serial3=disabled
serial4=disabled
[dos]
xms=false
ems=false
umb=false
[autoexec]
mount c "$work/dos"
c:
POINTER.COM
exit
CONF

start_xvfb 1024x768x24 || fail "Xvfb did not start"

HOME="$work/home" SDL_AUDIODRIVER=dummy dosbox -conf "$work/dosbox.conf" >"$work/dosbox.log" 2>&1 &
dosbox=$!
if ! window=$(wait_for_window "$dosbox" 20); then
    kill -0 "$dosbox" 2>/dev/null || { dosbox=""; fail "DOSBox could not start: $(tail -n5 "$work/dosbox.log")"; }
    fail "DOSBox opened no window: $(tail -n5 "$work/dosbox.log")"
fi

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
            keep_evidence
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
for _ in $(seq 200); do
    kill -0 "$dosbox" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$dosbox" 2>/dev/null && fail "Esc did not end the program and DOSBox"
status=0
wait "$dosbox" || status=$?
dosbox=""
[ "$status" = 0 ] || fail "DOSBox ended with status $status"

[ "$every_pair" = 1 ] || fail "no place showed every pen over every colour"
echo "${#places[@]} places, $compared pixels compared, $under of them under the pointer"

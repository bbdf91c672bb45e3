# Sourced by the DOSBox tests: DOSBox's configuration for a test run.

# write_dosbox_conf FILE DOS_DIR COMMAND...: a configuration with no sound device, no
# scaling (the window is the mode's own picture), a plain surface and DOS_DIR as
# drive C, whose autoexec runs each COMMAND and then ends DOSBox. Run DOSBox with HOME
# moved, so that it neither reads nor writes the user's own configuration.
write_dosbox_conf() {
    local file=$1 dos_dir=$2
    shift 2
    cat >"$file" <<CONF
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
mount c "$dos_dir"
c:
CONF
    printf '%s\n' "$@" exit >>"$file"
}

# open_dosbox_session: checks the tools, makes the scratch folder $work with dos/ (drive
# C) and home/ in it, and on every exit stops DOSBox ($dosbox) and the X server and
# removes the folder.
open_dosbox_session() {
    for tool in dosbox nasm Xvfb xdotool import; do
        command -v "$tool" >/dev/null ||
            fail "$tool is not installed (make test installs it with the test packages)"
    done
    work=$(mktemp -d)
    dosbox=""
    trap end_dosbox_session EXIT
    mkdir "$work/dos" "$work/home"
}

end_dosbox_session() {
    [ -n "${dosbox:-}" ] && kill "$dosbox" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}

# keep_evidence NAME: the screenshots, the expected frames and DOSBox's log and
# configuration, kept in NAME where ctest runs, for a look at what went wrong.
keep_evidence() {
    local keep="$PWD/$1"
    rm -rf "$keep"
    mkdir -p "$keep" 2>/dev/null || return 0
    cp "$work"/*.ppm "$work"/*.png "$work"/dosbox.log "$work"/dosbox.conf "$keep"/ 2>/dev/null || true
    echo "the last screenshot, the expected frame and DOSBox's log are in $keep"
}

# read_places ASM: the array places ("X Y" each) from the program's own table, so that
# the test and the program cannot drift.
read_places() {
    mapfile -t places < <(sed -n '/^places:/,/^places_end:/s/^ *dw *\([0-9]*\), *\([0-9]*\).*/\1 \2/p' "$1")
    [ "${#places[@]}" -ge 5 ] || fail "found only ${#places[@]} places in $(basename "$1")"
}

# start_dosbox: an X server of its own, and DOSBox on $work/dosbox.conf in it; sets
# dosbox and window.
start_dosbox() {
    start_xvfb 1024x768x24 || fail "Xvfb did not start"
    HOME="$work/home" SDL_AUDIODRIVER=dummy dosbox -conf "$work/dosbox.conf" >"$work/dosbox.log" 2>&1 &
    dosbox=$!
    if ! window=$(wait_for_window "$dosbox" 20); then
        kill -0 "$dosbox" 2>/dev/null || { dosbox=""; fail "DOSBox could not start: $(tail -n5 "$work/dosbox.log")"; }
        fail "DOSBox opened no window: $(tail -n5 "$work/dosbox.log")"
    fi
}

# expect_dosbox_end WHAT: DOSBox, whose autoexec ends with exit, ends within ten
# seconds with status 0.
expect_dosbox_end() {
    local status=0
    for _ in $(seq 200); do
        kill -0 "$dosbox" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$dosbox" 2>/dev/null && fail "$1 did not end DOSBox"
    wait "$dosbox" || status=$?
    dosbox=""
    [ "$status" = 0 ] || fail "DOSBox ended with status $status"
}

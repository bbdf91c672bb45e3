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

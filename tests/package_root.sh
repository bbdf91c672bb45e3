#!/bin/bash
# The Debian package on a Debian 12 root of its own, as a user gets it: debootstrap
# makes a minimal root, apt-get installs the package there with what it depends on,
# the installed glyphmonger and glyphconv run from /usr/bin (the editor's first screen
# in an X server of the test's own), and apt-get purge removes every file it brought.
# Installing asks nothing: the package ships its VGA font rather than bringing in the
# console packages that ask for a keymap, and the editor's screen drawn with that copy
# is pixel for pixel the one the same program draws with this machine's console-data.
# Needs root (debootstrap, chroot) and the Debian mirror; skips (77) without them.
set -euo pipefail
deb=$(realpath "${1:?usage: package_root.sh glyphmonger_VERSION_ARCH.deb [MIRROR]}")
here=$(cd "$(dirname "$0")" && pwd)
mirror=${2:-$("$here/../tools/debian_mirror.sh")}
if [ "$(id -u)" != 0 ]; then
    echo "package test skipped: debootstrap and chroot need root"
    exit 77
fi

if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "package test skipped: no mount namespace can be made here (a container?)"
    exit 77
fi
if [ "${GLYPH_PACKAGE_ROOT_INSIDE:-}" != 1 ]; then
    # The root's /proc and the X server's socket are mounted in a namespace of the
    # test's own, so that they go away with it however it ends.
    GLYPH_PACKAGE_ROOT_INSIDE=1 exec unshare --mount --propagation private "$0" "$@"
fi

# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
open_session
root=$work/root
# However the test ends, the mounts go before the scratch folder is removed, so that
# removing it can never reach the X server's socket folder or /proc through them.
unmount_then_end() {
    umount "$root/tmp/.X11-unix" 2>/dev/null || true
    umount "$root/proc" 2>/dev/null || true
    if mountpoint -q "$root/tmp/.X11-unix" || mountpoint -q "$root/proc"; then
        echo "package test: $root still has mounts, so it is left in place" >&2
        work=$(mktemp -d)
    fi
    end_session
}
trap unmount_then_end EXIT
started=$SECONDS
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"; }
step() { echo "== $1 ($((SECONDS - started)) s)"; }

step "debootstrap a minimal Debian 12 root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap: $(tail -n 20 "$work/debootstrap.log")"
mount -t proc proc "$root/proc"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -q >"$work/apt.log" 2>&1 || fail "apt-get update: $(tail "$work/apt.log")"
in_root apt-get install -y -q "./tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 ||
    fail "apt-get install: $(tail -n 30 "$work/apt.log")"
in_root dpkg -L glyphmonger | sort >"$work/files"
# With its Recommends, as the README installs it, and nothing that asks at a terminal.
for asking in console-data console-common kbd; do
    in_root dpkg -s "$asking" >/dev/null 2>&1 && fail "installing brought in $asking, which asks for a keymap"
done

step "the installed programs"
in_root glyphmonger --version | grep -q '^glyphmonger ' || fail "glyphmonger --version"
in_root sh -c 'cd /tmp && for r in 1 2 3 4 5 6 7 8; do printf "0000000000000000\r\n"; done >W.BIN &&
    for r in $(seq 24); do printf "1111111111111111\r\n"; done >>W.BIN &&
    for r in $(seq 8); do printf "0000000000000000\r\n"; done >>W.BIN && glyphconv --show W.BIN' \
    >"$work/show.txt" || fail "glyphconv --show: $(cat "$work/show.txt")"
grep -q 'OOOOOOOOOOOOOOOO' "$work/show.txt" || fail "glyphconv --show drew no WHITE row"

start_xvfb 1024x768x24 || fail "Xvfb did not start"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/tmp XDG_STATE_HOME=/tmp/state DISPLAY="$DISPLAY" \
    sh -c 'cd /tmp && exec glyphmonger' >"$work/editor.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window: $(cat "$work/editor.log")"
pixel_is() {
    import -window "$window" "$work/shot.png" 2>/dev/null
    [ "$(convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6)" = "$3" ]
}
wait_until 10 pixel_is 345 151 FFFFFF || fail "the editor's first screen did not appear"
# The screen above the bottom line, where the pointer's cell is shown, with the pointer
# at the same place over the blank right edge: the font's text and nothing that moves.
settled_screen() {
    xdotool mousemove --window "$window" 632 300 &&
        import -window "$window" "$work/whole.png" 2>/dev/null &&
        convert "$work/whole.png" -crop 640x464+0+0 +repage "$1"
}
# Two shots in a row alike: the editor has drawn the pointer where it was moved to.
packaged_settled() {
    settled_screen "$work/packaged.png" && settled_screen "$work/again.png" &&
        [ "$(compare -metric AE "$work/packaged.png" "$work/again.png" null: 2>&1)" = 0 ]
}
wait_until 10 packaged_settled || fail "the packaged editor's screen did not settle"
kill "$app"
wait_for_exit 30 || true

# The same program outside the root, where no copy of the font is installed and it
# reads this machine's console-data, draws the same first screen.
dpkg-deb -x "$deb" "$work/unpacked"
(cd "$work" && XDG_STATE_HOME="$work/state" exec "$work/unpacked/usr/bin/glyphmonger") \
    >"$work/host-editor.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window outside the root: $(cat "$work/host-editor.log")"
same_screen() {
    pixel_is 345 151 FFFFFF && settled_screen "$work/shot.png" &&
        [ "$(compare -metric AE "$work/shot.png" "$work/packaged.png" null: 2>&1)" = 0 ]
}
if ! wait_until 10 same_screen; then
    # Both screens are kept beside the package, where they can be looked at.
    cp "$work/packaged.png" "$(dirname "$deb")/package-test-packaged.png"
    cp "$work/shot.png" "$(dirname "$deb")/package-test-console-data.png"
    fail "the packaged font's first screen differs from console-data's in \
$(compare -metric AE "$work/shot.png" "$work/packaged.png" null: 2>&1) pixels (both kept in $(dirname "$deb"))"
fi
kill "$app"
wait_for_exit 30 || true
app=""
umount "$root/tmp/.X11-unix"

step "apt-get purge glyphmonger"
in_root apt-get purge -y -q glyphmonger >>"$work/apt.log" 2>&1 || fail "apt-get purge"
in_root dpkg -s glyphmonger >/dev/null 2>&1 && fail "dpkg still knows glyphmonger"
while read -r path; do
    [ -f "$root$path" ] && fail "$path was left behind"
done <"$work/files"
umount "$root/proc"
step "installed, run and removed"

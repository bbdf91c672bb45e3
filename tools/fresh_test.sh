#!/bin/bash
# `make test` as a newcomer runs it: on a minimal Debian 12 root made by debootstrap,
# with only make, git and sudo added, as an ordinary user whom sudo lets install
# packages, in a clone of this tree's committed HEAD. At the end it prints what
# `make test` downloaded and installed, the figures the README gives. Needs root
# (debootstrap, chroot, mounts) and the Debian mirror; the root is made in WORK_DIR.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
work_parent=$(realpath "${1:?usage: fresh_test.sh WORK_DIR [JOBS]}")
jobs=${2:-4}
[ "$(id -u)" = 0 ] || { echo "fresh test: debootstrap and chroot need root"; exit 1; }

if [ "${GLYPH_FRESH_INSIDE:-}" != 1 ]; then
    mkdir -p "$work_parent"
    work=$(mktemp -d "$work_parent/fresh-XXXXXX")
    # The root's /proc, /sys and /dev are mounted in a namespace of the test's own, so
    # they are gone when it ends, before the root is removed from outside it.
    status=0
    GLYPH_FRESH_INSIDE=1 unshare --mount --propagation private "$0" "$work" "$jobs" || status=$?
    if grep -q " $work/" /proc/self/mountinfo; then
        echo "fresh test: $work still has mounts, so it is left in place" >&2
    else
        rm -rf "$work"
    fi
    exit "$status"
fi

work=$work_parent
root=$work/root
log=$work/steps.log
started=$SECONDS
step() { echo "== $1 ($((SECONDS - started)) s)"; }
fail() { echo "FAIL: $*"; exit 1; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"; }
# The sum of the installed packages' Installed-Size, in kB.
installed_kb() { in_root dpkg-query -W -f='${Installed-Size}\n' | awk '{s += $1} END {print s}'; }
# The bytes of the package files apt has fetched into its cache.
fetched_bytes() { find "$root/var/cache/apt/archives" -name '*.deb' -printf '%s\n' |
    awk '{s += $1} END {print s + 0}'; }
packages() { in_root dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed'; }

step "debootstrap a minimal Debian 12 root"
debootstrap --variant=minbase bookworm "$root" "$("$tree/tools/debian_mirror.sh")" \
    >"$log" 2>&1 || fail "debootstrap: $(tail -n 20 "$log")"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The names an installed Debian has in /etc/hosts and debootstrap leaves out:
# localhost, which the browser test's driver is reached at, and the host's own name,
# which sudo looks up.
printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n127.0.1.1\t%s\n' \
    "$(cat /proc/sys/kernel/hostname)" >>"$root/etc/hosts"

step "apt-get install make git sudo, and a user with sudo"
in_root apt-get update -q >>"$log" 2>&1 || fail "apt-get update: $(tail "$log")"
in_root apt-get install -y -q make git sudo >>"$log" 2>&1 || fail "apt-get install: $(tail "$log")"
in_root apt-get clean
in_root useradd --create-home --shell /bin/bash newcomer
echo 'newcomer ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/newcomer"
chmod 0440 "$root/etc/sudoers.d/newcomer"
before_kb=$(installed_kb)
before_packages=$(packages)

step "git clone of $(git -C "$tree" rev-parse --short HEAD)"
git clone -q "$tree" "$root/home/newcomer/glyphmonger"
in_root chown -R newcomer:newcomer /home/newcomer/glyphmonger

# as_newcomer COMMAND: COMMAND in the clone, as the user newcomer, in a login's bare
# environment. The root is made the root of a mount namespace of its own rather than a
# chroot: the kernel lets no chrooted process make a user namespace, which Chromium's
# sandbox needs when it runs as an ordinary user.
as_newcomer() {
    unshare --mount --propagation private sh -c '
        mount --rbind "$1" "$1" && cd "$1" && mkdir -p .host && pivot_root . .host &&
            umount -l /.host && rmdir /.host &&
            exec runuser -u newcomer -- env -i PATH=/usr/bin:/bin HOME=/home/newcomer \
                LANG=C.UTF-8 sh -c "cd ~/glyphmonger && $2"' \
        _ "$root" "$1" </dev/null
}
# figures WHAT: what was downloaded and installed since the user was made.
figures() {
    echo "$1 downloaded $(( $(fetched_bytes) / 1000000 )) MB and installed" \
        "$(( $(packages) - before_packages )) packages taking" \
        "$(( ($(installed_kb) - before_kb) / 1000 )) MB"
}

step "make deps-run as the user newcomer (the packages make run installs)"
as_newcomer "make deps-run" >>"$log" 2>&1 || fail "make deps-run: $(tail "$log")"
figures "make run"

step "make test JOBS=$jobs as the user newcomer"
status=0
as_newcomer "make test JOBS=$jobs" || status=$?

figures "make test"
[ "$status" = 0 ] || fail "make test ended with status $status"
step "make test passed on a fresh Debian 12"

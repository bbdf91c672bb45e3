#!/bin/bash
# `make run` as a user who cannot become root: with no sudo at all, and with a sudo
# that wants a password when there is no terminal to ask on, the Makefile says in one
# line what to run as root instead of failing inside sudo. A dpkg-query of the test's
# own reports one package missing; nothing is installed.
set -euo pipefail
makefile=$(realpath "${1:?usage: make_without_root.sh path/to/Makefile}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
mkdir -m 0755 "$work/tree" "$work/no-sudo" "$work/password-sudo"
cp "$makefile" "$work/tree/Makefile"
chmod 0644 "$work/tree/Makefile"
for bin in "$work/no-sudo" "$work/password-sudo"; do
    printf '#!/bin/sh\n[ "$3" = console-data ] && exit 1\necho "install ok installed"\n' >"$bin/dpkg-query"
    printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 1\n' >"$bin/apt-get"
    chmod 0755 "$bin/dpkg-query" "$bin/apt-get"
done
printf '#!/bin/sh\n[ "$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }\necho "sudo: a terminal is required to read the password" >&2\nexit 1\n' \
    >"$work/password-sudo/sudo"
chmod 0755 "$work/password-sudo/sudo"

as_user=()
if [ "$(id -u)" = 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
make_path=$(dirname "$(command -v make)")
status=0
for case in no-sudo password-sudo; do
    # Only the test's own programs, make and the shell's basics are on the PATH; no sudo
    # other than the test's.
    set +e
    output=$(HOME="$work" "${as_user[@]}" env PATH="$work/$case:$make_path:/bin" \
        make -C "$work/tree" deps-run </dev/null 2>&1)
    code=$?
    set -e
    expected="Missing Debian packages; as root, run: apt-get update && apt-get install -y -q --no-install-recommends console-data"
    if [ "$code" = 0 ] || ! grep -qxF "$expected" <<<"$output" || grep -q "apt-get ran\|sudo:" <<<"$output"; then
        echo "FAIL ($case): status $code, said:"
        echo "$output"
        status=1
    fi
done
[ "$status" = 0 ] && echo "make without root: one line with the command to run as root"
exit "$status"

#!/bin/bash
# `make test`'s package step as a user who is not root, with each kind of sudo a
# machine may have: none at all, one that wants a password when there is no terminal
# to ask on, one that refuses at a terminal (a user not in the sudoers file), and one
# that works. Each run sees only a bin folder of the test's own, so neither the real
# sudo nor the real apt-get can be reached: the test's dpkg-query reports one package
# missing, its apt-get only records how it was called. Where sudo cannot help, the
# Makefile says in one line what to run as root, naming each missing package once.
set -euo pipefail
makefile=$(realpath "${1:?usage: make_without_root.sh path/to/Makefile}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
mkdir -m 0755 "$work/tree"
cp "$makefile" "$work/tree/Makefile"
chmod 0644 "$work/tree/Makefile"
cases="no-sudo password-sudo refusing-sudo working-sudo"
for case in $cases; do
    bin=$work/$case
    mkdir -m 0755 "$bin"
    # The programs the Makefile's package step runs, and nothing else.
    for program in make sh grep id env true; do
        ln -s "$(type -P "$program")" "$bin/$program"
    done
    printf '#!/bin/sh\n[ "$3" = console-data ] && exit 1\necho "install ok installed"\n' >"$bin/dpkg-query"
    printf '#!/bin/sh\necho "apt-get ran: $*" >&2\n' \
        >"$bin/apt-get"
    chmod 0755 "$bin/dpkg-query" "$bin/apt-get"
done
printf '#!/bin/sh\n[ "$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }\necho "sudo: a terminal is required to read the password" >&2\nexit 1\n' \
    >"$work/password-sudo/sudo"
printf '#!/bin/sh\n[ "$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }\necho "user is not in the sudoers file." >&2\nexit 1\n' \
    >"$work/refusing-sudo/sudo"
printf '#!/bin/sh\n[ "$1" = -n ] && shift\nexec "$@"\n' >"$work/working-sudo/sudo"
chmod 0755 "$work"/*/sudo

as_user=()
if [ "$(id -u)" = 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
as_root="Missing Debian packages; as root, run: apt-get update && apt-get install -y -q --no-install-recommends console-data"
status=0
for case in $cases; do
    run=(make -C "$work/tree" deps-test)
    # The refusing sudo is met at a terminal, where sudo would ask for a password.
    [ "$case" = refusing-sudo ] && run=(script -qec "make -C $work/tree deps-test" /dev/null)
    set +e
    output=$(HOME="$work" "${as_user[@]}" env -i HOME="$work" PATH="$work/$case" \
        "$(command -v "${run[0]}")" "${run[@]:1}" </dev/null 2>&1 | tr -d '\r')
    code=${PIPESTATUS[0]}
    set -e
    said() { grep -qxF "$1" <<<"$output"; }
    case $case in
    working-sudo)
        ok=false
        [ "$code" = 0 ] && said "Installing: console-data" &&
            said "apt-get ran: install -y -q --no-install-recommends console-data" && ok=true ;;
    *)
        ok=false
        [ "$code" != 0 ] && said "$as_root" && ! grep -q "apt-get ran" <<<"$output" && ok=true ;;
    esac
    if [ "$ok" != true ]; then
        echo "FAIL ($case): status $code, said:"
        echo "$output"
        status=1
    fi
done
[ "$status" = 0 ] && echo "make without root: sudo used where it works, else one line with the command to run as root"
exit "$status"

#!/bin/sh
# Runs a test binary again as user 65534 when the suite runs as root, as CI does, so
# that file permissions mean what they mean to everyone else. Skips (77) when not root,
# where the suite is unprivileged already, or when that user cannot reach the binary.
# The test's temporary directories go under a root of its own that user 65534 owns,
# so that the mode of the machine's /tmp does not matter.
binary=$1
if [ "$(id -u)" != 0 ]; then
    echo "not root: the suite already runs unprivileged"
    exit 77
fi
as_nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
if ! $as_nobody test -x "$binary"; then
    echo "user 65534 cannot run $binary (a private build directory); skipped"
    exit 77
fi
# Beside the binary, which user 65534 can reach, as checked above.
root=$(mktemp -d "$(dirname "$binary")/unprivileged-XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
chmod 0755 "$root"
mkdir -m 0700 "$root/tmp" && chown 65534:65534 "$root/tmp" || exit 1
TMPDIR="$root/tmp" $as_nobody "$binary"

#!/bin/sh
# Under a file size limit both programs refuse the write with a message and keep the
# old file, instead of being killed by SIGXFSZ.
set -u
glyphconv=${1:?usage: file_size_limit.sh GLYPHCONV}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\r\n' $(for i in $(seq 16); do echo 1111111111111111; done) \
    $(for i in $(seq 16); do echo 0000000000000000; done) >"$work/A.BIN"
printf 'old bytes that must survive\n' >"$work/OLD.cur"
cp "$work/OLD.cur" "$work/expected"
# One block of 512 bytes: the 518-byte cursor file does not fit, the one-line message
# on standard error (a file too) does.
status=0
sh -c "ulimit -f 1; exec '$glyphconv' '$work/A.BIN' '$work/OLD.cur'" 2>"$work/err" || status=$?
if [ "$status" -ne 1 ]; then
    echo "glyphconv under a 512-byte file size limit: status $status, expected 1" >&2
    cat "$work/err" >&2
    exit 1
fi
if ! cmp -s "$work/OLD.cur" "$work/expected"; then
    echo "glyphconv changed the old file under a file size limit" >&2
    exit 1
fi
grep -q 'Disk full' "$work/err" || { echo "no 'Disk full' message:" >&2; cat "$work/err" >&2; exit 1; }
echo "file size limit: glyphconv refused with 'Disk full' and kept the old file"

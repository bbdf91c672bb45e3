#!/bin/bash
# The fault table: glyphconv saves over a file while strace makes one of the save's
# system calls fail, or kills the program at it, and the file is judged afterwards:
# its old bytes whole, the new bytes whole, or the old bytes whole beside it. Each
# system call is hit at each of its occurrences in a clean save (and from the second
# on, so that putting things back fails too), for a file with one name (the rename
# path) and with a second hard link (in place, longer and shorter than the new file),
# as root and as user 65534, in directories this test makes with the modes it needs,
# and for user 65534 also in a directory that takes no new file, where the copy of the
# old bytes waits in the user's state folder instead.
# One more save after each fault must leave only the user's files.
set -u
glyphconv=$(realpath "$1")

if ! strace -o /dev/null true 2>/dev/null; then
    echo "strace cannot trace here; skipped"
    exit 77
fi
syscalls=(openat flock fsync fdatasync pread64 pwrite64 write fallocate ftruncate fchmod
    fchown linkat rename unlink)
syscall_list=$(
    IFS=,
    echo "${syscalls[*]}"
)

# Beside the program rather than in /tmp, whose mode is not ours to rely on.
base=$(mktemp -d "$(dirname "$glyphconv")/save-faults-XXXXXX") || exit 1
trap 'rm -rf "$base"' EXIT
chmod 0755 "$base"
for i in $(seq 16); do printf '1001111111111111\r\n'; done >"$base/A.BIN"
for i in $(seq 16); do printf '0110000000000000\r\n'; done >>"$base/A.BIN"
chmod 0644 "$base/A.BIN"
mkdir "$base/expected"
"$glyphconv" "$base/A.BIN" "$base/expected/new.HEX" || exit 1
head -c 1200 /dev/zero | tr '\0' 'L' >"$base/expected/longer"
head -c 100 /dev/zero | tr '\0' 's' >"$base/expected/shorter"
chmod -R a+rX "$base/expected"

# Each user's table runs in a process of its own; what it found goes to its log.
fail() {
    echo "FAIL: $*"
}

# Makes the case directory: T.HEX with the old bytes, and L.HEX for a linked layout.
prepare() { # directory layout
    [ -d "$1" ] && chmod 0755 "$1"
    rm -rf "$1" && mkdir "$1"
    case $2 in
    single | closed) cp "$base/expected/longer" "$1/T.HEX" ;;
    linked-longer) cp "$base/expected/longer" "$1/T.HEX" && ln "$1/T.HEX" "$1/L.HEX" ;;
    linked-shorter) cp "$base/expected/shorter" "$1/T.HEX" && ln "$1/T.HEX" "$1/L.HEX" ;;
    esac
    chown -R "$owner" "$1"
    # A directory that takes no new file: the copy of the old bytes goes to the state
    # folder.
    [ "$2" = closed ] && chmod 0555 "$1"
}

old_bytes() { # layout
    [ "$1" = linked-shorter ] && echo "$base/expected/shorter" || echo "$base/expected/longer"
}

user_files() { # layout
    case $1 in single | closed) echo "T.HEX" ;; *) echo "L.HEX T.HEX" ;; esac
}

# Judges a directory after a fault: what T.HEX holds, what the exit status and the
# message said, and that one more save cleans up.
judge() { # directory layout row status
    local dir=$1 layout=$2 row=$3 status=$4 old
    old=$(old_bytes "$layout")
    local state=mixed beside=""
    if cmp -s "$dir/T.HEX" "$base/expected/new.HEX"; then
        state=new
    elif cmp -s "$dir/T.HEX" "$old"; then
        state=old
    else
        for copy in "$dir"/T.HEX.glyphmonger-old* "$XDG_STATE_HOME"/glyphmonger/T.HEX~*.glyphmonger-old*; do
            if [ -f "$copy" ] && cmp -s "$copy" "$old"; then
                state=beside
                beside=$(basename "$copy")
            fi
        done
    fi
    case $row in
    *KILL*) ;;
    *)
        if [ "$status" = 0 ] && [ "$state" != new ]; then
            fail "$row: status 0, but the file holds $state bytes"
        fi
        if [ "$status" != 0 ] && [ "$state" = beside ] && ! grep -q "old bytes are in $beside" "$dir.err"; then
            fail "$row: the old bytes are only in $beside and the message does not say so: $(cat "$dir.err")"
        fi
        ;;
    esac
    if [ "$state" = mixed ]; then
        fail "$row: T.HEX holds neither the old bytes nor the new, and no copy beside it holds the old ($(ls -A "$dir" | tr '\n' ' '))"
    fi
    if ! (cd "$dir" && $as "$glyphconv" ../A.BIN T.HEX 2>"$dir.err"); then
        fail "$row: the next save failed: $(cat "$dir.err")"
    fi
    local left
    left=$(ls -A "$dir" | tr '\n' ' ')
    if [ "$left" != "$(user_files "$layout") " ]; then
        fail "$row: after one more save the directory holds $left"
    fi
    left=$(ls -A "$XDG_STATE_HOME/glyphmonger" 2>/dev/null | tr '\n' ' ')
    if [ -n "$left" ]; then
        fail "$row: after one more save the state folder holds $left"
    fi
}

run_table() { # work directory
    local work=$1 layout syscall occurrence fault count start
    local layouts="single linked-longer linked-shorter"
    # Root may create files in any directory, so only user 65534 meets a closed one.
    [ "$user" = root ] || layouts="$layouts closed"
    for layout in $layouts; do
        # Where each system call occurs in a clean save.
        prepare "$work/case" "$layout"
        (cd "$work/case" && $as strace -o "$work/reference" -e trace="$syscall_list" \
            "$glyphconv" ../A.BIN T.HEX) || fail "$layout: the clean save failed"
        for syscall in "${syscalls[@]}"; do
            # The loader's calls and the input's open come before the save's.
            count=$(grep -c "^$syscall(" "$work/reference")
            start=$(($(sed -n '/^openat(.*A\.BIN/q;p' "$work/reference" | grep -c "^$syscall(") + 1))
            [ "$syscall" = openat ] && start=$((start + 1))
            [ "$count" -ge "$start" ] || continue
            for occurrence in $(seq "$start" "$count") "$((start + 1))+"; do
                for fault in error=EIO signal=SIGKILL; do
                    [ "$fault" = signal=SIGKILL ] && [ "${occurrence%+}" != "$occurrence" ] && continue
                    local row="$user $layout $syscall#$occurrence ${fault#*=}"
                    prepare "$work/case" "$layout"
                    # The braces keep the shell's "Killed" notice off the log.
                    {
                        (cd "$work/case" && $as strace -o /dev/null \
                            -e inject="$syscall:$fault:when=$occurrence" \
                            "$glyphconv" ../A.BIN T.HEX 2>"$work/case.err" >/dev/null)
                    } 2>/dev/null
                    local status=$?
                    echo "$row" >>"$work/rows"
                    judge "$work/case" "$layout" "$row" "$status"
                done
            done
        done
    done
}

# Each user's own state folder, where a copy goes when a directory takes none.
user=root owner=root as=""
mkdir "$base/root" && cp "$base/A.BIN" "$base/root/"
XDG_STATE_HOME="$base/root/state" run_table "$base/root" >"$base/root.log" 2>&1 &

nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
if [ "$(id -u)" = 0 ] && $nobody test -x "$glyphconv"; then
    user=65534 owner=65534:65534 as=$nobody
    mkdir -m 0700 "$base/nobody" && cp "$base/A.BIN" "$base/nobody/"
    chown -R 65534:65534 "$base/nobody"
    XDG_STATE_HOME="$base/nobody/state" run_table "$base/nobody" >"$base/nobody.log" 2>&1 &
else
    echo "not run as user 65534 (not root, or the build directory is private)"
fi
wait
cat "$base"/*.log
rows=$(cat "$base"/*/rows | wc -l)
failures=$(cat "$base"/*.log | grep -c '^FAIL')
echo "$rows faults, $failures failures"
[ "$rows" -gt 0 ] && [ "$failures" = 0 ]

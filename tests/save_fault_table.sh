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
# A link's target is saved through the link, which must stay a link. FAT-like file
# systems (no unnamed files, no modes, no locks) are played by injected EOPNOTSUPP,
# ENOSYS and ENOLCK: the save must succeed there and leave nothing behind. Names the
# user gave that look like the program's own stay through every row. An X bitmap pair
# and a theme are killed at each of their renames and judged as sets. A save does not
# read the folder (its cost must not grow with it).
# One more save after each fault must leave only the user's files.
set -u
glyphconv=$(realpath "$1")

if ! strace -o /dev/null true 2>/dev/null; then
    echo "strace cannot trace here; skipped"
    exit 77
fi
syscalls=(openat flock fsync fdatasync pread64 pwrite64 write fallocate ftruncate fchmod
    fchown linkat rename renameat unlink unlinkat newfstatat)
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
    # Names of the user's that look like the program's temporaries.
    echo precious >"$1/.glyphmonger-config"
    echo precious >"$1/.glyphmonger-abc123"
    case $2 in
    single | closed) cp "$base/expected/longer" "$1/T.HEX" ;;
    symlinked) cp "$base/expected/longer" "$1/R.HEX" && ln -s R.HEX "$1/T.HEX" ;;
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
    local own=".glyphmonger-abc123 .glyphmonger-config"
    case $1 in
    single | closed) echo "$own T.HEX" ;;
    symlinked) echo "$own R.HEX T.HEX" ;;
    *) echo "$own L.HEX T.HEX" ;;
    esac
}

# Whether a directory holds exactly the layout's files.
holds_user_files() { # directory layout
    [ "$(ls -A "$1" | sort | tr '\n' ' ')" = "$(user_files "$2" | tr ' ' '\n' | sort | tr '\n' ' ')" ]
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
        for copy in "$dir"/[TR].HEX.glyphmonger-old* "$XDG_STATE_HOME"/glyphmonger/[TR].HEX~*.glyphmonger-old*; do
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
    if [ "$layout" = symlinked ] && [ ! -L "$dir/T.HEX" ]; then
        fail "$row: T.HEX is no longer a link to R.HEX"
    fi
    if [ "$state" = mixed ]; then
        fail "$row: T.HEX holds neither the old bytes nor the new, and no copy beside it holds the old ($(ls -A "$dir" | tr '\n' ' '))"
    fi
    if ! (cd "$dir" && $as "$glyphconv" ../A.BIN T.HEX 2>"$dir.err"); then
        fail "$row: the next save failed: $(cat "$dir.err")"
    fi
    if ! holds_user_files "$dir" "$layout"; then
        fail "$row: after one more save the directory holds $(ls -A "$dir" | tr '\n' ' ')"
    fi
    local left
    left=$(ls -A "$XDG_STATE_HOME/glyphmonger" 2>/dev/null | tr '\n' ' ')
    if [ -n "$left" ]; then
        fail "$row: after one more save the state folder holds $left"
    fi
}

run_table() { # work directory
    local work=$1 layout syscall occurrence fault count start
    local layouts="single symlinked linked-longer linked-shorter"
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
                    # A kill at a look is a kill at the call before it.
                    [ "$fault" = signal=SIGKILL ] && [ "$syscall" = newfstatat ] && continue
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
        fat_rows "$work" "$layout"
    done
}

# The save on a file system without unnamed files, modes or locks: it succeeds, and
# leaves nothing behind, also before the next save.
fat_rows() { # work layout
    local work=$1 layout=$2 tmpfile injection
    tmpfile=$(grep '^openat(' "$work/reference" | grep -n O_TMPFILE | head -n 1 | cut -d: -f1)
    for injection in fchmod:error=ENOSYS flock:error=ENOLCK \
        ${tmpfile:+openat:error=EOPNOTSUPP:when=$tmpfile} \
        "fchmod:error=ENOSYS flock:error=ENOLCK ${tmpfile:+openat:error=EOPNOTSUPP:when=$tmpfile}"; do
        local row="$user $layout FAT-like ($injection)" args=() one
        for one in $injection; do args+=(-e "inject=$one"); done
        prepare "$work/case" "$layout"
        (cd "$work/case" && $as strace -o /dev/null "${args[@]}" \
            "$glyphconv" ../A.BIN T.HEX 2>"$work/case.err" >/dev/null)
        local status=$?
        echo "$row" >>"$work/rows"
        [ "$status" = 0 ] || fail "$row: status $status: $(cat "$work/case.err")"
        holds_user_files "$work/case" "$layout" ||
            fail "$row: the save left $(ls -A "$work/case" | tr '\n' ' ')"
        judge "$work/case" "$layout" "$row" "$status"
    done
}

# Sets: an X bitmap pair and a theme, killed at each rename (and link) of a run that
# replaces an older run's files. Each file must hold the old bytes or the new, and
# where some are new and some old, every new one's old bytes wait whole beside it;
# every alias of a theme stays a link. One more run leaves the set's names alone.
for i in $(seq 16); do printf '1111000011110000\r\n'; done >"$base/B.BIN"
for i in $(seq 16); do printf '0000111100001111\r\n'; done >>"$base/B.BIN"
aliases="arrow default top_left_arrow pointer hand1 pointing_hand"
pair_state() { # file old new
    if cmp -s "$1" "$3"; then echo new; elif cmp -s "$1" "$2"; then echo old; else echo mixed; fi
}
run_sets() { # work
    local work=$1 count k row status
    mkdir -p "$work/old" "$work/new"
    "$glyphconv" "$base/B.BIN" "$work/old/out.xbm" && "$glyphconv" "$base/A.BIN" "$work/new/out.xbm" ||
        fail "pair: the clean runs failed"
    prepare_pair() { rm -rf "$work/pair" && cp -a "$work/old" "$work/pair"; }
    prepare_pair
    strace -o "$work/pair.trace" -e trace=rename,renameat,renameat2 "$glyphconv" "$base/A.BIN" "$work/pair/out.xbm" || fail "pair: the traced run failed"
    for syscall in rename renameat; do
        count=$(grep -c "^$syscall(" "$work/pair.trace")
        for k in $(seq "$count"); do
            row="pair $syscall#$k KILL"
            echo "$row" >>"$work/rows"
            prepare_pair
            { strace -o /dev/null -e inject="$syscall:signal=SIGKILL:when=$k" "$glyphconv" "$base/A.BIN" "$work/pair/out.xbm" 2>/dev/null; } 2>/dev/null
            local bits mask
            bits=$(pair_state "$work/pair/out.xbm" "$work/old/out.xbm" "$work/new/out.xbm")
            mask=$(pair_state "$work/pair/out_mask.xbm" "$work/old/out_mask.xbm" "$work/new/out_mask.xbm")
            [ "$bits" != mixed ] && [ "$mask" != mixed ] || fail "$row: bits $bits, mask $mask"
            if [ "$bits" != "$mask" ]; then
                for name in out out_mask; do
                    old=$work/old/$name.xbm
                    if ! cmp -s "$work/pair/$name.xbm" "$old" &&
                        ! cmp -s "$work/pair/$name.xbm.glyphmonger-old" "$old"; then
                        fail "$row: $name.xbm is new, its old bytes are nowhere beside it ($(ls -A "$work/pair" | tr '\n' ' '))"
                    fi
                done
            fi
            "$glyphconv" "$base/A.BIN" "$work/pair/out.xbm" || fail "$row: the next run failed"
            [ "$(ls -A "$work/pair" | tr '\n' ' ')" = "out.xbm out_mask.xbm " ] ||
                fail "$row: after one more run the folder holds $(ls -A "$work/pair" | tr '\n' ' ')"
        done
    done

    theme() { "$glyphconv" --theme "$work/theme" "$1=left_ptr" "$2=hand2"; }
    rm -rf "$work/theme" && theme "$base/B.BIN" "$base/A.BIN" 2>/dev/null || fail "theme: the first run failed"
    cp -a "$work/theme" "$work/theme.old"
    strace -f -o "$work/theme.trace" -e trace=rename,renameat,renameat2,unlink,unlinkat,symlink,symlinkat "$glyphconv" --theme "$work/theme" "$base/A.BIN=left_ptr" "$base/B.BIN=hand2" || fail "theme: the traced run failed"
    for syscall in rename renameat unlink unlinkat symlink symlinkat; do
        count=$(grep -c "^$syscall(" "$work/theme.trace")
        for k in $(seq "$count"); do
            row="theme $syscall#$k KILL"
            echo "$row" >>"$work/rows"
            rm -rf "$work/theme" && cp -a "$work/theme.old" "$work/theme"
            { strace -o /dev/null -e inject="$syscall:signal=SIGKILL:when=$k" "$glyphconv" --theme "$work/theme" "$base/A.BIN=left_ptr" "$base/B.BIN=hand2" 2>/dev/null; } 2>/dev/null
            for alias in $aliases; do
                [ -L "$work/theme/cursors/$alias" ] || fail "$row: the alias $alias is missing"
            done
            for role in left_ptr hand2; do
                [ -f "$work/theme/cursors/$role" ] || fail "$row: the cursor $role is missing"
            done
            "$glyphconv" --theme "$work/theme" "$base/A.BIN=left_ptr" "$base/B.BIN=hand2" || fail "$row: the next run failed"
            [ "$(ls -A "$work/theme/cursors" | sort | tr '\n' ' ')" = "$(printf '%s\n' $aliases left_ptr hand2 | sort | tr '\n' ' ')" ] ||
                fail "$row: after one more run cursors/ holds $(ls -A "$work/theme/cursors" | tr '\n' ' ')"
        done
    done

    # A save reads no folder: in one of 3000 files it makes no getdents64 call.
    mkdir "$work/crowd" && (cd "$work/crowd" && seq 3000 | xargs touch)
    echo "sweep in a crowded folder" >>"$work/rows"
    (cd "$work/crowd" && strace -o "$work/crowd.trace" -e trace=getdents64 "$glyphconv" "$base/A.BIN" T.HEX) ||
        fail "the save in a crowded folder failed"
    ! grep -q '^getdents64(' "$work/crowd.trace" || fail "a save in a folder of 3000 files read the folder"
}
mkdir "$base/sets"
run_sets "$base/sets" >"$base/sets.log" 2>&1 &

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

#!/bin/bash
# The real window losing its X server (TERM and KILL of Xvfb), with the unsaved image
# kept and the exit status telling; and, as root, a state folder planted by another
# user refused with status 3 and the user's file untouched.
set -euo pipefail
binary=$(realpath "${1:?usage: window_kept_image.sh path/to/glyphmonger}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
open_session
# The logs of the run that failed go with the reason.
fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done
    exit 1
}
as_nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"

# start_app STATE [RUNNER...]: the editor in $work with XDG_STATE_HOME=STATE, started
# through RUNNER (a change of user) when one is given.
start_app() {
    local state=$1
    shift
    (cd "$work" && XDG_STATE_HOME="$state" exec "$@" "$binary") >"$work/out.log" 2>"$work/err.log" &
    app=$!
    window=$(wait_for_window "$app") || fail "no window appeared"
    title_is "Glyphmonger" || wait_until 20 title_is "Glyphmonger" || fail "no first screen"
}
title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
click() { xdotool mousemove --window "$window" --sync "$1" "$2" click 1; }
# WHITE, then cell (1,1); the title's "*" says the editor has taken the change.
paint_cell() {
    click 344 150
    click 10 10
    wait_until 20 title_is "*Glyphmonger" || fail "the painted cell did not register"
}
ended_with() {
    local status=0
    wait_for_exit 30 || fail "the editor did not end within 30 s"; status=$exit_status
    app=""
    [ "$status" = "$1" ] || fail "$2: exit status $status, not $1"
}
expect_kept() {
    [ "$(head -c 16 "$1" 2>/dev/null)" = 0001111111111111 ] || fail "$2: no image kept in $1"
    grep -qx "Unsaved image kept in $1" "$work/out.log" || fail "$2: the kept image's line"
}
lost_line="glyphmonger: the connection to the X server was lost"

# 1. The X server ends (TERM) or dies (KILL) under a changed image: the image is kept,
#    one line says the connection was lost, and the status is 1.
for signal in TERM KILL; do
    start_xvfb 1024x768x24 || fail "Xvfb did not start"
    start_app "$work/state"
    paint_cell
    kill -"$signal" "$xvfb_pid"
    ended_with 1 "Xvfb's SIG$signal"
    stop_xvfb
    expect_kept "$work/state/glyphmonger/unsaved.BIN" "Xvfb's SIG$signal"
    [ "$(cat "$work/err.log")" = "$lost_line" ] || fail "Xvfb's SIG$signal: stderr"
    rm -rf "$work/state"
done

# 2. With nothing changed nothing is kept, and the status is 1 all the same.
start_xvfb 1024x768x24 || fail "Xvfb did not start"
start_app "$work/state"
kill -KILL "$xvfb_pid"
ended_with 1 "Xvfb's SIGKILL, untouched image"
stop_xvfb
[ ! -e "$work/state" ] || fail "an untouched image is not kept"

# start_under_strace INJECTION: the editor in $work, its fsync calls failed or
# killed by strace as INJECTION says; $window is the editor's own.
start_under_strace() {
    rm -f "$work/pid"
    # The leak checker cannot work under ptrace and would fail the run; in a build with
    # the sanitizers this run goes without it.
    (cd "$work" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        XDG_STATE_HOME="$work/state" exec strace -f -o /dev/null -e trace=fsync \
        -e inject=fsync:"$1" sh -c 'echo $$ >pid; exec "$0"' "$binary") \
        >"$work/out.log" 2>"$work/err.log" &
    app=$!
    wait_until 20 test -s "$work/pid" || fail "strace did not start the editor"
    window=$(wait_for_window "$(cat "$work/pid")") || fail "no window appeared under strace"
}
quit() {
    focus_window "$window"
    xdotool key q
}

# 3. A full disk while keeping: "Disk full" in one line, status 3, the image kept
#    before untouched and nothing left beside it.
start_xvfb 1024x768x24 || fail "Xvfb did not start"
mkdir -m 0700 -p "$work/state/glyphmonger"
echo "an older image" >"$work/state/glyphmonger/unsaved.BIN"
start_under_strace error=ENOSPC
paint_cell
quit
ended_with 3 "a full disk while keeping"
grep -qx "glyphmonger: could not keep the unsaved image in .*: Disk full" "$work/err.log" ||
    fail "a full disk's line"
[ "$(cat "$work/state/glyphmonger/unsaved.BIN")" = "an older image" ] || fail "the older image"
[ "$(ls -A "$work/state/glyphmonger")" = unsaved.BIN ] || fail "a failed keep left a file"

# 4. An editor killed in the middle of keeping (at its fsync) leaves at most its
#    temporary beside the kept name (none where the file system has unnamed files);
#    the next editor that keeps an image removes it, so the folder then holds the kept
#    image alone.
start_under_strace signal=SIGKILL
paint_cell
quit
ended_with 137 "a kill at the keeping's fsync"
left=$(ls -A "$work/state/glyphmonger" | grep -vx unsaved.BIN || true)
case "$left" in "" | .glyphmonger=[0-9][0-9]) ;; *) fail "the killed keep left '$left'" ;; esac
start_app "$work/state"
paint_cell
quit
ended_with 0 "Q after a killed keep"
[ "$(ls -A "$work/state/glyphmonger")" = unsaved.BIN ] ||
    fail "the folder holds: $(ls -A "$work/state/glyphmonger")"
expect_kept "$work/state/glyphmonger/unsaved.BIN" "Q after a killed keep"
stop_xvfb
rm -rf "$work/state"

# 5. Every signal whose default would end the editor ends it as Q does: status 0 and
#    the image kept.
start_xvfb 1024x768x24 || fail "Xvfb did not start"
for signal in TERM INT HUP QUIT USR1 USR2 ALRM PIPE PROF VTALRM XCPU IO PWR STKFLT RTMIN RTMAX; do
    start_app "$work/state"
    paint_cell
    kill -"$signal" "$app"
    ended_with 0 "SIG$signal"
    expect_kept "$work/state/glyphmonger/unsaved.BIN" "SIG$signal"
    rm -rf "$work/state"
done

# 6. A Q held down as the window opens was pressed for something else: the editor
#    stays, through the key's auto-repeat, until a Q it sees pressed.
xdotool keydown q
start_app "$work/state"
paint_cell
sleep_until=$((SECONDS + 2))
while [ "$SECONDS" -lt "$sleep_until" ] && kill -0 "$app" 2>/dev/null; do
    sleep 0.1
done
xdotool keyup q
kill -0 "$app" 2>/dev/null || fail "a Q held as the window opened quit the editor"
quit
ended_with 0 "Q after the held one was let go"
expect_kept "$work/state/glyphmonger/unsaved.BIN" "Q after a held one"
rm -rf "$work/state"
stop_xvfb

if [ "$(id -u)" != 0 ]; then
    # A skip, so that the run says so: the scenarios below need another user.
    echo "6 scenarios passed; the rest need root, to plant another user's files"
    exit 77
fi

# 7. Root's editor in a shared state home (mode 1777) where user 65534 made the
#    folder and a link in it to root's private file: the folder is refused in one line,
#    the status is 3, and the file keeps its bytes.
chmod 0755 "$work"
mkdir -m 1777 "$work/shared"
mkdir -m 0700 "$work/root"
echo "root's own secret" >"$work/root/VICTIM"
chmod 0600 "$work/root/VICTIM"
$as_nobody sh -ec "mkdir -m 0777 '$work/shared/glyphmonger'
    ln -s '$work/root/VICTIM' '$work/shared/glyphmonger/unsaved.BIN'"
start_xvfb 1024x768x24 || fail "Xvfb did not start"
start_app "$work/shared"
paint_cell
quit
ended_with 3 "a state folder of another user's"
[ "$(cat "$work/root/VICTIM")" = "root's own secret" ] || fail "the link was followed"
grep -q "belongs to user 65534, not to you" "$work/err.log" || fail "the refusal's reason"
# The sanitizers' leak report may follow; the editor's own lines are what count.
[ "$(grep -c '^glyphmonger:' "$work/err.log")" = 1 ] || fail "the refusal is one line"

# 8. User 65534's editor loses the X server too and keeps the image in a state folder
#    it makes for itself.
if $as_nobody test -x "$binary"; then
    mkdir -m 0755 "$work/nobody"
    chown 65534:65534 "$work/nobody"
    start_app "$work/nobody/state" $as_nobody
    paint_cell
    kill -KILL "$xvfb_pid"
    ended_with 1 "Xvfb's SIGKILL under user 65534"
    expect_kept "$work/nobody/state/glyphmonger/unsaved.BIN" "user 65534"
    [ "$(stat -c %u:%a "$work/nobody/state/glyphmonger")" = 65534:700 ] ||
        fail "user 65534's state folder: $(stat -c %u:%a "$work/nobody/state/glyphmonger")"
else
    echo "user 65534 cannot run $binary: its scenario skipped"
fi
stop_xvfb

echo "window kept image: 6 scenarios passed"

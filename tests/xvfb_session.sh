# Sourced by the window tests and the tools/ measurements: an X server of their own,
# the window of a process they started, and an end that leaves nothing behind.

# open_session: a scratch folder in $work, and on every exit the program under test
# ($app) and the X server stopped and the folder removed.
open_session() {
    work=$(mktemp -d)
    app=""
    trap end_session EXIT
}

end_session() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# start_xvfb SCREEN...: starts Xvfb with the given screens (WIDTHxHEIGHTxDEPTH) on a
# display number the server picks itself, sets DISPLAY and xvfb_pid. Other programs
# share this machine, so no number is chosen here.
start_xvfb() {
    local fifo screens=() index=0 number
    for screen in "$@"; do
        screens+=(-screen "$index" "$screen")
        index=$((index + 1))
    done
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    if ! read -r -t 10 number <"$fifo"; then
        rm -f "$fifo"
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}

# wait_until SECONDS COMMAND...: runs COMMAND every 20 ms until it succeeds; fails
# after SECONDS.
wait_until() {
    local deadline=$((SECONDS + $1 + 1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# focus_window WINDOW: gives WINDOW the keyboard and waits until the X server says it
# has it; fails after 20 s, saying where the focus is instead.
focus_window() {
    xdotool windowfocus "$1" 2>/dev/null || true
    wait_until 20 window_has_focus "$1" ||
        fail "window $1 never took the keyboard focus (it is on $(xdotool getwindowfocus 2>/dev/null))"
}
window_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# wait_for_exit SECONDS: waits for the program under test ($app) to end and sets
# exit_status to its status. One still running after SECONDS is killed, and the wait
# fails with a line saying so, rather than waiting for ever.
wait_for_exit() {
    if ! wait_until "$1" app_ended; then
        echo "the program (pid $app) was still running after $1 s; killed" >&2
        kill -KILL "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        app=""
        return 1
    fi
    exit_status=0
    wait "$app" || exit_status=$?
    app=""
}
# Bash collects an ended child at once, so kill -0 stops finding it.
app_ended() { ! kill -0 "$app" 2>/dev/null; }

# wait_for_window PID [SECONDS]: prints the id of PID's viewable window once there is
# one; fails after SECONDS (10).
wait_for_window() {
    local pid=$1 deadline=$((SECONDS + ${2:-10})) found
    while [ "$SECONDS" -lt "$deadline" ]; do
        found=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n1 || true)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.02
    done
    return 1
}

# window_geometry WINDOW: "WIDTHxHEIGHT+X+Y" of the window on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
        END {printf "%sx%s+%s+%s\n", w, h, x, y}'
}

# wait_for_geometry WINDOW GEOMETRY [SECONDS]: waits until the window has it.
wait_for_geometry() {
    local deadline=$((SECONDS + ${3:-10}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ "$(window_geometry "$1")" = "$2" ] && return 0
        sleep 0.02
    done
    return 1
}

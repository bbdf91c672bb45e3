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

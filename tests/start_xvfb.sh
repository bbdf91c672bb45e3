#!/bin/bash
# A private X server for a test script. Source it, then call
#   start_xvfb WORK_DIR [WIDTHxHEIGHTxDEPTH]
# It returns once the server takes connections, with DISPLAY exported and xvfb_pid
# set; the caller's clean-up kills xvfb_pid. The server picks a free display itself
# (-displayfd), so no test can type into another program's window.
start_xvfb() {
    local work=${1:?start_xvfb needs a work directory} screen=${2:-1024x768x24} number=""
    mkfifo "$work/xvfb.displayfd"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/xvfb.displayfd" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # Xvfb writes the display's number once it listens; a server that dies first
    # closes the pipe, and read returns empty.
    read -r -t 30 number <"$work/xvfb.displayfd" || true
    rm -f "$work/xvfb.displayfd"
    if [ -z "$number" ]; then
        echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"
        return 1
    fi
    export DISPLAY=":$number"
}

# Runs a command until it succeeds, every 20 ms for at most $2 seconds.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds + 1))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

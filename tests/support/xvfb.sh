# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that need a real X server.

# start_xvfb WORKDIR [resets]: starts Xvfb, sets xvfb_pid and display (":N"); exits the test
# when it does not start. -displayfd lets the server pick a free display number and tell it once
# it accepts clients; -noreset keeps it from resetting, and refusing clients meanwhile, when the
# last client goes. With "resets" it does reset, as a desktop's X server does when its session
# ends: for programs that are its only client. Stopping it is the caller's, through xvfb_pid.
start_xvfb() {
    local work=$1
    local reset=-noreset
    [ "${2:-}" = resets ] && reset=
    # shellcheck disable=SC2086 # no option is no word
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp $reset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        cat "$work/xvfb.log"
        echo "FAIL: Xvfb did not start"
        exit 1
    fi
    display=":$(head -n 1 "$work/display")"
}

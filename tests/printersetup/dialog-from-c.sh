#!/bin/bash
# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# The printer setup dialog shown by a plain C program (qtrnpsd_host) that loads the library by
# name, on a private X server, driven from the keyboard as a user would; and the calls that
# must fail cleanly: from a second thread, with no display, and with an X server that is gone.
#
#   dialog-from-c.sh HOST LIBRARY_DIR WORK_DIR
#
# Needs Xvfb, xdotool and lpstat, and the private print server (CUPS_SERVER).
set -u

host=${1:?usage: dialog-from-c.sh HOST LIBRARY_DIR WORK_DIR}
libdir=${2:?library folder}
work=${3:?work folder}
queue=SlabrookLaser

for tool in Xvfb xdotool lpstat; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

failures=()
fail() { failures+=("$*"); echo "FAIL: $*"; }
pass() { echo "ok: $*"; }

rm -rf "$work"
mkdir -p "$work/run"
chmod 0700 "$work/run"

xvfb_pid=
host_pid=
cleanup() {
    [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work"

# run_host WORD MODE SETTINGS [DISPLAY]: the host with the library found by name on the loader's
# path, and no Qt platform chosen for it; output in WORD.out and WORD.err.
# Under a sanitizer build the host runs without the leak checker: its tracer faults now and then
# while stopping the host's threads at exit, and the library's leaks are checked in process by
# the library's own tests.
run_host() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY LD_LIBRARY_PATH="$libdir" XDG_RUNTIME_DIR="$work/run" \
        DISPLAY="${4:-}" "$host" "$2" "$3" >"$work/$1.out" 2>"$work/$1.err"
}

# Alt+Z gives the paper list the focus; Tab goes past the source list (the stored printer has no
# trays to choose) to the orientation options, Down picks Landscape and Return presses the
# default button, OK.
settings="$work/host.ini"
printf '[Host]\r\nPrinter_Name=%s\r\n' "$queue" >"$settings"
# A desktop whose locale writes a decimal comma: the library's application must not change the
# host's own C locale.
LC_ALL=de_DE.UTF-8 run_host dialog dialog "$settings" "$display" &
host_pid=$!
if window=$(DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible --name '^Printer Setup$' | head -n 1) \
    && [ -n "$window" ]; then
    pass "the dialog is shown"
    sleep 0.5
    DISPLAY="$display" xdotool windowfocus --sync "$window"
    DISPLAY="$display" xdotool key --delay 150 alt+z Tab Down Return
else
    fail "no window titled \"Printer Setup\" appeared"
fi
wait "$host_pid"
status=$?
host_pid=
[ "$status" -eq 0 ] || fail "the host ended with status $status: $(cat "$work/dialog.err")"
grep -qx 'dialog 1' "$work/dialog.out" || fail "OK did not confirm the dialog: $(cat "$work/dialog.out")"
grep -qix 'Printer_Orientation=2' <(tr -d '\r' <"$settings") || fail "Landscape was not stored: $(cat "$settings")"
position=$(lpstat -e | grep -nx "$queue" | cut -d: -f1)
grep -qx "recall $((position - 1)) orientation 2" "$work/dialog.out" \
    || fail "the recall did not give $queue at position $((position - 1)), landscape: $(cat "$work/dialog.out")"
pass "$(tr '\n' ';' <"$work/dialog.out")"

grep -qx 'decimal point \.' "$work/dialog.out" || fail "the dialog changed the host's locale: $(cat "$work/dialog.out")"

# The new recall hands the queue's name and the choice as CUPS job options.
grep -qx "choice 0 $queue copies=1 orientation-requested=4 .*" "$work/dialog.out" \
    || fail "the recall of the choice did not name $queue, landscape: $(cat "$work/dialog.out")"

# Once the library's application runs on the main thread, another thread still gets 0.
grep -qx 'second thread 0' "$work/dialog.out" || fail "a second thread after the dialog did not get 0"
grep -q 'qtrnpsd: .*thread' "$work/dialog.err" || fail "no message for the second thread: $(cat "$work/dialog.err")"

# check_refused WORD MODE DISPLAY EXPECTED-LINE MESSAGE-PATTERN
check_refused() {
    run_host "$1" "$2" "$work/$1.ini" "$3"
    local status=$?
    [ "$status" -eq 0 ] || fail "$1: the host ended with status $status: $(cat "$work/$1.err")"
    grep -qx "$4" "$work/$1.out" || fail "$1: expected '$4', got: $(cat "$work/$1.out")"
    grep -q "$5" "$work/$1.err" || fail "$1: no message matching '$5': $(cat "$work/$1.err")"
    grep -qx 'recall -1 orientation 0' "$work/$1.out" || fail "$1: the recall did not run after the refusal"
    pass "$1: $(head -n 1 "$work/$1.err")"
}
check_refused first-call-on-second-thread thread "$display" 'second thread 0' 'qtrnpsd: .*main thread'
check_refused no-display dialog "" 'dialog 0' 'qtrnpsd: .*no display'
check_refused x-server-gone dialog ":32767" 'dialog 0' 'qtrnpsd: .*does not answer'

# An X server that resets when its last client goes, as a session's does: the host is its only
# client, through the library, twenty times over, and the dialog shows every time.
reset_work="$work/resets"
mkdir -p "$reset_work"
outer_pid=$xvfb_pid
outer_display=$display
start_xvfb "$reset_work" resets
reset_pid=$xvfb_pid
xvfb_pid=$outer_pid
shown=0
for run in $(seq 20); do
    run_host "once-$run" once "$work/once.ini" "$display" &
    host_pid=$!
    # Nothing else connects until the library's own connection is made: another client would
    # keep the server from resetting.
    sleep 1.5
    if window=$(DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --name '^Printer Setup$' 2>/dev/null | head -n 1) \
        && [ -n "$window" ]; then
        DISPLAY="$display" xdotool windowfocus --sync "$window" key Escape 2>/dev/null
    fi
    wait "$host_pid"
    status=$?
    host_pid=
    if [ "$status" -eq 0 ] && grep -qx 'dialog 0' "$work/once-$run.out"; then
        shown=$((shown + 1))
    else
        fail "start $run on a resetting X server: status $status, $(cat "$work/once-$run.out" "$work/once-$run.err")"
    fi
done
kill "$reset_pid" 2>/dev/null
display=$outer_display
[ "$shown" -eq 20 ] && pass "the dialog showed on all 20 starts on an X server that resets"

if [ ${#failures[@]} -gt 0 ]; then
    echo
    echo "${#failures[@]} check(s) failed:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "a C program shows the dialog, and calls that cannot show it get 0 and a message"

#!/bin/bash
# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a private prefix and starts it on a private X server the ways a desktop
# does, as a new user meets it: from the menu entry with no settings file, then by opening a job
# file as a double click in the file manager does. Checks the windows and the data folders, and
# keeps screenshots for people to look at (OUTPUT_DIR/slabrook-*.png).
#
#   desktop-session.sh BUILD_DIR JOBFILE OUTPUT_DIR WORK_DIR
#
# Needs Xvfb (xvfb), import, compare and identify (imagemagick), xwininfo and xprop (x11-utils),
# xdotool, gio (libglib2.0-bin), update-desktop-database (desktop-file-utils) and update-mime-database
# (shared-mime-info).
set -u

build=${1:?usage: desktop-session.sh BUILD_DIR JOBFILE OUTPUT_DIR WORK_DIR}
jobfile=${2:?job file}
output=${3:?output folder}
work=${4:?work folder}
app_id=com.fernhollowsoftware.Slabrook

for tool in Xvfb import compare identify xwininfo xprop xdotool gio update-desktop-database update-mime-database; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

failures=()
fail() { failures+=("$*"); echo "FAIL: $*"; }
pass() { echo "ok: $*"; }

rm -rf "$work"
mkdir -p "$work/home" "$work/run" "$output"
chmod 0700 "$work/run"
# Screenshots of an earlier run would pass for this one's.
rm -f "$output"/slabrook-*.png
# Blanks and an ampersand in the name must survive the desktop entry's Exec line.
job="$work/Garage & Shed.cej"
cp "$jobfile" "$job"

# The install, and what the Debian triggers do after it: the MIME and desktop databases.
prefix="$work/prefix"
if ! "${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install failed"
    exit 1
fi
XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
desktop="$prefix/share/applications/$app_id.desktop"

xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    # A program whose window never showed ends with its X server.
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work"
echo "X server on $display"

data="$work/home/data"

# in_session COMMAND...: runs a command in the user's session: the private prefix first on PATH
# and XDG_DATA_DIRS, and no print server of the machine's own (the test's, when it has one).
in_session() {
    env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$work/home" XDG_DATA_HOME="$data" \
        XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_CONFIG_HOME="$work/home/config" \
        XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        DISPLAY="$display" CUPS_SERVER="${CUPS_SERVER:-$work/no-print-server}" \
        "$@"
}

# The program started by gio is found through its window.
stop_program() {
    [ -n "$program_pid" ] || return 0
    kill "$program_pid" 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    program_pid=
}

# The ids of the top-level windows that are on the screen.
viewable_windows() {
    local id
    xwininfo -display "$display" -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | while read -r id; do
        xwininfo -display "$display" -id "$id" | grep -q 'Map State: IsViewable' && echo "$id"
    done
}

window_name() {
    xwininfo -display "$display" -id "$1" | sed -n 's/^xwininfo: Window id: 0x[0-9a-f]* "\(.*\)"$/\1/p'
}

# wait_for_window TITLE: sets $window to the shown window of that title and $program_pid to its
# process, or fails.
wait_for_window() {
    local id
    window=
    for _ in $(seq 300); do
        for id in $(viewable_windows); do
            [ "$(window_name "$id")" = "$1" ] && window=$id
        done
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        fail "no window titled \"$1\" appeared; gio wrote: $(cat "$work/gio.log")"
        xwininfo -display "$display" -root -children
        return 1
    fi
    program_pid=$(xprop -display "$display" -id "$window" _NET_WM_PID | sed -n 's/.* = \([0-9]*\)$/\1/p')
    pass "window \"$1\" is shown"
}

# wait_for_another_window WHAT: sets $window to a shown window other than $window, or fails.
wait_for_another_window() {
    local main=$window id
    window=
    for _ in $(seq 300); do
        for id in $(viewable_windows); do
            [ "$id" != "$main" ] && window=$id
        done
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        fail "no $1 appeared; the program wrote: $(cat "$work/gio.log")"
        window=$main
        return 1
    fi
    pass "$1 \"$(window_name "$window")\" is shown"
}

# capture NAME: keeps the screenshot of $window once two captures in a row are the same (the
# window has finished painting), and one of the whole screen.
capture() {
    local shot="$output/$1.png" previous="$work/previous.png" colours
    import -display "$display" -window "$window" "$previous"
    for _ in $(seq 50); do
        sleep 0.2
        import -display "$display" -window "$window" "$shot"
        [ "$(compare -metric AE "$previous" "$shot" null: 2>&1)" = 0 ] && break
        cp "$shot" "$previous"
    done
    import -display "$display" -window root "$output/$1-screen.png"
    echo "screenshots: $shot $output/$1-screen.png"
    # A window that failed to draw is one or two flat colours.
    colours=$(identify -format '%k' "$shot")
    [ "$colours" -gt 50 ] || fail "$1: the window shows only $colours colours"
}

# Nothing else is asked of a new user: the main window is the only one on the screen.
expect_alone() {
    local id others=()
    for id in $(viewable_windows); do
        [ "$id" = "$window" ] || others+=("$id \"$(window_name "$id")\"")
    done
    [ ${#others[@]} -eq 0 ] || fail "$1: other windows are open: ${others[*]}"
}

# From the menu: no settings file, no data folder, an empty job.
in_session gio launch "$desktop" >>"$work/gio.log" 2>&1 || fail "gio launch $app_id.desktop failed: $(cat "$work/gio.log")"
if wait_for_window "Slabrook"; then
    capture slabrook-first-start
    expect_alone "first start"
    for folder in Jobs Mixes; do
        [ -d "$data/Fernhollow Software/Slabrook/$folder" ] || fail "the first start did not create the $folder folder"
    done
    pass "first start created the Jobs and Mixes folders"

    # The desktop groups the window under the menu entry by its class.
    wm_class=$(xprop -display "$display" -id "$window" WM_CLASS)
    wanted_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    case "$wm_class" in
        *"\"$wanted_class\""*) pass "WM_CLASS matches StartupWMClass=$wanted_class" ;;
        *) fail "StartupWMClass=$wanted_class but the window has $wm_class" ;;
    esac
    # The task bar shows the program's own icon.
    xprop -display "$display" -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' \
        || fail "the window carries no 32 x 32 icon"

    # The help is one key away: F1 opens Help > Contents from the installed collection.
    DISPLAY="$display" xdotool windowfocus --sync "$window" key F1
    if wait_for_another_window "help window"; then
        capture slabrook-help
    fi
fi
stop_program

# A double click on a job file: its MIME type leads to the desktop entry, which names the file
# on the command line. The title names the job once the file is open.
type=$(in_session gio info -a standard::content-type "$job" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-slabrook-job ] || fail "the job file's type is '$type'"
in_session gio open "$job" >>"$work/gio.log" 2>&1 || fail "gio open $(basename "$job") failed: $(cat "$work/gio.log")"
if wait_for_window "$(basename "$job") - Slabrook"; then
    capture slabrook-main-window
    expect_alone "opening a job"
fi
stop_program

if [ ${#failures[@]} -gt 0 ]; then
    echo
    echo "${#failures[@]} check(s) failed:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "the menu entry starts the program for a new user, and a job file opens in it"

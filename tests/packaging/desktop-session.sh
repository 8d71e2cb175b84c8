#!/bin/bash
# Starts the program on a private X server as a new user would meet it: no settings file, a job
# file named on the command line (as the file manager passes it). Checks the window and the data
# folders, and keeps screenshots for people to look at.
#
#   desktop-session.sh PROGRAM JOBFILE DESKTOP_FILE OUTPUT_DIR WORK_DIR
#
# Needs Xvfb (xvfb), import and compare (imagemagick), xwininfo and xprop (x11-utils).
set -u

program=${1:?usage: desktop-session.sh PROGRAM JOBFILE DESKTOP_FILE OUTPUT_DIR WORK_DIR}
jobfile=${2:?job file}
desktop=${3:?desktop file}
output=${4:?output folder}
work=${5:?work folder}

for tool in Xvfb import compare identify xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

failures=()
fail() { failures+=("$*"); echo "FAIL: $*"; }
pass() { echo "ok: $*"; }

rm -rf "$work"
mkdir -p "$work/home" "$work/run" "$output"
chmod 0700 "$work/run"
job="$work/$(basename "$jobfile")"
cp "$jobfile" "$job"

xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

# -displayfd lets the server pick a free display number and tell it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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
echo "X server on $display"

data="$work/home/data"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$work/home/config" \
    XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    DISPLAY="$display" QT_QPA_PLATFORM=xcb CUPS_SERVER="${CUPS_SERVER:-$work/no-print-server}" \
    "$program" "$job" >"$work/program.log" 2>&1 &
program_pid=$!

# The title names the job once the file is open.
title="$(basename "$job") - Slabrook"
window=
for _ in $(seq 300); do
    window=$(xwininfo -display "$display" -name "$title" 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    if [ -n "$window" ] && xwininfo -display "$display" -id "$window" | grep -q 'Map State: IsViewable'; then
        break
    fi
    window=
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    fail "no window titled \"$title\" appeared; the program wrote: $(cat "$work/program.log")"
    xwininfo -display "$display" -root -children
    exit 1
fi
pass "window \"$title\" is shown"

# Wait until two captures in a row are the same: the window has finished painting.
shot="$output/slabrook-main-window.png"
previous="$work/previous.png"
import -display "$display" -window "$window" "$previous"
for _ in $(seq 50); do
    sleep 0.2
    import -display "$display" -window "$window" "$shot"
    differing=$(compare -metric AE "$previous" "$shot" null: 2>&1)
    [ "$differing" = 0 ] && break
    cp "$shot" "$previous"
done
import -display "$display" -window root "$output/slabrook-screen.png"
echo "screenshots:"
echo "  $shot"
echo "  $output/slabrook-screen.png"

# A window that failed to draw is one or two flat colours.
colours=$(identify -format '%k' "$shot")
[ "$colours" -gt 50 ] || fail "the main window shows only $colours colours"

# The desktop groups the window under the menu entry by its class.
wm_class=$(xprop -display "$display" -id "$window" WM_CLASS)
wanted_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
case "$wm_class" in
    *"\"$wanted_class\""*) pass "WM_CLASS matches StartupWMClass=$wanted_class" ;;
    *) fail "StartupWMClass=$wanted_class but the window has $wm_class" ;;
esac

# Nothing else is asked of a new user: the main window is the only one on the screen.
others=()
while read -r id; do
    [ "$id" = "$window" ] && continue
    if xwininfo -display "$display" -id "$id" | grep -q 'Map State: IsViewable'; then
        others+=("$(xwininfo -display "$display" -id "$id" | sed -n 's/^xwininfo: Window id: //p')")
    fi
done < <(xwininfo -display "$display" -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
[ ${#others[@]} -eq 0 ] || fail "other windows are open at start: ${others[*]}"

for folder in Jobs Mixes; do
    [ -d "$data/Fernhollow Software/Slabrook/$folder" ] || fail "the first start did not create the $folder folder"
done
pass "first start created the Jobs and Mixes folders"

kill -0 "$program_pid" 2>/dev/null || fail "the program ended on its own: $(cat "$work/program.log")"

if [ ${#failures[@]} -gt 0 ]; then
    echo
    echo "${#failures[@]} check(s) failed:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "the program starts on a fresh account and shows the job"

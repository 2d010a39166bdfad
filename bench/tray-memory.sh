#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray application's resident memory over a folder of COUNT tasks in 20 lists, started
# under Xvfb (with trayer as the system tray, so that the panel starts closed) on a private
# session bus with everything in a temporary home, after a first start that made the mirror and
# the parse cache: 15 s after start with the panel closed, with the panel open, and after COMMANDS commands handed to it by the
# command line and OPENINGS openings and closings of the panel (RSS and the largest RSS, from
# /proc/PID/status; with smaps_rollup's split into anonymous and file-backed pages).
#   bench/tray-memory.sh [COUNT] [COMMANDS] [OPENINGS] [DISPLAY]   (after a release build)
set -eu
if [ -z "${TRAY_MEMORY_BUS:-}" ]; then
    TRAY_MEMORY_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
count=${1:-10000}
commands=${2:-400}
openings=${3:-20}
display=${4:-:85}
tarvo=${TARVO:-./build-release/Tarvo/tarvo}
work=$(mktemp -d)
app= xvfb= trayer=
trap '[ -z "$app" ] || kill "$app" 2>/dev/null; [ -z "$trayer" ] || kill "$trayer" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/tray-session.sh"
start_tray_session "$count" "$display"

report() {
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app/status")
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$app/status")
    anon=$(awk '/^Anonymous/ {print $2}' "/proc/$app/smaps_rollup")
    file=$(awk '/^Rss_File/ {print $2}' "/proc/$app/smaps_rollup" 2>/dev/null || echo -)
    printf '%-40s RSS %6d KB (%5.1f MB)  anonymous %6d KB  max %6d KB\n' "$1" "$rss" \
        "$(echo "$rss / 1024" | bc -l)" "$anon" "$hwm"
}
toggle() {
    dbus-send --session --print-reply --dest=org.tarvo.Tarvo /org/tarvo/Tarvo \
        org.tarvo.Tarvo.TogglePanel >/dev/null
}

# The first start makes the mirror and the parse cache, as any later start finds them.
"$tarvo" --folder "$work/tasks" 2>"$work/first.log" &
app=$!
sleep 15
if ! kill "$app"; then
    echo "the first start ended early:" >&2
    tail -5 "$work/first.log" >&2
    exit 1
fi
wait "$app" || true
"$tarvo" --folder "$work/tasks" 2>"$work/app.log" &
app=$!
sleep 15
report "15 s after start, panel closed"
toggle
sleep 3
report "panel open"
toggle
sleep 2
report "panel closed again"

i=0
for _ in $(seq "$commands"); do
    case $((i % 4)) in
    0) "$tarvo" list --json >/dev/null ;;
    1) "$tarvo" list >/dev/null ;;
    2) "$tarvo" lists >/dev/null ;;
    3) "$tarvo" list --completed >/dev/null ;;
    esac
    i=$((i + 1))
done
sleep 2
report "after $commands commands"
for _ in $(seq "$openings"); do
    toggle
    sleep 1
    toggle
    sleep 0.5
done
sleep 2
report "after $openings panel openings (closed)"
toggle
sleep 3
report "panel open again"

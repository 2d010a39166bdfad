#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `tarvo list --json` as a whole process over a folder of COUNT tasks in 20 lists, cold
# (no parse cache) and warm, next to `todoman --porcelain list` on the same folder, then handed
# to the running application (with nothing changed, and with one file changed by another
# program before each run): best of RUNS wall-clock seconds and the largest resident set (of
# the application itself for the last two). Everything lives in a temporary home, on a private
# session bus.
#   bench/list-json.sh [COUNT] [RUNS]      (from the source folder, after a release build)
set -eu
if [ -z "${LIST_JSON_BUS:-}" ]; then
    LIST_JSON_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
count=${1:-10000}
runs=${2:-5}
tarvo=${TARVO:-./build-release/Tarvo/tarvo}
work=$(mktemp -d)
app=
trap '[ -z "$app" ] || kill "$app" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/todoman" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'path = "%s/tasks/*"\ndate_format = "%%Y-%%m-%%d"\ntime_format = "%%H:%%M"\n' "$work" \
    >"$XDG_CONFIG_HOME/todoman/config.py"

python3 "$(dirname "$0")/make-task-folder.py" "$work/tasks" "$count"

# Best wall-clock time and largest resident set of RUNS runs of a command; `prepare` runs
# before each (untimed).
measure() {
    label=$1 prepare=$2
    shift 2
    best= rss=0
    for _ in $(seq "$runs"); do
        eval "$prepare"
        /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>"$work/stderr"
        read -r seconds kilobytes <"$work/time"
        if [ -z "$best" ] || [ "$(echo "$seconds < $best" | bc)" = 1 ]; then best=$seconds; fi
        if [ "$kilobytes" -gt "$rss" ]; then rss=$kilobytes; fi
    done
    printf '%-28s best %6.3f s   max RSS %6d KB\n' "$label" "$best" "$rss"
}

"$tarvo" --folder "$work/tasks" list --json >/dev/null
measure "tarvo list --json, cold" 'rm -rf "$XDG_CACHE_HOME/tarvo"' \
    "$tarvo" --folder "$work/tasks" list --json
"$tarvo" --folder "$work/tasks" list --json >/dev/null
measure "tarvo list --json, warm" : "$tarvo" --folder "$work/tasks" list --json
todoman --porcelain list >/dev/null
measure "todoman --porcelain list" : todoman --porcelain list

# The running application on the same folder; the first command waits for its first refresh.
QT_QPA_PLATFORM=offscreen "$tarvo" --folder "$work/tasks" 2>"$work/app.log" &
app=$!
tries=0
until "$tarvo" list --json >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then echo "the application did not answer" >&2; cat "$work/app.log" >&2; exit 1; fi
    sleep 0.2
done
measure "  through the application" : "$tarvo" list --json
# Another program rewrites a task (its title changes, its size does not) before each run.
changed="$work/tasks/list-00/task-0.ics"
measure "  after another's change" \
    'sed -i "s/Task number 0 of/Task number 0 OF/;t;s/Task number 0 OF/Task number 0 of/" "$changed"' \
    "$tarvo" list --json
printf '%-28s max RSS %6d KB\n' "the application" "$(awk '/VmHWM/ {print $2}' /proc/$app/status)"

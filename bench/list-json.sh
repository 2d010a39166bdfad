#!/bin/sh
# Times `tarvo list --json` as a whole process over a folder of COUNT tasks in 20 lists, cold
# (no parse cache) and warm, next to `todoman --porcelain list` on the same folder: best of
# RUNS wall-clock seconds and the largest resident set. Everything lives in a temporary home.
#   bench/list-json.sh [COUNT] [RUNS]      (from the source folder, after a release build)
set -eu
count=${1:-10000}
runs=${2:-5}
tarvo=${TARVO:-./build-release/Tarvo/tarvo}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/todoman" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'path = "%s/tasks/*"\ndate_format = "%%Y-%%m-%%d"\ntime_format = "%%H:%%M"\n' "$work" \
    >"$XDG_CONFIG_HOME/todoman/config.py"

python3 - "$work/tasks" "$count" <<'PY'
import datetime, os, sys
root, count, lists = sys.argv[1], int(sys.argv[2]), 20
now = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
stamp = lambda moment: moment.strftime("%Y%m%dT%H%M%SZ")
for n in range(lists):
    folder = f"{root}/list-{n:02d}"
    os.makedirs(folder)
    open(f"{folder}/displayname", "w").write(f"List {n}")
    open(f"{folder}/color", "w").write("#%06x" % (0x204080 + n * 0x060A03))
for i in range(count):
    text = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\nBEGIN:VTODO\r\n"
            f"UID:task-{i}\r\nDTSTAMP:20261201T080000Z\r\n"
            f"CREATED:{stamp(now - datetime.timedelta(minutes=i))}\r\n"
            f"SUMMARY:Task number {i} of an ordinary length\r\nPRIORITY:{i % 10}\r\n"
            "STATUS:NEEDS-ACTION\r\n")
    if i % 3:
        due = now + datetime.timedelta(days=i % 31 - 10, hours=i % 24)
        text += f"DUE:{stamp(due)}\r\n"
    text += "END:VTODO\r\nEND:VCALENDAR\r\n"
    open(f"{root}/list-{i % lists:02d}/task-{i}.ics", "w", newline="").write(text)
PY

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

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times Tarvo's CalDAV sync against Radicale on 127.0.0.1 (htpasswd), next to vdirsyncer on the
# same data when it is installed: the first sync of COUNT tasks from the server, a sync with
# nothing changed, one change made here reaching the server, one made on the server reaching
# the folder. Run from the repository's root after a release build of CalDavBench:
#   cmake --preset release && cmake --build build-release --target CalDavBench
#   bench/caldav-bench.sh [COUNT...]        (default: 1000 10000)
set -eu
BENCH=${CALDAV_BENCH:-$PWD/build-release/bench/CalDavBench}
[ -x "$BENCH" ] || { echo "build CalDavBench first ($BENCH)" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'kill $RADICALE 2>/dev/null || true; rm -rf "$WORK"' EXIT
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
BASE=http://127.0.0.1:$PORT
printf 'user:secret\n' > "$WORK/users"
radicale -C "" --server-hosts 127.0.0.1:$PORT --auth-type htpasswd \
    --auth-htpasswd-filename "$WORK/users" --auth-htpasswd-encryption plain \
    --storage-filesystem-folder "$WORK/server" --logging-level warning &
RADICALE=$!
until curl -s -o /dev/null -u user:secret "$BASE/user/"; do sleep 0.1; done

now() { date +%s%N; }
ms() { echo $(( ($(now) - $1) / 1000000 )); }
task() {
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VTODO\r\nUID:%s\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:%s\r\nPRIORITY:5\r\nDUE;VALUE=DATE:20270105\r\nEND:VTODO\r\nEND:VCALENDAR\r\n' "$1" "$2"
}

for COUNT in "${@:-1000 10000}"; do
    for COUNT in $COUNT; do
    COLLECTION=bench$COUNT
    curl -s -o /dev/null -u user:secret -X MKCALENDAR -H 'Content-Type: application/xml' \
        --data '<C:mkcalendar xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><D:set><D:prop><D:displayname>Bench</D:displayname><C:supported-calendar-component-set><C:comp name="VTODO"/></C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>' \
        "$BASE/user/$COLLECTION/"
    # Written straight into Radicale's folder (PUTs would take minutes), then listed once so
    # that the server's own cache is warm for both clients.
    DIR="$WORK/server/collection-root/user/$COLLECTION"
    for i in $(seq 1 "$COUNT"); do task "t$i" "Task $i" > "$DIR/t$i.ics"; done
    curl -s -o /dev/null -u user:secret -X PROPFIND -H 'Depth: 1' "$BASE/user/$COLLECTION/"
    curl -s -o /dev/null -u user:secret -X REPORT -H 'Depth: 1' -H 'Content-Type: application/xml' \
        --data '<C:calendar-query xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><D:prop><C:calendar-data/></D:prop><C:filter><C:comp-filter name="VCALENDAR"/></C:filter></C:calendar-query>' \
        "$BASE/user/$COLLECTION/"

    echo "== $COUNT tasks"
    T="$WORK/tarvo$COUNT"; mkdir -p "$T"
    # Each step also with the whole process's time, start-up included, as vdirsyncer's is.
    step() {
        local start output
        start=$(now)
        output=$(echo secret | "$BENCH" "$@")
        echo "$output (whole process: $(ms "$start") ms)"
    }
    step add "$BASE/user/$COLLECTION/" user "$T/Tarvo.sqlite" "$T/Reminders"
    step sync "$T/Tarvo.sqlite" "$T/Reminders" | sed 's/^/nothing changed, /'
    LIST=$(ls -d "$T"/Reminders/*/ | head -1)
    sed -i 's/SUMMARY:Task 1\(\r\?\)$/SUMMARY:Task 1 changed here\1/' "$LIST/t1.ics"
    step sync "$T/Tarvo.sqlite" "$T/Reminders" | sed 's/^/one change here, /'
    task t2 "Task 2 changed there" | curl -s -o /dev/null -u user:secret -X PUT \
        -H 'Content-Type: text/calendar' --data-binary @- "$BASE/user/$COLLECTION/t2.ics"
    step sync "$T/Tarvo.sqlite" "$T/Reminders" | sed 's/^/one change there, /'

    if command -v vdirsyncer >/dev/null; then
        V="$WORK/vdirsyncer$COUNT"; mkdir -p "$V/status" "$V/tasks"
        cat > "$V/config" <<CONFIG
[general]
status_path = "$V/status/"
[pair bench]
a = "local"
b = "server"
collections = null
[storage local]
type = "filesystem"
path = "$V/tasks/"
fileext = ".ics"
[storage server]
type = "caldav"
url = "$BASE/user/$COLLECTION/"
username = "user"
password = "secret"
CONFIG
        export VDIRSYNCER_CONFIG="$V/config"
        vdirsyncer discover >/dev/null 2>&1 </dev/null || true
        START=$(now); vdirsyncer sync >/dev/null 2>&1; echo "vdirsyncer first sync: $(ms $START) ms"
        START=$(now); vdirsyncer sync >/dev/null 2>&1; echo "vdirsyncer nothing changed: $(ms $START) ms"
        sed -i 's/SUMMARY:Task 3\(\r\?\)$/SUMMARY:Task 3 changed here\1/' "$V/tasks/t3.ics"
        START=$(now); vdirsyncer sync >/dev/null 2>&1; echo "vdirsyncer one change here: $(ms $START) ms"
        task t4 "Task 4 changed there" | curl -s -o /dev/null -u user:secret -X PUT \
            -H 'Content-Type: text/calendar' --data-binary @- "$BASE/user/$COLLECTION/t4.ics"
        START=$(now); vdirsyncer sync >/dev/null 2>&1; echo "vdirsyncer one change there: $(ms $START) ms"
    fi
    done
done

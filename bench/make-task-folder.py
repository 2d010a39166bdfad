#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the benches' folder of tasks: COUNT ordinary tasks in 20 lists, two in three with a due
# date around today.
#   bench/make-task-folder.py FOLDER COUNT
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

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray application's start-up over a folder of COUNT tasks in 20 lists, warm (the mirror and
# the parse cache made by a first start), to its main panel painted with the tasks on the first
# click: started under Xvfb with trayer as the system tray, on a private session bus with
# everything in a temporary home; the panel is asked for (TogglePanel on the bus) as soon as
# the tray icon is there. Prints each run's timeline from exec, from the marks the application
# logs (category org.tarvo.Tarvo.Startup), the processor time its threads had and its page faults
# by then (read from /proc as the last mark arrives), and the best of RUNS.
#   bench/tray-startup.sh [COUNT] [RUNS] [DISPLAY]   (after a release build)
set -eu
if [ -z "${TRAY_STARTUP_BUS:-}" ]; then
    TRAY_STARTUP_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
count=${1:-10000}
runs=${2:-5}
display=${3:-:84}
tray=${TARVO_TRAY:-./build-release/Tarvo/tarvo-tray}
work=$(mktemp -d)
xvfb= trayer=
# TRAY_STARTUP_LOGS=DIR keeps the application's logs there (first.log, run-N.log).
trap 'set +e; [ -z "$trayer" ] || kill "$trayer" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; [ -z "${TRAY_STARTUP_LOGS:-}" ] || cp "$work"/*.log "$TRAY_STARTUP_LOGS"; rm -rf "$work"' EXIT
. "$(dirname "$0")/tray-session.sh"
start_tray_session "$count" "$display"

export QT_LOGGING_RULES="org.tarvo.Tarvo.Startup.debug=true"
export QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz} %{category} %{message}"
TRAY="$tray" FOLDER="$work/tasks" WORK="$work" RUNS="$runs" python3 - <<'EOF'
import datetime, os, subprocess, sys, threading, time

tray, folder, work, runs = os.environ["TRAY"], os.environ["FOLDER"], os.environ["WORK"], int(os.environ["RUNS"])
bus = ["dbus-send", "--session", "--print-reply", "--dest=org.tarvo.Tarvo", "/org/tarvo/Tarvo"]
prefix = "org.tarvo.Tarvo.Startup "


def start(log):
    """Starts the tray; answers the process, the time of exec and the list its marks go to."""
    marks = []
    arrived = threading.Condition()
    began = datetime.datetime.now()
    app = subprocess.Popen([tray, "--folder", folder], stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, text=True, errors="replace")

    def read():
        with open(log, "w") as out:
            for line in app.stderr:
                out.write(line)
                if prefix in line:
                    moment, rest = line.split(" ", 1)
                    with arrived:
                        marks.append((moment, rest.split(prefix, 1)[1].strip()))
                        arrived.notify_all()

    threading.Thread(target=read, daemon=True).start()

    def wait_for(what, limit=120):
        deadline = time.monotonic() + limit
        with arrived:
            while not any(name.startswith(what) for _, name in marks):
                if app.poll() is not None or not arrived.wait(deadline - time.monotonic()):
                    sys.exit(f"no '{what}' from the application; see its log:\n"
                             + open(log).read()[-2000:])

    return app, began, marks, wait_for


def stop(app):
    subprocess.run(bus + ["org.tarvo.Tarvo.Quit"], stdout=subprocess.DEVNULL)
    try:
        app.wait(30)
    except subprocess.TimeoutExpired:
        app.kill()
        app.wait()


def cpu_ms(app):
    """The processor time all threads of the application have had so far."""
    total = 0
    for task in os.listdir(f"/proc/{app.pid}/task"):
        try:
            total += int(open(f"/proc/{app.pid}/task/{task}/schedstat").read().split()[0])
        except (OSError, IndexError, ValueError):
            pass
    return total / 1e6


def page_faults(app):
    """The minor page faults of the application so far (fresh pages it touched)."""
    return int(open(f"/proc/{app.pid}/stat").read().rsplit(")", 1)[1].split()[7])


def since(began, moment):
    clock = datetime.datetime.combine(began.date(), datetime.time.fromisoformat(moment))
    if clock < began - datetime.timedelta(hours=12):
        clock += datetime.timedelta(days=1)
    return (clock - began).total_seconds() * 1000


# The first start makes the mirror and the parse cache, as any later start finds them.
app, began, marks, wait_for = start(f"{work}/first.log")
wait_for("launched")
time.sleep(5)
stop(app)

totals = []
for run in range(1, runs + 1):
    app, began, marks, wait_for = start(f"{work}/run-{run}.log")
    wait_for("status item shown")
    subprocess.run(bus + ["org.tarvo.Tarvo.TogglePanel"], stdout=subprocess.DEVNULL)
    wait_for("task list painted")
    cpu = cpu_ms(app)
    faults = page_faults(app)
    line = ", ".join(f"{name} {since(began, moment):.0f}" for moment, name in marks)
    total = next(since(began, moment) for moment, name in marks if name.startswith("task list"))
    totals.append(total)
    print(f"run {run}: exec -> task list painted {total:.0f} ms, processor {cpu:.0f} ms, "
          f"{faults} page faults ({line})",
          flush=True)
    time.sleep(2)
    stop(app)
    time.sleep(1)
print(f"best of {runs}: exec -> task list painted {min(totals):.0f} ms")
EOF

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: CheckDBusActivation.sh PREFIX DATADIR BINDIR
# Checks the D-Bus activation of an installation in PREFIX: on a private session bus whose only
# services are the installation's, a call to org.tarvo.Tarvo starts Tarvo, which makes the task;
# the command line then finds it through the running application. A key binding's
# `tarvo --toggle-panel` starts it too.
set -eu
prefix=$1
datadir=$2
bindir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work</listen>
  <servicedir>$prefix/$datadir/dbus-1/services</servicedir>
  <!-- A loaded machine starts a sanitizer build slowly. -->
  <limit name="service_start_timeout">120000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
# The bus starts services with its own environment: a fresh user on a display of no kind.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    LC_ALL=C.UTF-8 TARVO="$prefix/$bindir/tarvo"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

exec dbus-run-session --config-file="$work/session.conf" -- sh -eu -c '
call() {
    dbus-send --session --print-reply --reply-timeout=60000 --dest=org.tarvo.Tarvo \
        /org/tarvo/Tarvo "org.tarvo.Tarvo.$@" > /dev/null
}
# Returns when the application is gone, so that nothing is left behind when the bus closes.
tray_process() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.tarvo.Tarvo |
        sed -n "s/.*uint32 //p"
}
wait_until_gone() {
    tries=0
    while dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.tarvo.Tarvo | grep -q "boolean true"; do
        tries=$((tries + 1))
        if [ "$tries" -ge 40 ]; then
            echo "Tarvo did not quit" >&2
            exit 1
        fi
        sleep 0.5
    done
}
# The bus ends with this script: Tarvo must have ended by then, not be still on its way out.
quit_and_wait() {
    process=$(tray_process)
    call Quit
    wait_until_gone
    tries=0
    while kill -0 "$process" 2> /dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -ge 40 ]; then
            echo "Tarvo gave up its bus name but did not end" >&2
            kill -9 "$process"
            exit 1
        fi
        sleep 0.5
    done
}
"$TARVO" list > /dev/null  # makes the task folder; no application runs yet
call AddTask string:"Water the plants"
tries=0
until "$TARVO" list | grep -q "Water the plants"; do
    tries=$((tries + 1))
    if [ "$tries" -ge 40 ]; then
        echo "the task added through D-Bus activation is not listed:" >&2
        "$TARVO" list >&2
        exit 1
    fi
    sleep 0.5
done
quit_and_wait
"$TARVO" --toggle-panel
quit_and_wait
'

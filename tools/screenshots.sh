#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of Tarvo's tray item under a virtual X server with a real tray host (trayer): the
# icon on a dark and on a light panel, the count badge in the light and in the dark colour scheme
# (and again after a task is added from the terminal), the open main panel, the access popup and
# the window shown when the desktop has no tray. Each scene runs in a temporary home with its own
# session bus, so the user's settings and reminders are never touched.
#
# Needs, beside Tarvo's own packages, tools that the tests do not need and that scripts/setup
# therefore does not install (apt-get install them):
#   xvfb trayer imagemagick xdotool dbus
# The dark colour scheme comes from Qt's GTK 3 platform theme with GTK_THEME=Adwaita:dark, as on
# a GNOME desktop with a dark theme.
#
# Usage: tools/screenshots.sh [BUILD_DIR] [OUTPUT_DIR]
#   BUILD_DIR   a built tree holding Tarvo/tarvo (default: build-dev)
#   OUTPUT_DIR  where the PNG files go (default: BUILD_DIR/screenshots)
# Files: <scene>.png (the whole screen) and <scene>-tray.png (the tray, 4 times enlarged):
#   access-popup, icon-dark-panel, icon-light-panel, main-panel, main-panel-after-escape,
#   tray-menu, badge-light, badge-light-after-add, badge-dark, badge-dark-after-add,
#   main-panel-dark, quick-entry-light, quick-entry-dark (each also -after-return, and the
#   tasks then as -tasks.json), no-tray.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-dev}" && pwd)
out=${2:-$build/screenshots}
tarvo=$build/Tarvo/tarvo
[ -x "$tarvo" ] || { echo "screenshots: no $tarvo; build the Tarvo target first" >&2; exit 1; }
for tool in Xvfb trayer import convert xdotool dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (see above)" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
readonly width=1280 height=800
pids=()
home=

# Stops what the scene started, last first, so that Tarvo goes before its display.
stop_scene() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    pids=()
    [ -n "$home" ] && rm -rf "$home"
    home=
}
trap stop_scene EXIT

# start_scene: a virtual screen, a session bus and a temporary home.
start_scene() {
    home=$(mktemp -d)
    mkdir -p "$home/config/tarvo" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
    export XDG_RUNTIME_DIR=$home/runtime XDG_CACHE_HOME=$home/cache
    unset QT_QPA_PLATFORMTHEME GTK_THEME

    Xvfb -displayfd 5 -screen 0 "${width}x${height}x24" -nolisten tcp 5>"$home/display" \
        >/dev/null 2>&1 &
    pids+=($!)
    local tries=0
    while [ ! -s "$home/display" ] && [ $tries -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    export DISPLAY=:$(head -n1 "$home/display")

    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    pids+=("$(sed -n 2p <<<"$bus")")
}

# start_tray TINT: trayer along the top edge, right-aligned, on a panel of colour TINT.
start_tray() {
    trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
        --SetPartialStrut true --transparent true --alpha 0 --tint "$1" >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
}

settings() {
    printf '[General]\n' >"$XDG_CONFIG_HOME/tarvo/Tarvo.conf"
    printf '%s\n' "$@" >>"$XDG_CONFIG_HOME/tarvo/Tarvo.conf"
}

seed_tasks() {
    local yesterday last_week tomorrow
    yesterday=$(date -d yesterday +%F)
    last_week=$(date -d '7 days ago' +%F)
    tomorrow=$(date -d tomorrow +%F)
    "$tarvo" add "Renew the passport" --due "$last_week" --priority 3 >/dev/null
    "$tarvo" add "Call the plumber" --due "$yesterday" >/dev/null
    "$tarvo" add "Buy milk" --due "$tomorrow" --flag >/dev/null
    "$tarvo" add "Write the quarterly report" --priority 2 >/dev/null
    "$tarvo" add "Book the train to Hamburg" >/dev/null
}

# A build with sanitizers takes a few seconds to start and to paint a window for the first time.
start_tarvo() {
    "$tarvo" >"$out/$scene.log" 2>&1 &
    pids+=($!)
    sleep 5
}

# click_tray [BUTTON]: clicks the tray icon (the right-most one), with the left button by default.
click_tray() {
    local window x y
    window=$(xdotool search --classname "^panel$" | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$((X + WIDTH - 12))
    y=$((Y + HEIGHT / 2))
    xdotool mousemove "$x" "$y" click "${1:-1}"
    sleep 4
}

shoot() {
    import -window root "$out/$1.png"
    convert "$out/$1.png" -crop 96x28+$((width - 96))+0 +repage -filter point -resize 400% \
        "$out/$1-tray.png"
}

scene=access
start_scene
start_tray 0x202020
start_tarvo
click_tray
shoot access-popup
stop_scene

for tint in dark:0x202020 light:0xf0f0f0; do
    scene=icon-${tint%%:*}-panel
    start_scene
    seed_tasks
    start_tray "${tint#*:}"
    start_tarvo
    shoot "$scene"
    if [ "$scene" = icon-dark-panel ]; then
        click_tray
        shoot main-panel
        xdotool key Escape
        sleep 2
        shoot main-panel-after-escape
        click_tray 3
        shoot tray-menu
        xdotool key Escape
    fi
    stop_scene
done

for scheme in light dark; do
    scene=badge-$scheme
    start_scene
    seed_tasks
    settings ShowTaskCountStatusItem=true TaskCountStatusItemColorize=true
    if [ "$scheme" = dark ]; then
        export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    fi
    start_tray 0x505050
    start_tarvo
    shoot "$scene"
    "$tarvo" add "Pay the electricity bill" --due "$(date -d '2 days ago' +%F)" >/dev/null
    sleep 2
    shoot "$scene-after-add"
    if [ "$scheme" = dark ]; then
        click_tray
        shoot main-panel-dark
    fi
    stop_scene
done

# Quick entry from its global shortcut, with a line whose date and list are recognised.
for scheme in light dark; do
    scene=quick-entry-$scheme
    start_scene
    seed_tasks
    groceries=$XDG_DATA_HOME/tarvo/Tarvo/Reminders/groceries
    mkdir -p "$groceries"
    printf 'Groceries' >"$groceries/displayname"
    printf '#34C759' >"$groceries/color"
    # The dark scheme as the user's choice for Tarvo's panels.
    settings 'QuickTaskShortcut=Ctrl+Alt+Space' "DefaultTheme=$([ "$scheme" = dark ] && echo 1 || echo 0)"
    start_tray 0x505050
    start_tarvo
    xdotool key ctrl+alt+space
    sleep 2
    xdotool type --delay 30 'Buy milk tomorrow 5pm #groceries !!'
    sleep 1
    shoot "$scene"
    xdotool key Return
    sleep 2
    shoot "$scene-after-return"
    "$tarvo" list --json >"$out/$scene-tasks.json"
    stop_scene
done

scene=no-tray
start_scene
seed_tasks
start_tarvo
shoot "$scene"
stop_scene

echo "screenshots in $out"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tray benches. start_tray_session COUNT DISPLAY: a temporary home in $work, a
# folder of COUNT tasks in 20 lists ($work/tasks), and Xvfb on DISPLAY with trayer as the system
# tray (without a tray the application opens its panel as a window at start); sets xvfb and
# trayer to their process ids for the caller's clean-up.
start_tray_session() {
    export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"

    python3 "$(dirname "$0")/make-task-folder.py" "$work/tasks" "$1"

    Xvfb "$2" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    export DISPLAY="$2"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    trayer --edge top --align right --widthtype request >/dev/null 2>&1 &
    trayer=$!
    sleep 1
}

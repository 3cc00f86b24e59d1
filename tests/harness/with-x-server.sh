#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Runs a command inside a fresh Xvfb server with a window manager (openbox
# unless told otherwise), as on a user's desktop: real focus, activation and
# modality. The command sees the settings of a desktop session (see
# desktop-settings.sh), those of none unless told.
#   with-x-server.sh [--size WxH] [--window-manager openbox|icewm|xfwm4|metacity|none]
#                    [--desktop bare|gnome|xfce|kde|mate|cinnamon|lxqt] command [args...]
# The server, its window manager and the command run in a home of their own
# (with-own-home.sh). Xvfb takes the first free display, or with
# QUADRATIC_X_DISPLAYS=FIRST-LAST the first free one in that range, for a
# machine where displays are shared out.
set -euo pipefail
if [[ -z ${with_x_server_in_own_home:-} ]]; then
    with_x_server_in_own_home=1 exec "$(dirname "$0")/with-own-home.sh" "$0" "$@"
fi
unset with_x_server_in_own_home
. "$(dirname "$0")/desktop-settings.sh"

size=1280x1024
window_manager=openbox
desktop=bare
while [[ ${1:-} == --* ]]; do
    case $1 in
    --size) size=$2 ;;
    --window-manager) window_manager=$2 ;;
    --desktop) desktop=$2 ;;
    *) echo "with-x-server.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
(use_desktop_settings "$desktop") || exit 2

workdir=$(mktemp -d)
cleanup() {
    [[ -n ${wm_pid:-} ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n ${wm_bus_pid:-} ]] && kill "$wm_bus_pid" 2>/dev/null || true
    [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb writes the display's number to the pipe once it accepts clients. Given
# none, it picks a free one itself; given one that another server took in the
# meantime, it ends, and the next one is tried.
start_xvfb() {
    rm -f "$workdir/display"
    exec 3>"$workdir/display"
    Xvfb "$@" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 200); do
        [[ -s $workdir/display ]] && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
    return 1
}
started=false
if [[ -n ${QUADRATIC_X_DISPLAYS:-} ]]; then
    for number in $(seq "${QUADRATIC_X_DISPLAYS%-*}" "${QUADRATIC_X_DISPLAYS#*-}"); do
        [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
        start_xvfb ":$number" && started=true && break
    done
else
    start_xvfb && started=true
fi
if ! $started; then
    echo "Xvfb did not start${QUADRATIC_X_DISPLAYS:+ on a free display in $QUADRATIC_X_DISPLAYS}:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$workdir/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# xdotool and xprop read window titles in the locale's character set: the
# Russian ones match only in a UTF-8 one, whatever the caller's locale is.
# (The program's own number format follows LC_ALL, LC_NUMERIC and LANG.)
export LC_CTYPE=C.UTF-8
case ${LC_ALL:-} in
'' | *.UTF-8 | *.utf8) ;;
*) export LC_ALL=C.UTF-8 ;; # it would override LC_CTYPE
esac

# xfwm4 reads its settings through xfconf, which needs a session bus: it
# gets one of its own, so that the program's bus is whatever the caller set.
start_xfwm4() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3>"$workdir/wm-bus-address" 4>"$workdir/wm-bus-pid" 2>/dev/null
    wm_bus_pid=$(head -n1 "$workdir/wm-bus-pid")
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$workdir/wm-bus-address") NO_AT_BRIDGE=1 \
        xfwm4 --replace --compositor=off --sm-client-disable >"$workdir/wm.log" 2>&1 &
}

# The window manager runs with no desktop's settings; the command with its own.
start_command() {
    use_desktop_settings "$desktop"
    "$@"
}

if [[ $window_manager == none ]]; then
    start_command "$@"
    exit
fi
case $window_manager in
openbox) openbox --sm-disable >"$workdir/wm.log" 2>&1 & ;;
icewm) icewm --replace >"$workdir/wm.log" 2>&1 & ;;
xfwm4) start_xfwm4 ;;
metacity) metacity --replace >"$workdir/wm.log" 2>&1 & ;;
*) echo "with-x-server.sh: no such window manager: $window_manager" >&2; exit 2 ;;
esac
wm_pid=$!
# The window manager is ready once it manages a window it was asked to map
# (it sets the window's WM_STATE): its check window appears before it manages
# anything, a window mapped in between may never be shown, and without this a
# window manager that failed to start would go unnoticed.
wm_ready=false
for _ in $(seq 20); do
    kill -0 "$wm_pid" 2>/dev/null || break
    xmessage -name window-manager-probe -timeout 3 probe >/dev/null 2>&1 &
    probe_pid=$!
    probe=$(timeout 2 xdotool search --sync --onlyvisible --classname window-manager-probe \
        2>/dev/null | head -n1) || true
    for _ in $(seq 20); do
        if [[ -n $probe ]] && xprop -id "$probe" WM_STATE 2>/dev/null | grep -q 'window state'; then
            wm_ready=true
            break
        fi
        sleep 0.05
    done
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
    $wm_ready && break
done
if ! $wm_ready; then
    echo "$window_manager did not start managing windows:" >&2
    cat "$workdir/wm.log" >&2
    exit 1
fi

start_command "$@"

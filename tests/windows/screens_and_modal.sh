#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The Windows program under Wine on other screens, and modal for every client:
#   screens_and_modal.sh quadratic.exe probe.exe kept-on-screen
#       on a small screen the main window stands whole on it (Wine's desktop
#       keeps the first screen it meets: run it in a prefix of its own)
#   screens_and_modal.sh quadratic.exe probe.exe scaled DOTS_PER_INCH
#       with Wine's LogPixels set, the windows are laid out as a whole at that scale
#   screens_and_modal.sh quadratic.exe probe.exe modal
#       with the statement dialog open, presses sent to the main window's
#       buttons by another program do nothing
# (inside an X server with a window manager, and with-wine.sh --prefix)
set -euo pipefail
program=$1
probe_exe=$2
mode=$3
probe() { wine "$probe_exe" "$@" | tr -d '\r'; }
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"

. "$(dirname "$0")/../checks.sh"
. "$(dirname "$0")/../harness/waits.sh"

cleanup() {
    [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null || true
    if [[ $mode == scaled ]]; then
        wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    fi
}
trap cleanup EXIT

start() {
    wine "$program" &
    program_pid=$!
    probe wait 'Задача 4'
    wait_until 10 "«Задача 4» managed by the window manager" managed
}
managed() {
    local window
    window=$(xdotool search --onlyvisible --name '^Задача 4$' | head -n1)
    [[ -n $window ]] && xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'Normal'
}

read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
case $mode in
kept-on-screen)
    start
    read -r left top width height < <(probe rect 'Задача 4')
    # Before the window manager frames it, the program places the frame
    # Windows would draw; the manager's own may be a few pixels wider.
    slack=8
    fits=yes
    ((left >= 0 && top >= 0 && left + width <= screen_width + slack
        && top + height <= screen_height + slack)) || fits=no
    check "the main window ($left,$top ${width}x$height) stands whole on a ${screen_width}x$screen_height screen" "$fits" yes
    ;;
scaled)
    dots=$4
    setxkbmap ru
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dots" /f >/dev/null 2>&1
    start
    scale() { echo $((($1 * dots + 48) / 96)); }
    check "the main window's client area at $dots dpi" "$(probe client 'Задача 4')" "$(scale 732) $(scale 203)"
    window=$(xdotool search --onlyvisible --name '^Задача 4$' | head -n1)
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    # At this scale too: the first focus, the default frame, the shared
    # access key, the task bar's window and the icons.
    frames() { local id; for id in 301 302 303 304; do probe default 'Задача 4' "$id"; done | paste -sd' '; }
    focused() { probe focus 'Задача 4'; }
    check "the first focus in a at $dots dpi" "$(wait_for_output 10 "the focus in a" 201 focused)" 201
    xdotool key Tab
    check "the default frame with the focus in b at $dots dpi" \
        "$(wait_for_output 10 "the default frame on Вычислить" "plain default plain plain" frames)" \
        "plain default plain plain"
    xdotool key alt+Cyrillic_ve
    check "Alt+В focuses Выход at $dots dpi" "$(wait_for_output 10 "the focus on Выход" 301 focused)" 301
    check "the default frame on Выход at $dots dpi" "$(frames)" "default plain plain plain"
    [[ $(xprop -id "$window" _NET_WM_STATE) == *SKIP_TASKBAR* ]] \
        && pass "«Задача 4» skipped by the task bar at $dots dpi" \
        || check "«Задача 4»'s state at $dots dpi" "$(xprop -id "$window" _NET_WM_STATE)" "…SKIP_TASKBAR…"
    icon_of() { xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | md5sum; }
    task_window=$(xdotool search --onlyvisible --name '^quadratic$' | head -n1)
    check "«quadratic» carries the main window's icon at $dots dpi" "$(icon_of "$task_window")" "$(icon_of "$window")"
    xdotool key alt+Cyrillic_u
    probe wait 'Условие задачи'
    check "the dialog's client area at $dots dpi" "$(probe client 'Условие задачи')" "$(scale 298) $(scale 213)"
    dialog=$(xdotool search --onlyvisible --name '^Условие задачи$' | head -n1)
    check "the dialog carries the main window's icon at $dots dpi" "$(icon_of "$dialog")" "$(icon_of "$window")"
    import -window root "${TMPDIR:-/tmp}/quadratic-windows-$dots.png"
    ;;
modal)
    setxkbmap ru
    start
    window=$(xdotool search --onlyvisible --name '^Задача 4$' | head -n1)
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key alt+Cyrillic_u
    probe wait 'Условие задачи'
    probe press 'Задача 4' 303 # Условие: no second dialog
    probe press 'Задача 4' 301 # Выход: the program stays
    # What must not happen shows no state to wait for: it is given 500 ms.
    sleep 0.5
    running=yes
    kill -0 "$program_pid" 2>/dev/null || running=no
    check "Выход pressed by another program under the dialog leaves the program running" "$running" yes
    check "the dialog stays open" "$(probe wait 'Условие задачи' && echo open)" open
    xdotool key Return
    probe gone 'Условие задачи'
    probe press 'Задача 4' 301
    for _ in $(seq 50); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    ended=yes
    kill -0 "$program_pid" 2>/dev/null && ended=no
    check "with the dialog closed, the same press ends it" "$ended" yes
    ;;
*)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
end_of_checks

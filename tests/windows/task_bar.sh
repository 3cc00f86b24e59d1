#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The Windows program's task-bar button, under Wine's own desktop and task
# bar (explorer /desktop=shell), driven with the mouse as a person would:
#   task_bar.sh quadratic.exe probe.exe
# (inside an X server with a window manager and with-wine.sh --prefix; the
# desktop's screen stays in the prefix: run it last there)
# The button reads the program's title and stands for the whole program:
# the main window, «Задача 4» in its own title bar, has no button of its own.
set -euo pipefail
program=$1
probe_exe=$2
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"
. "$(dirname "$0")/../checks.sh"
. "$(dirname "$0")/../harness/waits.sh"

# Cyrillic reaches Wine from xdotool only when the keymap is Russian before
# the program starts.
setxkbmap ru
desktop=shell,1024x700
# A program sees only the windows of its own desktop: the probe enters it.
probe() { QUADRATIC_PROBE_DESKTOP=shell wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }

# Wine's desktop outlives the program: it must not hold the test's output.
wine explorer /desktop=$desktop "$program" >/dev/null 2>&1 &
program_pid=$!
screen=$(xdotool search --sync --onlyvisible --name '^shell - Wine desktop$' | head -n1)
probe wait 'Задача 4'
click_task_button() {
    local x y
    read -r x y < <(probe task-button 'quadratic#TApplication')
    xdotool mousemove --window "$screen" "$x" "$y" click 1
}
# The states, each awaited (10 s at most) and then printed for its check.
state_of() { probe state "$1"; }
program_state() { probe state 'quadratic#TApplication' | cut -d' ' -f1-2; }
shown_of() { probe state "$1" | cut -d' ' -f1; }
main_state() { wait_for_output 10 "«Задача 4» $1" "$1" state_of 'Задача 4'; }
minimized() { wait_for_output 10 "the program minimized" "shown minimized" program_state; }

check "the program's window active" "$(main_state "shown normal active")" "shown normal active"
check "the main window has no task-bar button" "$(probe task-button 'Задача 4')" "none"
[[ $(probe task-button 'quadratic#TApplication') =~ ^[0-9]+\ [0-9]+$ ]] && pass "the task bar's button reads «quadratic»" \
    || check "the button of «quadratic»" "$(probe task-button 'quadratic#TApplication')" "X Y"
check "the task-bar window shows no pixel of its own" "$(probe client 'quadratic#TApplication')" "0 0"

# The button, clicked while the program is active, minimizes it; again, it
# comes back active, and typing goes on in the field that had the focus.
xdotool type --delay 60 5
click_task_button
check "clicked, the program minimized" "$(minimized)" "shown minimized"
check "with its main window hidden" "$(wait_for_output 10 "«Задача 4» hidden" hidden shown_of 'Задача 4')" "hidden"
click_task_button
check "clicked again, the main window back and active" "$(main_state "shown normal active")" "shown normal active"
xdotool type --delay 60 7
field_a() { probe texts 'Задача 4' | awk -F'\t' '$1 == 201 { print $3 }'; }
check "typing goes on in a" "$(wait_for_output 10 "57 in a" 57 field_a)" "57"

# The title bar's minimize button minimizes the program as a whole; the
# task bar brings it back.
probe minimize 'Задача 4'
check "minimized from the title bar" "$(minimized)" "shown minimized"
click_task_button
check "restored from the task bar" "$(main_state "shown normal active")" "shown normal active"

# With the statement dialog open, the program minimizes and comes back with
# the dialog above, still the active window.
xdotool key alt+Cyrillic_u
probe wait 'Условие задачи'
wait_for_output 10 "«Условие задачи» active" "shown normal active" state_of 'Условие задачи' >/dev/null
click_task_button
check "minimized with the dialog open" \
    "$(wait_for_output 10 "«Условие задачи» hidden" hidden shown_of 'Условие задачи')" "hidden"
minimized >/dev/null
click_task_button
check "the dialog back and active" \
    "$(wait_for_output 10 "«Условие задачи» back active" "shown normal active" state_of 'Условие задачи')" \
    "shown normal active"
xdotool key Return
check "the dialog closed with Enter" \
    "$(wait_for_output 10 "«Условие задачи» closed" hidden shown_of 'Условие задачи')" "hidden"

probe close 'Задача 4'
check "closed, no window left" \
    "$(wait_for_output 10 "no window left" none state_of 'quadratic#TApplication')" "none"
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
end_of_checks

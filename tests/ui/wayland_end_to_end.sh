#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The program on native Wayland: weston (its X11 back end, inside the test's
# X server, so that xdotool can type into it) with QT_QPA_PLATFORM=wayland.
# What the windows show is read through the accessibility bus, which does
# not depend on the display server.
#   wayland_end_to_end.sh path/to/quadratic
# (inside an X server with a window manager, a session bus with the
# accessibility bus and a screen reader said to be running, and
# with-weston.sh --x11-backend)
set -euo pipefail
program=$1
probe() { /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$@"; }
work=$(mktemp -d)
cleanup() {
    [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
compositor=${WESTON_X11_WINDOW:?run inside with-weston.sh --x11-backend}

. "$(dirname "$0")/../checks.sh"
. "$(dirname "$0")/../harness/waits.sh"

LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
probe window "Задача 4" || { cat "$work/program.log" >&2; /usr/bin/python3 -c "import pyatspi; print([(a.name, [(c.name, c.getRoleName(), c.getState().getStates()) for c in a]) for a in pyatspi.Registry.getDesktop(0) if a])" >&2; exit 1; }
pass "the window appears on Wayland"
xdotool windowactivate --sync "$compositor" 2>/dev/null || true
probe active 'Задача 4'
probe focused 'a = '

# The keyboard only: weston's X11 back end turns pointer motion into
# relative motion, so no click lands where it is aimed.
type_coefficients 1 -3 2
check "D" "$(wait_for_output 10 "D = 1,0000 after Enter" 1,0000 probe text 'D =')" "1,0000"
check "the verdict and the roots" "$(probe description 'Решение:')" \
    "D = 1,0000. Существует 2 корня уравнения! x1 = 1,0000. x2 = 2,0000."

# From c, Tab to Условие (Выход, Вычислить, Условие) and Enter: the dialog.
xdotool key Tab Tab Tab
xdotool key Return
probe window 'Условие задачи'
pass "the statement dialog opens"
xdotool key Return
probe gone 'Условие задачи'
pass "Enter closes the statement dialog"

# weston 10 gives the keyboard back to no window when a modal one closes
# (it has no way for a program to ask for it): Super+Tab, as a user would.
xdotool key super+Tab
probe active 'Задача 4'

# From Условие back to a (Tab selects the field's text), a = 0: the error box.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 60 '0'
xdotool key Return
probe window "$(basename "$program")"
# D = 9, so the first root is (3 - 3) / 2 / 0: zero by zero.
check "the error box" "$(probe alert-text)" "Invalid floating point operation."
xdotool key Return
probe gone "$(basename "$program")"
pass "OK closes the error box"
xdotool key super+Tab
probe active 'Задача 4'

# The focus is back in a: Tab to Выход (b, c, Выход), Enter: the program
# ends by itself, with status 0.
xdotool key Tab Tab Tab
xdotool key Return
status=timeout
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
program_pid=
check "Выход ends the program" "$status" 0
end_of_checks

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The program as another client on the accessibility bus meets it: while
# the error box or the statement dialog is open, pressing the main window's
# buttons through AT-SPI does nothing; the discriminant and the labels
# refuse to be written; the program ends with status 0 when its main window
# is destroyed from outside.
#   modal_for_every_client.sh path/to/quadratic
# (inside an X server with a window manager, and a session bus with the
# accessibility bus and a screen reader said to be running).
set -euo pipefail
program=$1
. "$(dirname "$0")/main_window.sh"
. "$(dirname "$0")/../harness/waits.sh"
probe() { /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$@"; }
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(find_main_window)
[[ -n $window ]] || { echo "no window 'Задача 4'" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
probe window "Задача 4"

failures=0
check() { # check what expected actual
    if [[ $2 == "$3" ]]; then
        echo "ok: $1"
    else
        echo "FAILED: $1: expected '$2', got '$3'"
        failures=$((failures + 1))
    fi
}
alive() { kill -0 "$pid" 2>/dev/null && echo running || echo ended; }
# An action's click comes a moment after the call returns. What must not
# happen (a press over a modal window) shows no state to wait for: it is
# given this long to happen.
settle() { sleep 0.6; }

check "the program is on the accessibility bus once" 1 "$(probe applications)"
xdotool type --delay 30 -- '1'
xdotool key Tab type --delay 30 -- '-3'
xdotool key Tab type --delay 30 -- '2'
xdotool key Return
check "computed" "1,0000" "$(wait_for_output 10 "D = 1,0000 after Enter" 1,0000 probe text 'D =')"
for how in set-contents insert; do
    check "D refuses $how" refused "$(probe write field 'D =' "$how" 'ПОДДЕЛКА')"
    check "the verdict label refuses $how" refused \
        "$(probe write label 'Существует 2 корня уравнения! ' "$how" 'ПОДДЕЛКА')"
    check "the formula label refuses $how" refused \
        "$(probe write label 'D равно b квадрат минус 4 a c' "$how" 'ПОДДЕЛКА')"
done
check "D unchanged" "1,0000" "$(probe text 'D =')"

# The error box: a = 0.
probe press "Очистить"
wait_for_output 10 "field a emptied by Clear" "" probe text 'a = ' >/dev/null
xdotool mousemove --window "$window" 126 58 click 1
xdotool type --delay 30 '0'
xdotool key Tab type --delay 30 '1'
xdotool key Tab type --delay 30 '1'
xdotool key Return
probe window "$(basename "$program")"
check "one error box" 1 "$(probe alerts)"
for _ in $(seq 10); do probe press "Вычислить"; done
probe press "Очистить"
probe press "Условие"
probe press "Выход"
settle
check "Compute pressed ten times over the box: still one box" 1 "$(probe alerts)"
check "Clear over the box: the fields keep their texts" 0 "$(probe text 'a = ')"
check "Statement over the box: no dialog" none \
    "$(xdotool search --onlyvisible --name '^Условие задачи$' >/dev/null 2>&1 && echo shown || echo none)"
check "Exit over the box: the program runs on" running "$(alive)"
xdotool key Return
probe gone "$(basename "$program")"
probe active "Задача 4"
check "after the box, the program runs with its window" running "$(alive)"

# The statement dialog.
probe press "Условие"
probe window "Условие задачи"
probe press "Вычислить"
probe press "Очистить"
probe press "Выход"
settle
check "Compute over the dialog: no error box" 0 "$(probe alerts)"
check "Clear over the dialog: the fields keep their texts" 0 "$(probe text 'a = ')"
check "Exit over the dialog: the program runs on" running "$(alive)"
xdotool key Return
probe gone "Условие задачи"

# Destroyed by another client.
xdotool windowclose "$window"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    check "the program ends when its window is destroyed" ended running
else
    status=0
    wait "$pid" || status=$?
    check "the program ends with status 0 when its window is destroyed" 0 "$status"
fi

echo "$failures failed"
((failures == 0))

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The whole exercise by ear: the Orca screen reader runs beside the program
# and what it speaks is read back from its debug log ("SPEECH OUTPUT"
# lines) while the keyboard and the mouse are used as a blind student would.
#   orca_end_to_end.sh path/to/quadratic
# (inside an X server with a window manager, and a session bus with the
# accessibility bus). Speech goes through speech-dispatcher to ALSA's null
# device: nothing is heard, everything is said.
set -euo pipefail
program=$1

. "$(dirname "$0")/orca.sh"
probe() { /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$@"; }
# A key pressed, and its speech awaited. How long the speech took is shown,
# and kept for the summary at the end; it fails the run only when
# ORCA_LATENCY_GOAL_MS is set (bench/speech_latency.sh sets it to 300): on a
# loaded machine a slow Orca is not the program's fault.
slowest_speech_ms=0 slowest_speech_key=
expect_key_spoken() {
    local key=$1 what=$2 pattern=$3 start elapsed
    mark
    start=$(date +%s%N)
    xdotool key "$key"
    expect_speech "$what" "$pattern"
    elapsed=$((($(date +%s%N) - start) / 1000000))
    echo "   spoken $elapsed ms after the key"
    if ((elapsed > slowest_speech_ms)); then slowest_speech_ms=$elapsed slowest_speech_key=$key; fi
    if [[ -n ${ORCA_LATENCY_GOAL_MS:-} ]] && ((elapsed > ORCA_LATENCY_GOAL_MS)); then
        echo "FAILED: $what: spoken $elapsed ms after the key, not within $ORCA_LATENCY_GOAL_MS ms" >&2
        exit 1
    fi
}

start_orca
mark

start_program "$program"
orca_settled
mark
xdotool key Insert+KP_Enter
expect_speech "Orca's read-title command" 'Задача 4'
orca_settled

mark
xdotool type --delay 50 '1'
xdotool key Tab
expect_speech "Tab to b names the field" 'b ='
xdotool type --delay 50 -- '-3'
mark
xdotool key Tab
expect_speech "Tab to c names the field" 'c ='
xdotool type --delay 50 '2'
mark
xdotool key Return
expect_speech "the discriminant after Enter" 'D = 1,0000'
expect_speech "the verdict" 'Существует 2 корня уравнения'
expect_speech "the roots" 'x1 = 1,0000.*x2 = 2,0000|x2 = 2,0000'
orca_settled
mark
xdotool key Return
expect_speech "the same computation again" 'D = 1,0000'

# «Решение и график» by F2, read line by line with the arrow keys: the
# formulas in words. Esc goes back to the main window.
orca_settled
mark
xdotool key F2
expect_speech "F2 opens «Решение и график»" 'Решение и график'
orca_settled
mark
xdotool key Down
expect_speech "the equation's line" 'x в квадрате минус 3x плюс 2 равно 0'
mark
xdotool key Down
expect_speech "the coefficients' line" 'a равно 1, b равно минус 3, c равно 2'
mark
xdotool key Down
expect_speech "the discriminant's line" 'D равно b в квадрате минус 4 a c, равно минус 3 в квадрате'
mark
xdotool key Down
expect_speech "the discriminant's sign's line" 'D больше 0, уравнение имеет два корня'
orca_settled
mark
xdotool key Down
expect_speech "the roots' line" 'x первое и второе равно минус b плюс-минус корень из D'
# The graph by Tab, named with its description, and its trace point.
orca_settled
mark
xdotool key Tab
expect_speech "Tab to the graph" 'График'
orca_settled
# The point's coordinates alone: no role word («уведомление») before them.
graph_from=$(stat -c %s "$log")
expect_key_spoken v "V: the vertex, nothing before it" "SPEECH OUTPUT: .вершина: x равно 1,5; y равно минус 0,25"
orca_settled
expect_key_spoken Right "Right: a step on, its coordinates" 'SPEECH OUTPUT: .x равно [0-9]+(,[0-9]+)?; y равно (минус )?[0-9]'
orca_settled
expect_key_spoken r "R: the next root" "SPEECH OUTPUT: .корень: x равно [12]; y равно 0"
orca_settled
expect_key_spoken space "Space: the point again" "SPEECH OUTPUT: .корень: x равно [12]; y равно 0"
orca_settled
expect_key_spoken u "U: its y alone" "SPEECH OUTPUT: .y равно 0\.?'"
orca_settled
# Every press spoken, one after another as a student walks the curve.
for step in 1 2 3 4 5 6; do
    expect_key_spoken Left "Left, press $step" 'SPEECH OUTPUT: .(край графика. )?x равно'
    orca_settled 150
done
expect_key_spoken bracketright "]: the trace faster" 'обход графика за 1,5 секунды'
orca_settled
expect_key_spoken bracketright "] again: the fastest already" 'самый быстрый обход: 1,5 секунды'
orca_settled
expect_key_spoken bracketleft "[: slower" 'обход графика за 3 секунды'
orca_settled
expect_key_spoken plus "+: where the view is now" 'SPEECH OUTPUT: .x от (минус )?[0-9]'
orca_settled
expect_key_spoken shift+Right "Shift+Right: the view panned" 'SPEECH OUTPUT: .x от (минус )?[0-9]'
orca_settled
expect_key_spoken 0 "0: the first view again" 'SPEECH OUTPUT: .x от (минус )?[0-9]'
orca_settled
if tail -c +"$((graph_from + 1))" "$log" | grep 'SPEECH OUTPUT' | grep -q 'уведомление'; then
    echo "FAILED: a role word before the trace point" >&2
    exit 1
fi
mark
xdotool key Escape
expect_speech "Esc back to the main window" 'Задача 4'
orca_settled

# The fields emptied by Clear, then Enter in field a: which coefficients
# are missing. (Enter on the focused Clear button would clear again.)
xdotool mousemove --window "$window" 284 182 click 1
wait_for_output 10 "field a emptied by Clear" "" probe text 'a = ' >/dev/null
xdotool mousemove --window "$window" 126 58 click 1
probe focused 'a = '
orca_settled
mark
xdotool key Return
expect_speech "the missing coefficients" 'Не заданы коэффициенты a, b и c'

# a = 0: the error box speaks its message.
xdotool type --delay 50 '0'
xdotool key Tab type '1'
xdotool key Tab type '1'
orca_settled
mark
xdotool key Return
expect_speech "the error box" 'Floating point division by zero'
orca_settled
mark
xdotool key Return
# Orca has taken in the main window's return before the next window comes:
# events of two windows in one burst can cost the second its announcement.
expect_speech "the main window again after OK" 'Задача 4'
orca_settled
# The steps followed that computation in the hidden window without a word:
# the error box was the only announcement.
if grep 'SPEECH OUTPUT' "$log" | grep -q 'x плюс 1 равно 0'; then
    echo "FAILED: the steps of a computation were spoken without being asked for" >&2
    exit 1
fi
echo "ok: the steps are not announced after Compute"

# The statement dialog, opened as a blind student would, with its access key
# Alt+У. (Orca does not announce a window that a mouse click brought up.)
mark
xdotool key alt+Cyrillic_u
expect_speech "the statement on opening the dialog" 'Даны вещественные числа a, b, c'
orca_settled
xdotool key Return
probe gone 'Условие задачи'

echo "Orca heard the whole exercise:"
grep -o "SPEECH OUTPUT: .*" "$log" | sed 's/^/    /'
echo "The slowest key in the graph: $slowest_speech_key, spoken after $slowest_speech_ms ms"

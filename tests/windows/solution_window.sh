#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# «Решение и график» of the Windows program under Wine, opened and closed
# with the keyboard and the mouse as a person would, read back through the
# probe:
#   solution_window.sh quadratic.exe probe.exe
# (inside an X server with a window manager, and with-wine.sh --prefix run
# in a Russian locale)
set -euo pipefail
program=$1
probe_exe=$2
probe() { wine "$probe_exe" "$@"; }
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"

. "$(dirname "$0")/../checks.sh"
. "$(dirname "$0")/../harness/waits.sh"
readonly main='Задача 4' solution='Решение и график'
# The steps as shown, their no-break spaces (wrapping between whole terms) as blanks.
steps() { probe text "$solution" 401 | sed 's/\xc2\xa0/ /g'; }
steps_line() { steps | sed -n "$1p"; }
state() { probe state "$solution" | tr -d '\r'; }
x_active() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
focus_in() { probe focus "$1" | tr -d '\r'; }
# Waits (10 s at most) for the focus on control ID of the window TITLE, and
# prints where it is.
focus_on() { wait_for_output 10 "the focus on $2 in «$1»" "$2" focus_in "$1" "$2"; }
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
wait_for_state() { # wait_for_state STATE: up to 5 s
    for _ in $(seq 50); do
        [[ $(state) == "$1" ]] && return 0
        sleep 0.1
    done
}
# The common dialog's file name field (a ComboBoxEx32; its edit has the same
# identifier).
readonly file_name_field=1148
# Types a name into a common dialog once its file name field has the keyboard
# focus, and reads it back: under load the first keys can go before the
# field has it, or be lost, and the name is then typed again, said so.
# (Small letters: xdotool's capitals do not always come through the Russian
# layout, and Windows' names have no case.)
type_file_name() { # type_file_name DIALOG NAME
    local dialog=$1 name=$2
    for _ in $(seq 50); do
        [[ $(probe focus "$dialog" | tr -d '\r') == "$file_name_field" ]] && break
        sleep 0.1
    done
    for attempt in 1 2 3; do
        xdotool key ctrl+a
        xdotool type --delay 40 -- "$name"
        for _ in $(seq 20); do
            [[ $(probe text "$dialog" "$file_name_field") == "$name" ]] && return 0
            sleep 0.1
        done
        echo "the name typed again (attempt $attempt): the field held '$(probe text "$dialog" "$file_name_field")'"
    done
}
activate_main() {
    xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    wait_for_output 10 "«$main» active" "$main" x_active >/dev/null
}

setxkbmap ru
wine "$program" &
program_pid=$!
probe wait "$main"
main_window=$(xdotool search --sync --onlyvisible --name "^$main\$" | head -n1)
activate_main

check "nothing of the window before it first opens" "$(state)" "none"
type_coefficients 1 -3 2
main_d() { probe texts "$main" | tr -d '\r' | awk -F'\t' '$1 == 204 { print $3 }'; }
wait_for_output 10 "D after Enter" 1,0000 main_d >/dev/null
# The main window's pixels, with the focus on Выход (no caret blinks there),
# before the window first opens and after it has closed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xdotool key Tab
focus_on "$main" 301 >/dev/null
# The pictures once the window is painted: the same on two looks in a row
# before, and after, the same as before (or the last look, for the check).
shot() { import -window "$main_window" "$work/$1.png"; }
same() { [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) == 0 ]]; }
shot before
painted() { shot again && same before again || { cp "$work/again.png" "$work/before.png"; false; }; }
wait_until 10 "the main window painted, the same on two looks" painted || true
xdotool key F2
probe wait "$solution"
xdotool key Escape
probe gone "$solution"
as_before() { shot after && same before after; }
wait_until 10 "the main window's pixels as they were before the window opened" as_before || true
check "the main window's pixels unchanged by the window" \
    "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" 0
xdotool key shift+Tab
focus_on "$main" 203 >/dev/null

# F2: beside the main window, active, the focus on the steps.
xdotool key F2
probe wait "$solution"
wait_for_state "shown normal active"
check "F2 opens it, active" "$(state)" "shown normal active"
check "X activates it too" "$(x_active)" "$solution"
check "the focus on the steps" "$(probe focus "$solution" | tr -d '\r')" 401
read -r main_x main_y main_width _ < <(probe rect "$main")
read -r x y width height < <(probe rect "$solution")
check "to the right of the main window" "$x" "$((main_x + main_width))"
check "level with its top" "$y" "$main_y"
check "about 640 × 480" "$(probe client "$solution" | tr -d '\r')" "640 480"
check "the title of the steps" "$(steps_line 1)" "Решение"
check "the equation" "$(steps_line 2)" "x² − 3x + 2 = 0"
check "the coefficients named" "$(steps_line 3)" "a = 1, b = −3, c = 2."
check "the discriminant worked through" "$(steps_line 4)" "D = b² − 4ac = (−3)² − 4·1·2 = 9 − 8 = 1"
check "the main window's digits" "$(steps | grep -c '^Главное окно: D = 1,0000; x1 = 1,0000; x2 = 2,0000.$')" 1
check "what a screen reader names the steps" \
    "$(probe accessible "$solution" | tr -d '\r' | awk -F'\t' '$1 == 401 { print $3 }')" "Решение"

# The caret moves in the read-only steps; Tab goes on to the buttons.
# (A key the steps refuse, and a caret that moves, show no state to wait
# for: they are given 300 ms.)
xdotool key ctrl+End
xdotool type 'x'
sleep 0.3
check "the steps are read-only" "$(steps_line 2)" "x² − 3x + 2 = 0"
# Tabbing into the steps keeps their place and selects nothing.
xdotool key ctrl+Home Down Down Down
sleep 0.3
place=$(probe selection "$solution" 401 | tr -d '\r')
xdotool key Tab
focus_on "$solution" 404 >/dev/null
xdotool key shift+Tab
check "back in the steps by Tab" "$(focus_on "$solution" 401)" 401
check "their caret and first line where they were" "$(probe selection "$solution" 401 | tr -d '\r')" "$place"
check "nothing selected" "$(awk '{ print ($1 == $2 && $1 > 0) ? "none" : $1 "-" $2 }' <<<"$place")" none
xdotool key Tab
check "Tab from the steps to the graph" "$(focus_on "$solution" 404)" 404
check "what a screen reader names the graph" \
    "$(probe accessible "$solution" | tr -d '\r' | awk -F'\t' '$1 == 404 { print $3 }')" "График"
# Its own IAccessible, read from this other process: the graph in words.
check "and its description" \
    "$(probe accessible "$solution" | tr -d '\r' | awk -F'\t' '$1 == 404 { print $5 }')" \
    "Парабола y равно x в квадрате минус 3x плюс 2, ветви направлены вверх, вершина 1,5; минус 0,25, пересекает ось x в точках 1 и 2, ось y в точке 2. Функция убывает при x меньше 1,5, возрастает при x больше 1,5; наименьшее значение y равно минус 0,25 при x равно 1,5. Знаки функции: y больше 0 при x меньше 1 и при x больше 2; y меньше 0 при 1 меньше x меньше 2"
# The trace point's V, announced from the live region beside the graph.
probe live-events "$solution" 3 >"$WINEPREFIX/live-events" &
listener=$!
sleep 1
xdotool key v
wait "$listener"
check "V's announcement raised as a live-region event" "$(tr -d '\r' <"$WINEPREFIX/live-events" | paste -sd' ')" 406
check "and what it says" "$(probe texts "$solution" | tr -d '\r' | awk -F'\t' '$1 == 406 { print $3 }')" \
    "вершина: x равно 1,5; y равно минус 0,25"
xdotool key Tab
check "Tab on to «Проверить себя»" "$(focus_on "$solution" 409)" 409
xdotool key Tab
check "Tab on to «Прослушать»" "$(focus_on "$solution" 407)" 407
xdotool key Tab
check "Tab on to «Сохранить график…»" "$(focus_on "$solution" 405)" 405
xdotool key Tab
check "Tab on to «Копировать решение»" "$(focus_on "$solution" 402)" 402

# «Копировать решение»: the steps as plain text.
xdotool key space
shown_steps=$(steps)
check "the clipboard holds the steps" \
    "$(wait_for_output 10 "the steps on the clipboard" "$shown_steps" probe clipboard "$solution")" "$shown_steps"

# «Сохранить график…»: the common dialog, the type chosen by the name.
saved=$WINEPREFIX/drive_c/graph-test.svg
rm -f "$saved"
xdotool key shift+Tab
focus_on "$solution" 405 >/dev/null
xdotool key space
probe wait 'Сохранить график'
type_file_name 'Сохранить график' 'c:\graph-test.svg'
check "the name in the dialog's field" "$(probe text 'Сохранить график' "$file_name_field")" 'c:\graph-test.svg'
xdotool key Return
probe gone 'Сохранить график'
for _ in $(seq 50); do [[ -s $saved ]] && break; sleep 0.1; done
check "the graph saved as SVG" "$(grep -c '<path' "$saved" 2>/dev/null || true)" 1
rm -f "$saved"
check "the focus back on «Сохранить график…» after the dialog" "$(focus_on "$solution" 405)" 405
# Tab once the window manager has given the window the keyboard back.
for _ in $(seq 50); do [[ $(x_active) == "$solution" ]] && break; sleep 0.1; done
check "X activates it again after the dialog" "$(x_active)" "$solution"
xdotool key Tab
focus_on "$solution" 402 >/dev/null

# F2 again from the main window: the same window to the front, never a
# second, the focus where it was.
activate_main
xdotool key F2
wait_for_state "shown normal active"
check "F2 brings it back to the front" "$(state)" "shown normal active"
check "one window only" "$(windows_titled "$solution")" 1
check "the focus back on «Копировать решение» after the main window" "$(probe focus "$solution" | tr -d '\r')" 402

# Moved, closed by Esc, opened where it stood.
solution_place() { probe rect "$solution" | tr -d '\r' | awk '{ print $1, $2 }'; }
moved_from() { [[ $(solution_place) != "$1" ]]; }
before=$(solution_place)
# By its own X window: the one X calls active may still be the main window.
xdotool search --onlyvisible --name "^$solution\$" windowmove --sync $((x + 30)) $((y + 40)) 2>/dev/null || true
wait_until 10 "the window moved from $before, as Win32 sees it" moved_from "$before" || true
read -r moved_x moved_y _ < <(probe rect "$solution")
xdotool key Escape
probe gone "$solution"
check "Esc hides it" "$(state)" "hidden normal inactive"
check "the main window active again" "$(wait_for_output 10 "«$main» active again" "$main" x_active)" "$main"

# Each Compute that reads three coefficients is followed, a failed one too,
# before its error box shows.
xdotool key shift+Tab shift+Tab # from c to a, its text selected
focus_on "$main" 201 >/dev/null
xdotool type --delay 60 -- 0
xdotool key Return
probe wait quadratic
check "the error box for a = 0" "$(probe message quadratic | tr -d '\r')" "Invalid floating point operation."

# While the error box is open, F2 does nothing (given 700 ms to do it).
xdotool key F2
sleep 0.7
check "F2 under the error box opens nothing" "$(state)" "hidden normal inactive"
xdotool key Return
probe gone quadratic
wait_for_output 10 "«$main» active after the error box" "$main" x_active >/dev/null

# The system menu's item, chosen as a click on it does. (Under X the window
# manager draws the title bar, and its own menu in place of Windows' system
# menu; windows_form1_tests reads the item itself.)
activate_main
probe system-command "$main" 16
wait_for_state "shown normal active"
check "the system menu's item opens it" "$(state)" "shown normal active"
read -r x y _ < <(probe rect "$solution")
check "where it stood" "$x $y" "$moved_x $moved_y"
check "the steps of the failed run" "$(steps_line 2)" "−3x + 2 = 0"
check "why the error box came" "$(steps | grep -c 'Поэтому появилось сообщение об ошибке: «Invalid floating point operation.»')" 1

# «Закрыть»: the next after «Копировать решение», which had the focus when
# the window was closed.
check "the focus where it was when closed" "$(probe focus "$solution" | tr -d '\r')" 402
xdotool key Tab
check "Tab to «Закрыть»" "$(focus_on "$solution" 403)" 403
xdotool key space
probe gone "$solution"
check "«Закрыть» hides it" "$(state)" "hidden normal inactive"

# The context menu on the free area between the buttons.
activate_main
read -r main_x main_y _ < <(probe rect "$main")
xdotool mousemove $((main_x + 600)) $((main_y + 210)) click 3
sleep 0.7
xdotool key Down Return
wait_for_state "shown normal active"
check "the context menu's item opens it" "$(state)" "shown normal active"

# While the statement dialog is open, F2 does nothing.
xdotool key Escape
probe gone "$solution"
activate_main
xdotool key alt+Cyrillic_u
probe wait 'Условие задачи'
xdotool key F2
sleep 0.7
check "F2 under the statement dialog opens nothing" "$(state)" "hidden normal inactive"
xdotool key Return
probe gone 'Условие задачи'

# It closes with the main window.
activate_main
xdotool key F2
wait_for_state "shown normal active"
activate_main
xdotool key alt+F4
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
check "the program ends with the main window" "$(kill -0 "$program_pid" 2>/dev/null && echo running || echo ended)" ended
check "and the window with it" "$(windows_titled "$solution")" 0

end_of_checks

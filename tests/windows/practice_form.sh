#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# «Проверить себя» in «Решение и график» of the Windows program under Wine,
# by the keyboard alone as a student uses it: the form for the main
# window's equation, the answers typed, checked with Enter, each marked and
# the slip named; read back through the probe:
#   practice_form.sh quadratic.exe probe.exe [DOTS-PER-INCH]   (default 96)
# (inside an X server with a window manager, and with-wine.sh --prefix run
# in a Russian locale)
set -euo pipefail
program=$1
probe_exe=$2
dots=${3:-96}
probe() { wine "$probe_exe" "$@"; }
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"

. "$(dirname "$0")/../checks.sh"
readonly main='Задача 4' solution='Решение и график'
# The controls' identifiers (windows/solution_window.h, windows/practice_form.h).
readonly steps=401 copy=402 close=403 graph=404 save=405 listen=407 toggle=409 graph_hidden=410
readonly head_kind=421 head_equation=422 level=423 new_equation=424 d=425 d1=426 count=427 x1=428 x2=429
readonly d_mark=430 d1_mark=431 count_mark=432 x1_mark=433 x2_mark=434
readonly check_button=435 main_window_button=436 checks=437 announcer=438

focus() { probe focus "$solution" | tr -d '\r'; }
text_of() { probe text "$solution" "$1" | sed 's/\xc2\xa0/ /g'; }
# The checks' lines as shown, their no-break spaces (wrapping between whole
# terms) as blanks.
checks_line() { text_of "$checks" | sed -n "$1p"; }
shown() { # shown ID: whether the control is on the window
    probe controls "$solution" | tr -d '\r' | awk -F'\t' -v id="$1" '$1 == id { found = 1 } END { print found ? "shown" : "hidden" }'
}
enabled() { probe enabled "$solution" "$1" | tr -d '\r'; }
accessible_name() { probe accessible "$solution" | tr -d '\r' | awk -F'\t' -v id="$1" '$1 == id { print $3 }'; }
marks() { for id in "$d_mark" "$d1_mark" "$count_mark" "$x1_mark" "$x2_mark"; do printf '[%s]' "$(text_of "$id")"; done; }
wait_for_focus() { # wait_for_focus ID: up to 5 s
    for _ in $(seq 50); do
        [[ $(focus) == "$1" ]] && return 0
        sleep 0.1
    done
}
# The live-region events of the window's process while a key is pressed.
live_events_of_key() { # live_events_of_key KEY...
    probe live-events "$solution" 3 >"$WINEPREFIX/live-events" &
    local listener=$!
    sleep 1
    xdotool key "$@"
    wait "$listener"
    tr -d '\r' <"$WINEPREFIX/live-events" | paste -sd' '
}
activate() { # activate WINDOW-ID
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    sleep 0.4
}

cleanup() {
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
}
trap cleanup EXIT
setxkbmap ru
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dots" /f >/dev/null 2>&1
wine "$program" &
program_pid=$!
probe wait "$main"
main_window=$(xdotool search --sync --onlyvisible --name "^$main\$" | head -n1)
activate "$main_window"

# 8x² − 14x + 3 = 0: the roots 0,25 and 1,5; an even b, so D₁ is asked.
type_coefficients 8 -14 3
sleep 0.5
xdotool key F2
probe wait "$solution"
wait_for_focus "$steps"
solution_window=$(xdotool search --sync --onlyvisible --name "^$solution\$" | head -n1)
check "the button under the steps" "$(text_of "$toggle")" "Пр&оверить себя"
check "nothing of the form before it is asked for" "$(shown "$d")" hidden

# Ctrl+P: the form in the steps' place, the focus on D, the equation said
# once. (P as xdotool gives it: under Xvfb Wine maps no Cyrillic letter to
# its key, З to VK_P, as Windows does.)
check "the equation announced once, as the form opens" "$(live_events_of_key ctrl+p)" "$announcer"
wait_for_focus "$d"
check "Ctrl+P opens the form, the focus on D" "$(focus)" "$d"
check "what is announced" "$(text_of "$announcer")" "Решите уравнение 8 x в квадрате минус 14x плюс 3 равно 0"
check "the button turned into «Показать решение»" "$(text_of "$toggle")" "Показать &решение"
check "the steps hidden" "$(shown "$steps")" hidden
check "the form's head" "$(text_of "$head_kind")" "Уравнение из главного окна:"
check "the equation" "$(text_of "$head_equation")" "8x² − 14x + 3 = 0"
check "D₁ asked for an even b" "$(shown "$d1")" shown
check "what invites the answers" "$(checks_line 1)" \
    "Решите уравнение, впишите ответы и нажмите «Проверить» (Enter). Корни можно вписать в любом порядке; для двойного корня — одно поле x₁."
check "the graph hidden until the answers are checked" "$(shown "$graph") $(shown "$graph_hidden")" "hidden shown"
check "what stands in its place" "$(text_of "$graph_hidden")" "График появится после проверки ответов"
check "nothing to listen to, save or copy meanwhile" "$(enabled "$listen") $(enabled "$save") $(enabled "$copy")" \
    "disabled disabled disabled"
check "«Решить в главном окне» only for an equation the main window has not" \
    "$(enabled "$main_window_button")" disabled

# What screen readers name the form's controls: as the Linux form names them.
for named in "$level Уровень" "$new_equation Новое уравнение" "$d D" "$d1 D первое" "$count Число корней" \
             "$x1 x первое" "$x2 x второе" "$check_button Проверить" "$checks Проверка" "$toggle Показать решение"; do
    check "the name of $named" "$(accessible_name "${named%% *}")" "${named#* }"
done
check "D₁ described as optional" \
    "$(probe accessible "$solution" | tr -d '\r' | awk -F'\t' -v id="$d1" '$1 == id { print $5 }')" "необязательно"
check "the count a list (ROLE_SYSTEM_COMBOBOX)" \
    "$(probe accessible "$solution" | tr -d '\r' | awk -F'\t' -v id="$count" '$1 == id { print $2 }')" 46

# Tab goes through the form in order, on to the window's buttons and round;
# what is disabled or hidden is passed by.
order=$(focus)
for _ in $(seq 13); do
    xdotool key Tab
    sleep 0.25
    order+=" $(focus)"
done
check "the tab order" "$order" \
    "$d $d1 $count $x1 $x2 $check_button $checks $toggle $close $level $new_equation $d $d1 $count"

# The answers as a student types them: a D with (−14)² taken as −196, the
# roots as decimals with the comma; D₁ left empty. Enter checks.
xdotool key shift+Tab shift+Tab
sleep 0.25
xdotool type --delay 60 -- '-292'
xdotool key Tab Tab
xdotool type --delay 60 -- '2'
xdotool key Tab
xdotool type --delay 60 -- '0,25'
xdotool key Tab
xdotool type --delay 60 -- '1,5'
sleep 0.3
check "the answers typed" "$(text_of "$d") $(text_of "$x1") $(text_of "$x2")" "-292 0,25 1,5"
check "the check announced once, on Enter" "$(live_events_of_key Return)" "$announcer"
check "the marks: D wrong, the count and the roots right" "$(marks)" "[✗][][✓][✓][✓]"
check "D's check names the slip" "$(checks_line 1)" "✗ D = 100, у вас −292. Вы забыли, что (−14)² = 196, а не −196."
check "the count's" "$(checks_line 2)" "✓ число корней: 2"
check "x₁'s" "$(checks_line 3)" "✓ x₁ = 0,25"
check "x₂'s" "$(checks_line 4)" "✓ x₂ = 1,5"
check "and they are read in words" "$(text_of "$announcer")" \
    "Неверно: D равно 100, у вас минус 292. Вы забыли, что минус 14 в квадрате равно 196, а не минус 196. Верно: число корней: 2 Верно: x первое равно 0,25 Верно: x второе равно 1,5"
check "the focus stays where Enter was pressed" "$(focus)" "$x2"
check "the graph shown once they are checked" "$(shown "$graph") $(shown "$graph_hidden")" "shown hidden"
check "and it may be listened to, saved and copied" "$(enabled "$listen") $(enabled "$save") $(enabled "$copy")" \
    "enabled enabled enabled"

# A new equation computed in the main window: the form takes it, its
# answers cleared, the graph hidden again.
activate "$main_window"
xdotool key shift+Tab shift+Tab # from c to a, its text selected
type_coefficients 1 -3 1
sleep 0.7
check "the form follows the main window" "$(text_of "$head_equation")" "x² − 3x + 1 = 0"
check "its answers cleared" "$(text_of "$d")|$(text_of "$x1")|$(marks)" "||[][][][][]"
check "no D₁ for an odd b" "$(shown "$d1")" hidden
check "the graph hidden again" "$(shown "$graph")" hidden
activate "$solution_window"
check "the focus back where it was" "$(focus)" "$x2"
# Irrational roots typed with sqrt, in the other order; the count by its
# access key, Alt+Ч.
xdotool type --delay 60 -- '(3-sqrt5)/2'
xdotool key shift+Tab
xdotool type --delay 60 -- '(3+sqrt5)/2'
xdotool key alt+Cyrillic_che
sleep 0.3
check "Alt+Ч to the count" "$(focus)" "$count"
xdotool type --delay 60 -- '2'
xdotool key shift+Tab
xdotool type --delay 60 -- '5'
xdotool key Return
sleep 0.5
check "every answer right" "$(marks)" "[✓][][✓][✓][✓]"
check "x₁ written as the steps write it" "$(checks_line 3)" "✓ x₁ = (3 + √5)/2"
check "x₂ too, in either order" "$(checks_line 4)" "✓ x₂ = (3 − √5)/2"

# A rounded decimal, a text it cannot read, and Alt+В presses «Проверить».
xdotool key Tab Tab ctrl+a
xdotool type --delay 60 -- '2,62'
xdotool key Tab ctrl+a
xdotool type --delay 60 -- 'abc'
xdotool key alt+Cyrillic_ve
sleep 0.5
check "a rounded root counted, an unread one marked ?" "$(marks)" "[✓][][✓][✓][?]"
check "the rounding said" "$(checks_line 3)" "✓ x₁: 2,62 засчитано как (3 + √5)/2 ≈ 2,618 с округлением до сотых"
check "what was expected said" "$(checks_line 4)" \
    "? x₂: не понятно, что значит «abc»; ожидается число: целое (3), десятичная дробь (1,5), дробь (7/2) или с корнем ((3 + √5)/2, 1 − 2i)."

# Made low, the form scrolls, and what Tab reaches comes into sight.
placed() { # placed ID: whether the control stands whole in the form's area
    local form_height top height
    form_height=$(probe controls "$solution" | tr -d '\r' | awk -F'\t' '$1 == 420 { split($2, r, " "); print r[4] }')
    read -r _ top _ height < <(probe controls "$solution" | tr -d '\r' | awk -F'\t' -v id="$1" '$1 == id { print $2 }')
    ((top >= 0 && top + height <= form_height)) && echo whole || echo "cut: $top + $height of $form_height"
}
eval "$(xdotool getwindowgeometry --shell "$solution_window")"
xdotool windowsize --sync "$solution_window" $((560 * dots / 96)) $((300 * dots / 96)) 2>/dev/null || true
sleep 0.7
xdotool key Tab
sleep 0.3
check "in a low window Tab on to «Проверить»" "$(focus)" "$check_button"
check "scrolled into sight" "$(placed "$check_button")" whole
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
sleep 0.3
check "and back up to D" "$(focus) $(placed "$d")" "$d whole"
xdotool windowsize --sync "$solution_window" "$WIDTH" "$HEIGHT" 2>/dev/null || true
sleep 0.5

# Esc closes the window; F2 opens it again as it was, the form in it.
xdotool key Escape
probe gone "$solution"
activate "$main_window"
xdotool key F2
probe wait "$solution"
wait_for_focus "$d"
check "opened again on the form, the focus where it was" "$(focus) $(text_of "$toggle")" "$d Показать &решение"

# «Новое уравнение» (Alt+Н): one of its own, which «Решить в главном окне»
# (Alt+Г) types into the main window; computed there, it is the main
# window's, the answer typed kept.
xdotool key alt+Cyrillic_en
sleep 0.5
check "a new equation" "$(text_of "$head_kind")" "Новое уравнение:"
check "the focus on D" "$(focus)" "$d"
check "which the main window may take" "$(enabled "$main_window_button")" enabled
xdotool type --delay 60 -- '7'
check "its steps not to be copied before the answers are checked" "$(enabled "$copy")" disabled
xdotool key alt+Cyrillic_ve
sleep 0.5
check "checked, the D marked" "$(text_of "$d_mark")" "✗"
xdotool key alt+Cyrillic_ka
sleep 0.5
check "«Копировать решение» copies the new equation's steps" \
    "$(probe clipboard "$solution" | sed 's/\xc2\xa0/ /g' | sed -n 2p)" "$(text_of "$head_equation")"
xdotool key alt+Cyrillic_ghe
sleep 0.7
check "the main window active" "$(probe state "$main" | tr -d '\r')" "shown normal active"
xdotool key Return
sleep 0.7
check "computed there, the equation is the main window's" "$(text_of "$head_kind")" "Уравнение из главного окна:"
check "the same equation: the answer stays" "$(text_of "$d")" "7"
check "and nothing more for the main window" "$(enabled "$main_window_button")" disabled

# Ctrl+P again: the steps back, the focus on them.
activate "$solution_window"
xdotool key ctrl+p
wait_for_focus "$steps"
check "Ctrl+P shows the steps again" "$(shown "$steps") $(shown "$d") $(focus)" "shown hidden $steps"
check "the button «Проверить себя» again" "$(text_of "$toggle")" "Пр&оверить себя"
check "the graph shown" "$(shown "$graph")" shown

activate "$main_window"
xdotool key alt+F4
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
check "the program ends with the main window" "$(kill -0 "$program_pid" 2>/dev/null && echo running || echo ended)" ended

end_of_checks

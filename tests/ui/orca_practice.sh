#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# «Проверить себя» by ear, as a blind student uses it with Orca (see
# orca.sh): the equation computed in the main window, F2, Ctrl+P; the task
# and every field heard by name, the count chosen by the arrow keys and
# heard; D and the roots typed, a wrong D first and the roots as decimals
# («0,25», «,25», «09»), Enter; each mark heard, the slip named once; a new
# equation with an even b, and its D₁; Esc.
#   orca_practice.sh path/to/quadratic
set -euo pipefail
program=$1
. "$(dirname "$0")/orca.sh"

# Keys, once Orca has done with what came before (see orca_settled), and
# what Orca says after them.
keys() {
    orca_settled
    mark
    xdotool key "$@"
}
key_spoken() {
    local key=$1 what=$2 pattern=$3
    keys "$key"
    expect_speech "$what" "$pattern"
}
# Text typed into the focused field, Orca's echo of its last character
# awaited (each key is spoken as it is typed).
type_spoken() {
    local text=$1 last
    last=${text: -1}
    [[ $last == , ]] && last=запятая
    orca_settled
    mark
    xdotool type --delay 50 -- "$text"
    expect_speech "the echo of «$text»" "SPEECH OUTPUT: '$last "
}
# What the last check said: Tab to «Проверить» after it, and the speech up
# to that button's name is the check's whole announcement (Orca speaks the
# events in the order the program sent them, a repeat included).
announced=
await_whole_announcement() {
    local from=$spoken_from
    key_spoken Tab "Tab to «Проверить» after the check" "SPEECH OUTPUT: 'Проверить нажимаемая кнопка"
    announced=$(tail -c +"$((from + 1))" "$log" | grep 'SPEECH OUTPUT' | sed "/'Проверить нажимаемая кнопка/,\$d")
}
# A text of the announcement, said once and only once.
said_once() {
    local what=$1 pattern=$2 times
    times=$(grep -cE -- "$pattern" <<<"$announced" || true)
    if [[ $times != 1 ]]; then
        echo "FAILED: $what: said $times times, not once; Orca said:" >&2
        echo "$announced" >&2
        exit 1
    fi
    echo "ok: $what, once"
}

start_orca
mark
start_program "$program"

# 4x² − 5x + 1 = 0: D = 9, the roots 1/4 and 1.
type_spoken 4
key_spoken Tab "Tab to b" "SPEECH OUTPUT: 'b = "
type_spoken -5
key_spoken Tab "Tab to c" "SPEECH OUTPUT: 'c = "
type_spoken 1
key_spoken Return "the main window's result" 'D = 9,0000'
key_spoken F2 "F2 opens «Решение и график»" 'Решение и график'

# Ctrl+P: the equation to solve, and the first field, D, by its name.
keys ctrl+p
expect_speech "Ctrl+P: the equation to solve" 'Решите уравнение 4 ?x в квадрате минус 5 ?x плюс 1 равно 0'
expect_speech "the focus in field D, named" "SPEECH OUTPUT: 'D текст"

# A wrong D: 4ac written without its 4.
type_spoken 21
key_spoken Tab "Tab to the count, named" "SPEECH OUTPUT: 'Число корней"
expect_speech "the count's choice after its name" "SPEECH OUTPUT: 'не указано"
key_spoken Down "Down: the count 0" "SPEECH OUTPUT: '0\.?'"
key_spoken Down "Down: the count 1" "SPEECH OUTPUT: '1\.?'"
key_spoken Down "Down: the count 2" "SPEECH OUTPUT: '2\.?'"
key_spoken Tab "Tab to x₁, named in words" "SPEECH OUTPUT: 'x первое текст"
type_spoken 0,25
key_spoken Tab "Tab to x₂, named in words" "SPEECH OUTPUT: 'x второе текст"
type_spoken 1
key_spoken Return "Enter: D marked wrong, with the right value" 'Неверно: D равно 9, у вас 21'
expect_speech "the slip named" 'пропущен множитель 4'
expect_speech "the count marked right" 'Верно: число корней: 2'
expect_speech "x₁ marked right, in words" 'Верно: x первое равно 0,25'
expect_speech "x₂ marked right, in words" 'Верно: x второе равно 1'
await_whole_announcement
said_once "the wrong D" 'Неверно: D равно 9'
said_once "the slip" 'пропущен множитель 4'
said_once "x₂'s mark" 'Верно: x второе равно 1'

# Back to D by Shift+Tab, each field named on the way; D right («09»), x₁
# as «,25», x₂ divided by 2 instead of 2a.
key_spoken shift+Tab "Shift+Tab back to x₂" "SPEECH OUTPUT: 'x второе текст"
key_spoken shift+Tab "Shift+Tab back to x₁" "SPEECH OUTPUT: 'x первое текст"
key_spoken shift+Tab "Shift+Tab back to the count" "SPEECH OUTPUT: 'Число корней"
expect_speech "the count chosen" "SPEECH OUTPUT: '2"
key_spoken shift+Tab "Shift+Tab back to D" "SPEECH OUTPUT: 'D текст"
keys ctrl+a
type_spoken 09
key_spoken Tab "Tab to the count again" "SPEECH OUTPUT: 'Число корней"
key_spoken Tab "Tab to x₁ again" "SPEECH OUTPUT: 'x первое текст"
keys ctrl+a
type_spoken ,25
key_spoken Tab "Tab to x₂ again" "SPEECH OUTPUT: 'x второе текст"
keys ctrl+a
type_spoken 4
key_spoken Return "Enter: D marked right" 'Верно: D равно 9'
expect_speech "x₁ «,25» marked right" 'Верно: x первое равно 0,25'
expect_speech "x₂ marked wrong, with the right value" 'Неверно: x второе равно 1, у вас 4'
expect_speech "the slip named" 'Числитель разделён на 2, а делить нужно на 2 ?a равно 8'
await_whole_announcement
said_once "the wrong root" 'Неверно: x второе'
said_once "the slip" 'Числитель разделён на 2'

# A new equation with an even b, the level chosen by ear: Alt+У, the arrow
# keys, Alt+Н. The equation is said and D named; D₁ is asked, and optional.
key_spoken alt+Cyrillic_u "Alt+У: the level, named" "SPEECH OUTPUT: 'Уровень"
expect_speech "the level's choice after its name" "SPEECH OUTPUT: 'целые корни"
key_spoken Down "Down: a level" "SPEECH OUTPUT: 'дробные корни"
key_spoken Down "Down: a level" "SPEECH OUTPUT: 'корни с радикалом"
key_spoken Down "Down: a level" "SPEECH OUTPUT: 'нет действительных корней"
key_spoken Down "Down: a level" "SPEECH OUTPUT: 'неполные уравнения"
key_spoken Down "Down: even b" "SPEECH OUTPUT: 'чётный b"
keys alt+Cyrillic_en
expect_speech "Alt+Н: the new equation to solve" "SPEECH OUTPUT: 'Решите уравнение .*x.* равно 0"
expect_speech "the focus back in D, named" "SPEECH OUTPUT: 'D текст"
key_spoken Tab "Tab to D₁, named in words" "SPEECH OUTPUT: 'D первое текст"
expect_speech "D₁ may stay empty" 'необязательно'

key_spoken Escape "Esc: back to the main window" 'Задача 4'

echo "Orca heard the whole exercise:"
grep -o "SPEECH OUTPUT: .*" "$log" | sed 's/^/    /'

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# What a Windows screen reader is given, read as one reads it: through
# oleacc (MSAA) from another process, and the live-region events through a
# WinEvent hook, while the keyboard is used as a person would:
#   screen_readers.sh quadratic.exe probe.exe
# (inside an X server with a window manager, and with-wine.sh --prefix in a
# Russian locale). Wine's oleacc has no annotations (IAccPropServices is a
# stub there): the names the program gives itself are checked inside the
# process, by windows_form1_tests. Wine reports buttons, static texts and
# group boxes as clients (role 10), and role names in the prefix's
# language: roles are compared as numbers, each as Windows or Wine gives it.
set -euo pipefail
program=$1
probe_exe=$2
probe() { wine "$probe_exe" "$@" | tr -d '\r'; }
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"

. "$(dirname "$0")/../checks.sh"
. "$(dirname "$0")/../harness/waits.sh"
setxkbmap ru

cleanup() { [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null || true; }
trap cleanup EXIT

# MSAA's role numbers (oleacc.h), and the client role Wine gives instead.
text=42 push_button=43 static_text=41 grouping=20 graphic=40 client=10

# The row of a control: "identifier role name access-key description".
accessible_of() { probe accessible "$1" | awk -F'\t' -v id="$2" '$1 == id' | sed 's/ *\t/\t/g'; }
# The role of the first control of the window with that name.
named() { probe accessible "$1" | sed 's/ *\t/\t/g' | awk -F'\t' -v name="$2" '$3 == name { print $2; exit }'; }
# Holds when ROLE is one of the given numbers.
check_role() {
    local what=$1 role=$2 expected
    shift 2
    for expected in "$@"; do
        [[ $role == "$expected" ]] && { pass "$what: its role ($role)"; return; }
    done
    check "$what: its role" "$role" "one of $*"
}
# Checks a control's role (one of the given numbers), name and access key.
check_control() {
    local window=$1 id=$2 what=$3 name=$4 key=$5
    shift 5
    local row
    row=$(accessible_of "$window" "$id")
    check "$what: its name" "$(cut -f3 <<<"$row")" "$name"
    check "$what: its access key" "$(cut -f4 <<<"$row")" "$key"
    check_role "$what" "$(cut -f2 <<<"$row")" "$@"
}

wine "$program" &
program_pid=$!
probe wait 'Задача 4' >/dev/null
window=$(xdotool search --sync --onlyvisible --name '^Задача 4$' | head -n1)
xdotool windowactivate --sync "$window" 2>/dev/null || true
focus() { probe focus 'Задача 4'; }
wait_for_output 10 "the focus in a" 201 focus >/dev/null

# Each field by its label, D by its own, the buttons by their captions
# without the "&", with their access keys.
check_control 'Задача 4' 201 "field a" "a =" "" "$text"
check_control 'Задача 4' 202 "field b" "b =" "" "$text"
check_control 'Задача 4' 203 "field c" "c =" "" "$text"
check_control 'Задача 4' 204 "D" "D =" "" "$text"
check_control 'Задача 4' 301 "Выход" "Выход" "Alt+В" "$push_button" "$client"
check_control 'Задача 4' 302 "Вычислить" "Вычислить" "Alt+В" "$push_button" "$client"
check_control 'Задача 4' 303 "Условие" "Условие" "Alt+У" "$push_button" "$client"
check_control 'Задача 4' 304 "Очистить" "Очистить" "Alt+О" "$push_button" "$client"
check_control 'Задача 4' 209 "the solution's group" "Решение:" "" "$grouping" "$client"
# The other groups have no identifier: found by their names.
for name in "Дано:" "Дискриминант:"; do
    check_role "the group $name" "$(named 'Задача 4' "$name")" "$grouping" "$client"
done

# The result is a live region: one event for each computation, from the
# solution's group, and none for a computation that ends in an error box.
probe live-events 'Задача 4' 6 >"$WINEPREFIX/live-events" &
listener=$!
sleep 1
type_coefficients 1 -3 2
d() { probe texts 'Задача 4' | awk -F'\t' '$1 == 204 { print $3 }'; }
wait_for_output 10 "D after the first Enter" 1,0000 d >/dev/null
xdotool key Return
sleep 0.5
wait "$listener"
check "a live-region event for each of two computations" "$(tr -d '\r' <"$WINEPREFIX/live-events" | paste -sd' ')" "209 209"

# An error (a = 0, b = -3, c = 2: 0/0): the message box says it itself,
# its text a static text.
xdotool key shift+Tab shift+Tab ctrl+a
xdotool type --delay 60 '0'
probe live-events 'Задача 4' 3 >"$WINEPREFIX/live-events" &
listener=$!
sleep 0.5
xdotool key Return
title=$(basename "$program" .exe)
probe wait "$title"
wait "$listener"
check "no live-region event for an error" "$(tr -d '\r' <"$WINEPREFIX/live-events")" ""
check_control "$title" 65535 "the error box's text" "Invalid floating point operation." "" "$static_text" "$client"
xdotool key Return
probe gone "$title"

# The statement dialog: its picture said as its text, its button by its caption.
xdotool key alt+Cyrillic_u
probe wait 'Условие задачи'
statement=$(probe accessible 'Условие задачи' | awk -F'\t' '$3 ~ /^Даны вещественные числа a, b, c/' | head -n1)
[[ -n $statement ]] && pass "the statement's picture is named by its text" \
    || check "the statement's picture" "$(probe accessible 'Условие задачи')" "a row named 'Даны вещественные числа a, b, c…'"
check_role "the statement's picture" "$(cut -f2 <<<"$statement")" "$graphic" "$client"
check_control 'Условие задачи' 1 "OK" "OK" "" "$push_button" "$client"
for name in "Квадратное уравнение" "[Учебная программа]"; do
    check_role "the dialog's text $name" "$(named 'Условие задачи' "$name")" "$static_text" "$client"
done
xdotool key Return
probe gone 'Условие задачи'

end_of_checks

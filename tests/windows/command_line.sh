#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# quadratic.com under Wine, its output captured through a pipe (UTF-8
# bytes) and its statuses: the window's texts and digits, the errors, a
# worksheet, the graph's files.
#   command_line.sh quadratic.com probe.exe   (inside an X server and
#                                              with-wine.sh --prefix, a Russian locale)
set -euo pipefail
console=$1
probe_exe=$2
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"
. "$(dirname "$0")/../checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
q() { wine "$console" "$@" 2>"$work/err" | tr -d '\r'; }
status() { set +e; wine "$console" "$@" >/dev/null 2>&1; echo $?; set -e; }

check "--solve" "$(q --separator , --solve 1 -3 2)" $'D = 1,0000\nСуществует 2 корня уравнения!\nx1 = 1,0000\nx2 = 2,0000'
check "a double root's one line" "$(q --separator , --solve 1 2 1 | tail -n1)" "x  = -1,0000"
check "a failure after D: D" "$(q --separator , --solve 0 1 1)" "D = 1,0000"
check "then the error box's message" "$(tr -d '\r' <"$work/err")" "Floating point division by zero."
check "status 1" "$(status --solve 0 1 1)" 1
check "an empty coefficient: its name" "$(q --solve 1 '' 1; tr -d '\r' <"$work/err")" "Не задан коэффициент b."
check "status 2" "$(status --solve 1 '' 1)" 2
check "a usage error: status 2" "$(status --frobnicate)" 2
check "the user's separator" "$(q --solve 1 0,2 0,01 | head -n1)" "D = 0,0000"
printf '\xef\xbb\xbf1;-3;2\r\n# 7А\r\n1;x;1\r\n' >"$work/sheet.csv"
check "--batch FILE" "$(q --batch --no-bom "$(winepath -w "$work/sheet.csv")")" \
    $'a;b;c;D;вердикт;x1;x2;ошибка\n1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n1;x;1;;;;;\'x\' is not a valid floating point value.'
check "--batch from standard input" "$(printf '1;0;1\n' | wine "$console" --batch 2>/dev/null | tr -d '\r' | tail -n1)" \
    "1;0;1;-4,0000;Уравнение не имеет корней!;;;"
check "--batch: a file that cannot be read: status 2" "$(status --batch 'C:\nowhere.csv')" 2
# For Excel and Notepad, into a pipe or a file: a byte-order mark and CR LF
# unless --no-bom and --lf.
table() { printf '1;-3;2\n' | wine "$console" --batch "$@" 2>/dev/null; }
bytes() { od -An -tx1 | tr -d ' \n'; }
check "--batch into a pipe: the mark first" "$(table | head -c 3 | bytes)" efbbbf
check "--batch into a pipe: CR LF" "$(table | grep -c $'\r$')" 2
printf '1;-3;2\n' | wine "$console" --batch >"$work/table.csv" 2>/dev/null
check "--batch into a file: the mark first" "$(head -c 3 "$work/table.csv" | bytes)" efbbbf
check "--batch into a file: CR LF" "$(grep -c $'\r$' "$work/table.csv")" 2
check "--no-bom --lf: neither" "$(table --no-bom --lf | head -c 3 | bytes)$(table --no-bom --lf | grep -c $'\r')" 613b620
check "--help in Russian" "$(q --help | head -n1)" "Использование: quadratic [ПАРАМЕТР]..."
q --solve 1 -3 2 --svg "$(winepath -w "$work/g.svg")" --png "$(winepath -w "$work/g.png")" >/dev/null
check "--svg" "$(grep -c '<path' "$work/g.svg")" 1
check "--png, at the window's graph's size" "$(file -b "$work/g.png" | cut -d, -f1-2)" "PNG image data, 278 x 431"

# With no arguments: the window, from quadratic.exe beside it, and at once
# status 0, the window still open.
check "no arguments: status 0" "$(status)" 0
check "and the window open" "$(wine "$probe_exe" wait 'Задача 4' && echo open)" open
wine "$probe_exe" close 'Задача 4'
wine "$probe_exe" gone 'Задача 4'
end_of_checks

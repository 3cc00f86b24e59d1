#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# quadratic.com under Wine, its output captured through a pipe (UTF-8
# bytes) and its statuses: the window's texts and digits, the errors, a
# worksheet, the graph's files; as on Linux, a spreadsheet's worksheet, the
# GNU forms, read and write faults, a row for each line through a pipe held
# open, a Cyrillic file name through the arguments.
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
check "then the error box's message, after the program's name" "$(tr -d '\r' <"$work/err")" "quadratic: Floating point division by zero."
check "status 1" "$(status --solve 0 1 1)" 1
check "an empty coefficient: its name" "$(q --solve 1 '' 1; tr -d '\r' <"$work/err")" "quadratic: Не задан коэффициент b."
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
check "--png, at twice the window's graph's size" "$(file -b "$work/g.png" | cut -d, -f1-2)" "PNG image data, 556 x 862"

# A table's text: CR LF and a leading byte-order mark, which Windows's
# spreadsheets may want, are not what these checks are about.
table() { q "$@" | sed '1s/^\xef\xbb\xbf//'; }
row=";1,0000;Существует 2 корня уравнения!;1,0000;2,0000;"

# A LibreOffice worksheet: its header, quoted text cells, an empty row, a
# formula, a short row; the program's own output read back in.
printf 'a;b;c\r\n3;"-7";"2"\r\n;;\r\n=1+1;2;3\r\n1;2\r\n' >"$work/calc.csv"
check "--batch over a spreadsheet's export" "$(table --batch "$(winepath -w "$work/calc.csv")")" \
    $'a;b;c;D;вердикт;x1;x2;ошибка\n3;-7;2;25,0000;Существует 2 корня уравнения!;0,3333;2,0000;\n\'=1+1;2;3;;;;;\'=1+1\' is not a valid floating point value.\n1;2;;;;;;"Строка 5: 2 поля через «;», а нужно три: a;b;c."'
check "its own output read back, with point decimals" \
    "$(table --batch "$(winepath -w "$work/calc.csv")" | wine "$console" --batch --no-header --output-separator . 2>/dev/null | tr -d '\r' | sed '1s/^\xef\xbb\xbf//' | head -n1)" \
    "3;-7;2;25.0000;Существует 2 корня уравнения!;0.3333;2.0000;"
check "--bom" "$(echo '1;-3;2' | wine "$console" --batch --bom 2>/dev/null | head -c 3 | od -An -tx1 | tr -d ' ')" "efbbbf"
check "--no-header" "$(echo '1;-3;2' | wine "$console" --batch --no-header 2>/dev/null | tr -d '\r' | sed '1s/^\xef\xbb\xbf//')" "1;-3;2$row"

# The arguments reach the program as UTF-16 and the grammar as UTF-8: a
# Cyrillic file name, and the same name through --batch=.
cp "$work/sheet.csv" "$work/класс 7А.csv"
check "a Cyrillic file name" "$(table --batch "$(winepath -w "$work/класс 7А.csv")" | sed -n 2p)" "1;-3;2$row"
check "--batch=FILE" "$(table --batch="$(winepath -w "$work/класс 7А.csv")" | sed -n 2p)" "1;-3;2$row"

# The GNU forms, and the help's and the version's last lines.
check "-h and -V" "$(q -h | head -n1; q -V | head -n1)" \
    $'Использование: quadratic [ПАРАМЕТР]...\nquadratic (Квадратное уравнение) '"$(sed -n 's/^project(quadratic VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
check "an abbreviation" "$(q --vers | head -n1)" "$(q --version | head -n1)"
check "an ambiguous one" "$(q --s; tr -d '\r' <"$work/err" | head -n1)" \
    "quadratic: параметр «--s» неоднозначен; подходят: --solve, --steps, --svg, --separator, --seed"
check "an option in a coefficient's place" "$(q --solve --steps 1 -3 2; tr -d '\r' <"$work/err" | head -n1)" \
    "quadratic: --steps: ожидался коэффициент A; для текста, начинающегося с «--», поставьте -- перед коэффициентами"
check "-- before a coefficient that begins with --" "$(q --solve -- --1 0 4 | head -n1; tr -d '\r' <"$work/err")" \
    "quadratic: '--1' is not a valid floating point value."
check "--help: where to report bugs, and no home page" "$(q --help | tail -n1; q --help | grep -c -i -e 'страница' -e 'http')" \
    $'Об ошибках сообщайте по адресу <maintainers@quadratic.invalid>.\n0'
check "--version: the copyright" "$(q --version | sed -n 2p)" "Copyright © 2026 The Quadratic developers."
check "in English where Windows speaks English" "$(LC_ALL=C LANG=C wine "$console" --frobnicate 2>&1 | tr -d '\r')" \
    $'quadratic: unrecognized option \'--frobnicate\'\nTry \'quadratic --help\' for more information.'

# --svg - and --png -: the graph alone on standard output, the bytes of
# the files.
check "--svg -" "$(wine "$console" --solve 1 -3 2 --svg - 2>/dev/null | cmp - "$work/g.svg" && echo same)" same
check "--png -" "$(wine "$console" --solve 1 -3 2 --png - 2>/dev/null | cmp - "$work/g.png" && echo same)" same

# --worksheet: to standard output, the same as its file; an option out of
# range named.
wine "$console" --worksheet 2 --tasks 3 --seed 7 --format text -o "$(winepath -w "$work/sheet.txt")" 2>/dev/null
check "--worksheet to standard output and to a file" \
    "$(wine "$console" --worksheet 2 --tasks 3 --seed 7 --format text 2>/dev/null | cmp - "$work/sheet.txt" && head -n1 "$work/sheet.txt")" \
    "Квадратные уравнения. Вариант 1"
check "--worksheet 0" "$(set +e; wine "$console" --worksheet 0 2>&1 >/dev/null | tr -d '\r'; echo "status $?")" \
    $'quadratic: --worksheet: число вариантов от 1 до 100\nstatus 2'

# Read and write faults: a message naming the file, its reason (Windows's
# own words, left out here), a status of their own, never an abort; the
# rows before a read error whole.
fault() { set +e; "$@" 2>&1 >/dev/null | tr -d '\r' | sed 's/: [^:]*$/: …/'; echo "status ${PIPESTATUS[0]}"; set -e; }
check "--batch FILE, a folder" "$(fault wine "$console" --batch 'C:\windows')" \
    $'quadratic: не удалось прочитать файл «C:\\windows»: …\nstatus 2'
check "--batch FILE that does not exist" "$(fault wine "$console" --batch 'C:\nowhere.csv')" \
    $'quadratic: не удалось прочитать файл «C:\\nowhere.csv»: …\nstatus 2'
check "the same in English" "$(LC_ALL=C LANG=C fault wine "$console" --batch 'C:\nowhere.csv')" \
    $'quadratic: cannot read \'C:\\nowhere.csv\': …\nstatus 2'
check "--batch reading a folder" "$(fault wine "$console" --batch </tmp)" \
    $'quadratic: не удалось дочитать стандартный ввод: …\nstatus 2'
check "--batch with standard input closed" "$(fault wine "$console" --batch <&-)" \
    $'quadratic: не удалось дочитать стандартный ввод: …\nstatus 2'
check "--batch FILE whose reading fails (EIO)" "$(fault wine "$console" --batch 'Z:\proc\self\mem')" \
    $'quadratic: не удалось дочитать файл «Z:\\proc\\self\\mem»: …\nstatus 2'
check "and the table before it whole" "$(wine "$console" --batch 'Z:\proc\self\mem' 2>/dev/null | tr -d '\r' | sed '1s/^\xef\xbb\xbf//')" \
    "a;b;c;D;вердикт;x1;x2;ошибка"
full() { set +e; "$@" >/dev/full 2>"$work/err"; echo "status $?"; set -e; tr -d '\r' <"$work/err" | sed 's/: [^:]*$/: …/'; }
check "--help to a full disk" "$(full wine "$console" --help)" $'status 4\nquadratic: ошибка записи: …'
check "--version to a full disk, in English" "$(LC_ALL=C LANG=C full wine "$console" --version)" $'status 4\nquadratic: write error: …'
check "--solve to a closed standard output" "$(set +e; wine "$console" --solve 1 -3 2 2>&1 >&- | tr -d '\r' | sed 's/: [^:]*$/: …/'; echo "status ${PIPESTATUS[0]}")" \
    $'quadratic: ошибка записи: …\nstatus 4'
# --batch stops at the first failed write: most of the file is left unread
# for the next reader of the same descriptor.
yes "1;-3;2" | head -n 100000 >"$work/lines.csv" || true
left=$( { wine "$console" --batch >/dev/full 2>/dev/null || true; wc -l; } <"$work/lines.csv")
check "--batch to a full disk stops at once (over 90 % left unread)" "$(( left > 90000 ))" 1

# A row as soon as its line is read, through a pipe held open: the script
# waits for each row (Wine's start-up first, 30 s at most), and only then
# sends the next line.
coproc batch_pipe { wine "$console" --batch 2>/dev/null; }
rows=()
for line in '1;-3;2' '1;2;1'; do
    echo "$line" >&"${batch_pipe[1]}"
    [[ ${#rows[@]} -gt 0 ]] || read -r -t 30 header <&"${batch_pipe[0]}" || true
    row=timeout
    read -r -t 30 row <&"${batch_pipe[0]}" || true
    rows+=("${row%$'\r'}")
done
exec {batch_pipe[1]}>&-
wait "$batch_pipe_PID" || true
check "a row for each line through a pipe, at once" "$(printf '%s\n' "${rows[@]}")" \
    $'1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n1;2;1;0,0000;Уравнение имеет 1 кратный корень!;-1,0000;;'

# With no arguments and no quadratic.exe beside it: a message naming the
# program it could not start, status 2.
mkdir -p "$work/alone"
cp "$console" "$work/alone/quadratic.com"
check "no quadratic.exe beside it" "$(fault wine "$work/alone/quadratic.com")" \
    $'quadratic: не удалось запустить «'"$(winepath -w "$work/alone/quadratic.exe")"$'»: …\nstatus 2'
check "the same in English" "$(LC_ALL=C LANG=C fault wine "$work/alone/quadratic.com")" \
    $'quadratic: cannot start \''"$(winepath -w "$work/alone/quadratic.exe")"$'\': …\nstatus 2'

# With no arguments: the window, from quadratic.exe beside it, and at once
# status 0, the window still open.
check "no arguments: status 0" "$(status)" 0
check "and the window open" "$(wine "$probe_exe" wait 'Задача 4' && echo open)" open
wine "$probe_exe" close 'Задача 4'
wine "$probe_exe" gone 'Задача 4'
end_of_checks

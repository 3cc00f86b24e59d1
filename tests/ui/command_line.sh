#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The built program with arguments, as a terminal runs it with no display
# at all (DISPLAY and WAYLAND_DISPLAY unset): every mode, its files, its
# statuses, a spreadsheet's worksheet, the GNU forms, read and write faults,
# a row for each line through a pipe held open, a million lines through a
# pipe in bounded memory.
#   command_line.sh path/to/quadratic
set -euo pipefail
program=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
. "$(dirname "$0")/../checks.sh"
. "$(dirname "$0")/../harness/waits.sh"
q() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$program" "$@"; }
status() { set +e; "$@" >/dev/null 2>&1; echo $?; set -e; }

check "--solve" "$(q --solve 1 -3 2)" $'D = 1,0000\nСуществует 2 корня уравнения!\nx1 = 1,0000\nx2 = 2,0000'
check "--solve with a leading minus" "$(q --solve -1 0 4 | head -n1)" "D = 16,0000"
check "a failure after D: D, then the message on standard error" "$(q --solve 0 1 1 2>"$workdir/err"; true)" "D = 1,0000"
check "and its message, after the program's name" "$(cat "$workdir/err")" "quadratic: Floating point division by zero."
check "status 1" "$(status q --solve 0 1 1)" 1
check "an empty coefficient: status 2" "$(status q --solve 1 '' 1)" 2
check "and its name" "$(q --solve 1 '' 1 2>&1 || true)" "quadratic: Не задан коэффициент b."
check "--steps" "$(q --solve 1 -3 2 --steps | sed -n 6,7p)" $'Решение\nx² − 3x + 2 = 0'
q --solve 1 -3 2 --svg "$workdir/g.svg" --png "$workdir/g.png"
check "--svg" "$(grep -c '<path' "$workdir/g.svg")" 1
check "--png, at twice the window's graph's size" "$(file -b "$workdir/g.png" | cut -d, -f1-2)" "PNG image data, 556 x 862"
check "--png, its resolution recorded: 192 dots an inch" \
    "$(python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); i = d.find(b"pHYs"); print(int.from_bytes(d[i + 4:i + 8], "big"), d[i + 12])' "$workdir/g.png")" \
    "7559 1"
check "--svg, the graph in words for its title and description" \
    "$(grep -c -e '<title>Парабола y = x² − 3x + 2</title>' -e '<desc>Парабола y = x² − 3x + 2, ветви направлены вверх' "$workdir/g.svg")" 2
check "--separator ." "$(q --separator . --solve 1 0.2 0.01 | head -n1)" "D = 0.0000"
check "the locale's separator otherwise" "$(LC_ALL=C env -u DISPLAY -u WAYLAND_DISPLAY LANG=C "$program" --solve 1 0.2 0.01 | head -n1)" "D = 0.0000"
printf '1;-3;2\n# a comment\n0;1;1\n' >"$workdir/sheet.csv"
check "--batch FILE" "$(q --batch "$workdir/sheet.csv")" \
    $'a;b;c;D;вердикт;x1;x2;ошибка\n1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n0;1;1;1,0000;;;;Floating point division by zero.'
check "--batch: status 1 when a row failed" "$(status q --batch "$workdir/sheet.csv")" 1
check "--batch from standard input" "$(echo '1;2;1' | q --batch - | tail -n1)" "1;2;1;0,0000;Уравнение имеет 1 кратный корень!;-1,0000;;"
check "--batch: a file that does not exist" "$(q --batch "$workdir/none.csv" 2>&1 || true)" \
    "quadratic: не удалось прочитать файл «$workdir/none.csv»: Нет такого файла или каталога"
check "--batch: a folder" "$(status q --batch "$workdir")" 2
check "--help in Russian" "$(q --help | head -n1)" "Использование: quadratic [ПАРАМЕТР]..."
check "--help in English" "$(env -u DISPLAY LANG=C LC_ALL=C "$program" --help | head -n1)" "Usage: quadratic [OPTION]..."
check "--version" "$(q --version | head -n1)" "quadratic (Квадратное уравнение) $(sed -n 's/^project(quadratic VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
check "a usage error: status 2" "$(status q --frobnicate)" 2
check "an option in a coefficient's place" "$(q --solve --steps 1 -3 2 2>&1 | head -n1 || true)" \
    "quadratic: --steps: ожидался коэффициент A; для текста, начинающегося с «--», поставьте -- перед коэффициентами"
check "-h and -V" "$(q -h | head -n1; q -V | head -c 9)" $'Использование: quadratic [ПАРАМЕТР]...\nquadratic'
check "--svg -: the graph alone on standard output" "$(q --solve 1 -3 2 --svg - | cmp - "$workdir/g.svg" && echo same)" same
check "--png -" "$(q --solve 1 -3 2 --png - | cmp - "$workdir/g.png" && echo same)" same
check "an abbreviation" "$(q --vers | head -n1)" "$(q --version | head -n1)"
check "an ambiguous one" "$(q --s 2>&1 | head -n1 || true)" "quadratic: параметр «--s» неоднозначен; подходят: --solve, --steps, --svg, --separator, --seed"
check "--batch=FILE" "$(q --batch="$workdir/sheet.csv" | sed -n 2p)" "1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;"
# The project has no home page: --help names none, and its bug-report
# address is the one the manual pages give.
docs=$(dirname "$0")/../../docs
check "--help ends with where to report bugs" "$(q --help | tail -n1; env LC_ALL=C "$program" --help | tail -n1)" \
    $'Об ошибках сообщайте по адресу <maintainers@quadratic.invalid>.\nReport bugs to: <maintainers@quadratic.invalid>'
check "and names no home page" "$(q --help | grep -c -i -e 'страница' -e 'http' || true)" 0
address=$(q --help | tail -n1 | grep -o '<[^>]*>')
check "the manual pages give the same address" "$(cat "$docs/quadratic.1" "$docs/quadratic.ru.1" | grep -c -F "$address")" 2

# A LibreOffice worksheet: its header, quoted text cells, an empty row, a
# formula; the program's own output read back in.
printf 'a;b;c\r\n3;"-7";"2"\r\n;;\r\n=1+1;2;3\r\n1;2\r\n' >"$workdir/calc.csv"
check "--batch over a spreadsheet's export" "$(q --batch "$workdir/calc.csv")" \
    $'a;b;c;D;вердикт;x1;x2;ошибка\n3;-7;2;25,0000;Существует 2 корня уравнения!;0,3333;2,0000;\n\'=1+1;2;3;;;;;\'=1+1\' is not a valid floating point value.\n1;2;;;;;;"Строка 5: 2 поля через «;», а нужно три: a;b;c."'
check "its own output read back" "$(q --batch "$workdir/calc.csv" | q --batch --no-header --output-separator . | head -n1)" \
    "3;-7;2;25.0000;Существует 2 корня уравнения!;0.3333;2.0000;"
check "--bom" "$(echo '1;-3;2' | q --batch --bom | head -c 3 | od -An -tx1 | tr -d ' ')" "efbbbf"
check "no mark and LF by default" "$(echo '1;-3;2' | q --batch | head -c 1; echo '1;-3;2' | q --batch | grep -c $'\r')" "a0"
check "--crlf" "$(echo '1;-3;2' | q --batch --crlf | grep -c $'\r$')" 2

# The window's side speaks the run's language on standard error too: its
# module missing, told in English under an English locale (in Russian,
# ui.command_line_without_qt), the reason as well.
mkdir -p "$workdir/alone/bin"
cp "$program" "$workdir/alone/bin/quadratic"
check "the window's module missing, in English" \
    "$(set +e; env -u DISPLAY LANG=ru_RU.UTF-8 LC_ALL=C.UTF-8 "$workdir/alone/bin/quadratic" 2>&1; echo "status $?")" \
    "quadratic: cannot load the window module '$workdir/alone/lib/quadratic/quadratic-window.so': No such file or directory"$'\nstatus 1'

# A locale of another character set: one line in ASCII, status 2, rather
# than UTF-8 garbled in it.
if localedef -i ru_RU -f KOI8-R "$workdir/ru_RU.KOI8-R" 2>/dev/null; then
    check "a KOI8-R locale refused" "$(set +e; LOCPATH=$workdir LC_ALL=ru_RU.KOI8-R "$program" --solve 1 -3 2 2>&1; echo "status $?")" \
        $'quadratic: the locale\'s character set KOI8-R is not supported; use a UTF-8 locale, such as ru_RU.UTF-8\nstatus 2'
else
    echo "skipped: a KOI8-R locale (localedef could not make one)"
fi

# Read and write faults: a message naming the file and the reason, a status
# of their own, never an abort.
fault() { set +e; "$@" 2>&1 >/dev/null; echo "status $?"; set -e; }
check "--batch reading a folder" "$(fault q --batch </tmp)" \
    $'quadratic: не удалось дочитать стандартный ввод: Это каталог\nstatus 2'
check "--batch with standard input closed" "$(fault q --batch <&-)" \
    $'quadratic: не удалось дочитать стандартный ввод: Неправильный дескриптор файла\nstatus 2'
check "--batch FILE whose reading fails (EIO)" "$(fault q --batch /proc/self/mem)" \
    $'quadratic: не удалось дочитать файл «/proc/self/mem»: Ошибка ввода/вывода\nstatus 2'
check "--batch FILE, a folder" "$(fault q --batch /tmp)" $'quadratic: не удалось прочитать файл «/tmp»: Это каталог\nstatus 2'
check "a missing file in English" "$(fault env LC_ALL=C "$program" --batch "$workdir/none.csv")" \
    "quadratic: cannot read '$workdir/none.csv': No such file or directory"$'\nstatus 2'
full() { set +e; "$@" >/dev/full 2>"$workdir/err"; echo "status $?"; set -e; cat "$workdir/err"; }
check "--help to a full disk" "$(full q --help)" $'status 4\nquadratic: ошибка записи: На устройстве не осталось свободного места'
check "--version to a full disk, in English" "$(full env LC_ALL=C "$program" --version)" \
    $'status 4\nquadratic: write error: No space left on device'
check "--solve to a closed standard output" "$(set +e; q --solve 1 -3 2 2>&1 >&-; echo "status $?")" \
    $'quadratic: ошибка записи: Неправильный дескриптор файла\nstatus 4'
# --batch stops at the first failed write: most of the file is left unread
# for the next reader of the same descriptor.
yes "1;-3;2" | head -n 100000 >"$workdir/lines.csv" || true
left=$( { q --batch >/dev/full 2>/dev/null || true; wc -l; } <"$workdir/lines.csv")
check "--batch to a full disk stops at once (over 90 % left unread)" "$(( left > 90000 ))" 1

# A row as soon as its line is read, through a pipe held open: the script
# waits for each row (5 s at most), and only then sends the next line.
coproc batch_pipe { env -u DISPLAY -u WAYLAND_DISPLAY LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$program" --batch; }
rows=()
for line in '1;-3;2' '1;2;1'; do
    echo "$line" >&"${batch_pipe[1]}"
    [[ ${#rows[@]} -gt 0 ]] || read -r -t 5 header <&"${batch_pipe[0]}" || true
    row=timeout
    read -r -t 5 row <&"${batch_pipe[0]}" || true
    rows+=("$row")
done
exec {batch_pipe[1]}>&-
wait "$batch_pipe_PID" || true
check "a row for each line through a pipe, at once" "$(printf '%s\n' "${rows[@]}")" \
    $'1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n1;2;1;0,0000;Уравнение имеет 1 кратный корень!;-1,0000;;'

# A million lines through a pipe: every row out, and the memory as for a
# few, read while the pipe is held open after the last line (the writer
# blocks until the program has read all but a pipe's buffer of them).
mkfifo "$workdir/pipe"
env -u DISPLAY -u WAYLAND_DISPLAY LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$program" --batch \
    <"$workdir/pipe" >"$workdir/million.csv" &
batch=$!
exec 3>"$workdir/pipe"
started=$(date +%s%N)
yes '1;-3;2' | head -n 1000000 >&3 || true
# The peak once the program has read all 7,000,000 bytes (its count of
# bytes read takes in a few files besides).
read_all() { (($(awk '/^rchar:/ { print $2 }' "/proc/$batch/io") >= 7000000)); }
wait_until 30 "the program reading all the million lines" read_all || true
peak=$(awk '/VmHWM/ { print $2 }' "/proc/$batch/status" 2>/dev/null || echo 0)
exec 3>&-
wait "$batch" || true
echo "a million lines in $(( ($(date +%s%N) - started) / 1000000 )) ms"
check "a million rows and the header" "$(wc -l <"$workdir/million.csv")" 1000001
check "the last row" "$(tail -n1 "$workdir/million.csv")" "1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;"
# AddressSanitizer's shadow memory and quarantine are not the program's.
if [[ ${QUADRATIC_SANITIZED:-} == 1 ]]; then
    pass "the memory not measured under AddressSanitizer"
else
    check "the memory stays bounded (under 64 MB at its peak)" "$(( peak > 0 && peak < 65536 ))" 1
fi
echo "peak resident memory over a million lines: $peak kB"
end_of_checks

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The command line loads no Qt: the executable links none, and --solve,
# --steps, --svg, --batch and --worksheet (text and HTML) run without
# opening any of Qt's libraries, as the dynamic loader reports them; --png
# opens the window module, and Qt with it. A window module that is missing,
# damaged or not the program's is a clear message and a status, never a
# crash, and the command line that needs no Qt still works without it.
#   command_line_without_qt.sh path/to/quadratic
set -euo pipefail
program=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
. "$(dirname "$0")/../checks.sh"
module=$(dirname "$program")/../lib/quadratic/quadratic-window.so
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$@"; }
# The libraries the loader opened for one run, by name, sorted.
opened() {
    run env LD_DEBUG=libs LD_DEBUG_OUTPUT="$workdir/libs" "$program" "$@" >/dev/null 2>&1 || true
    sed -n 's|.*calling init: .*/\([^/]*\)$|\1|p' "$workdir"/libs.* | sort -u
    rm -f "$workdir"/libs.*
}
qt_opened() { opened "$@" | grep -c '^libQt6' || true; }
status() { set +e; "$@" >/dev/null 2>&1; echo $?; set -e; }

check "the executable links no Qt" "$(ldd "$program" | grep -c libQt6 || true)" 0
printf '1;-3;2\n0;1;1\n' >"$workdir/sheet.csv"
while IFS='|' read -r what arguments; do
    read -ra words <<<"$arguments"
    check "$what: no Qt library opened" "$(qt_opened "${words[@]//@/$workdir}")" 0
done <<'CASES'
--solve|--solve 1 -3 2
--solve with a failure|--solve 0 1 1
--steps|--solve 1 -3 2 --steps
--svg|--solve 1 -3 2 --svg @/g.svg
--batch FILE|--batch @/sheet.csv
--worksheet, HTML|--worksheet 2 --seed 7
--worksheet, HTML with graphs|--worksheet 2 --seed 7 --graphs
--worksheet, text|--worksheet 2 --seed 7 --format text
--help|--help
a usage error|--frobnicate
CASES
check "--batch from standard input: no Qt library opened" \
    "$(echo '1;2;1' | run env LD_DEBUG=libs "$program" --batch 2>&1 >/dev/null | grep -c 'calling init: .*libQt6' || true)" 0
# The decimal point as the window reads it (main_window_test's table): the
# C library's for an installed locale, Qt's locale data for one the system
# lacks (de_DE is not installed on a test machine with only ru_RU).
while IFS='|' read -r all numeric lang point; do
    check "the separator under LC_ALL='$all' LC_NUMERIC='$numeric' LANG='$lang'" \
        "$(env -u DISPLAY LC_ALL="$all" LC_NUMERIC="$numeric" LANG="$lang" "$program" --solve 2 0 0 | head -n1)" \
        "D = 0${point}0000"
done <<'CASES'
||ru_RU.UTF-8|,
|en_US.UTF-8|ru_RU.UTF-8|.
de_DE.UTF-8|en_US.UTF-8|en_US.UTF-8|,
|||.
C.UTF-8||ru_RU.UTF-8|.
POSIX||ru_RU.UTF-8|.
CASES
check "an installed locale: still no Qt library opened" "$(qt_opened --solve 2 0 0)" 0

# The check above would see Qt if it were loaded: --png loads it.
check "--png opens the window module" "$(opened --solve 1 -3 2 --png "$workdir/g.png" | grep -c '^quadratic-window.so$')" 1
check "and Qt's Widgets with it" "$(opened --solve 1 -3 2 --png "$workdir/g.png" | grep -c '^libQt6Widgets.so')" 1

# The program copied where its module is missing, damaged or another's.
mkdir -p "$workdir/bin" "$workdir/lib/quadratic"
cp "$program" "$workdir/bin/quadratic"
copy=$workdir/bin/quadratic
copied_module=$workdir/lib/quadratic/quadratic-window.so
while IFS='|' read -r what make_module reason; do
    rm -f "$workdir/lib/quadratic/quadratic-window.so"
    eval "$make_module"
    check "module $what: --solve works without it" "$(run "$copy" --solve 1 -3 2 | head -n1)" "D = 1,0000"
    set +e
    run "$copy" >"$workdir/out" 2>"$workdir/err"
    window_status=$?
    run "$copy" --solve 1 -3 2 --png "$workdir/none.png" >/dev/null 2>"$workdir/png-err"
    png_status=$?
    set -e
    check "module $what: the window's status" "$window_status" 1
    check "module $what: the window's message, one line" "$(wc -l <"$workdir/err")" 1
    check "module $what: the window's message names the module" \
        "$(grep -c "^quadratic: не удалось загрузить модуль окна «$copied_module»: $reason" "$workdir/err")" 1
    check "module $what: --png fails as a graph that cannot be saved, no crash" "$png_status" 1
    check "module $what: --png names the module" \
        "$(grep -c "модуль окна.*$reason" "$workdir/png-err")" 1
    check "module $what: no PNG left" "$(test -e "$workdir/none.png" && echo left || echo none)" none
done <<'CASES'
missing|true|Нет такого файла или каталога
damaged|head -c 100 "$module" >"$workdir/lib/quadratic/quadratic-window.so"|[^/]*$
not the program's|cp "$(dirname "$module")/quadratic-sound.so" "$workdir/lib/quadratic/quadratic-window.so"|в нём нет «Quadratic[A-Za-z]*»: он не от этой программы
CASES
end_of_checks

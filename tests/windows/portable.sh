#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The portable zip under Wine as a student carries it: unpacked into a
# folder of any name (here with blanks and Cyrillic letters), started from
# there and used; it writes nothing outside its folder, into the registry
# or the host's home:
#   portable.sh quadratic-portable.zip probe.exe
# (inside an X server with a window manager, and with-wine.sh --prefix in a
# Russian locale)
set -euo pipefail
zip=$1
probe_exe=$2
probe() { wine "$probe_exe" "$@" | tr -d '\r'; }
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"

. "$(dirname "$0")/../checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stick="$work/Флешка ученика/Мои программы"
mkdir -p "$stick"
unzip -q "$zip" -d "$stick"
check "the zip's files" "$(cd "$stick" && find . -type f | LC_ALL=C sort | paste -sd' ')" \
    "./quadratic/LICENSE.txt ./quadratic/README.txt ./quadratic/quadratic.com ./quadratic/quadratic.exe"
grep -q 'Установка не нужна' "$stick/quadratic/README.txt" && pass "the read-me is in Russian" \
    || check "the read-me" "$(head -n 3 "$stick/quadratic/README.txt")" "…Установка не нужна…"

# Wine's own files change whenever a program runs (its registry's times,
# fonts): what the program wrote shows as a key or a file with its name.
wine cmd /c exit
sleep 1
touch "$work/marker"
sleep 1
wine "$stick/quadratic/quadratic.exe" &
program_pid=$!
probe wait 'Задача 4' && pass "the unpacked program starts"
probe set 'Задача 4' 201 1
probe set 'Задача 4' 202 2
probe set 'Задача 4' 203 1
probe press 'Задача 4' 302
check "it computes D" "$(probe texts 'Задача 4' | awk -F'\t' '$1 == 204 { print $3 }')" "0,0000"
probe close 'Задача 4'
wait "$program_pid" || true
# The whole registry as it stands (the prefix's files are written out late).
wine regedit /e "$work/registry.reg"

check "files written beside it" "$(find "$work" -newer "$work/marker" -type f -not -name registry.reg)" ""
registry_lines=$(iconv -f UTF-16 -t UTF-8 "$work/registry.reg" | grep -c '^\[HKEY_' || true)
((registry_lines > 1000)) && pass "the registry read whole ($registry_lines keys)" \
    || check "the registry's keys" "$registry_lines" "over 1000"
check "registry keys or values with its name" \
    "$(iconv -f UTF-16 -t UTF-8 "$work/registry.reg" | grep -i 'quadratic\|Квадратное' | head -n 5)" ""
check "files with its name written elsewhere in the prefix" \
    "$(find "$WINEPREFIX/drive_c" -newer "$work/marker" -type f -iname '*quadratic*')" ""
# The test's own home (tests/harness/with-own-home.sh), where nothing else on
# the machine writes.
check "the home looked at is the test's own" "$HOME" "${QUADRATIC_TEST_HOME:-not set}"
check "files written into the host's home" \
    "$(find "$HOME" -path "$WINEPREFIX" -prune -o -newer "$work/marker" -type f -print 2>/dev/null)" ""

end_of_checks

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The installer under Wine as a school's administrator uses it: installed
# silently, the program started from its Start-menu entry and used, then
# removed the way Apps & features removes it, leaving nothing behind:
#   install_uninstall.sh quadratic-setup.exe probe.exe
# (inside an X server with a window manager, and with-wine.sh --prefix with
# a prefix of its own, in a Russian locale). A 32-bit installer on Wine's
# 64-bit prefix: the 32-bit Program Files and registry view.
set -euo pipefail
setup=$1
probe_exe=$2
probe() { wine "$probe_exe" "$@" | tr -d '\r'; }
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"

. "$(dirname "$0")/../checks.sh"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quadratic'
folder="$WINEPREFIX/drive_c/Program Files (x86)/Quadratic"
all_users_link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Квадратное уравнение.lnk"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The key's values as "name=value" lines. reg query prints in the console's
# code page; an export is UTF-16.
key_values() {
    wine reg export "$key" "$work/key.reg" /reg:32 /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' | sed -n 's/^"\([^"]*\)"=\(.*\)$/\1=\2/p'
}
value_of() { key_values | sed -n "s/^$1=//p"; }
home_files() { find "$HOME" -path "$WINEPREFIX" -prune -o -path "$PWD" -prune -o -newer "$work/marker" -print 2>/dev/null; }

touch "$work/marker"
sleep 1
status=0
wine "$setup" /S || status=$?
check "the silent installer's status" "$status" 0

[[ -f $folder/quadratic.exe ]] && pass "the program is in Program Files (x86)\\Quadratic" \
    || check "the installed program" "$(ls "$WINEPREFIX/drive_c/Program Files (x86)" 2>&1)" "a folder Quadratic"
[[ -f $folder/LICENSE.txt ]] && pass "the licence beside it" || check "the licence" "missing" "LICENSE.txt"
[[ -f $folder/README.txt ]] && pass "the read-me beside it" || check "the read-me" "missing" "README.txt"
# The command line: cmd takes quadratic.com for "quadratic" (.COM before
# .EXE in PATHEXT), waits for it and shows what it prints.
check "cmd runs quadratic.com for 'quadratic --solve 1 -3 2'" \
    "$(cd "$folder" && wine cmd /c 'quadratic --solve 1 -3 2' 2>/dev/null | tr -d '\r' | tail -n1)" "x2 = 2,0000"
[[ -f $all_users_link ]] && pass "the Start-menu entry is all users'" \
    || check "the Start-menu entry" "$(find "$WINEPREFIX/drive_c" -name '*.lnk' | grep -v /windows/)" "$all_users_link"

# Apps & features shows the key's name, version, publisher, icon and size.
check "its name in Apps & features" "$(value_of DisplayName)" '"Квадратное уравнение"'
check "its version" "$(value_of DisplayVersion)" '"1.1.0"'
check "its publisher" "$(value_of Publisher)" '"Разработчики программы «Квадратное уравнение»"'
check "its icon" "$(value_of DisplayIcon)" '"C:\\Program Files (x86)\\Quadratic\\quadratic.exe,0"'
size=$(value_of EstimatedSize)
(( 16#${size#dword:} > 500 )) && pass "its size ($(( 16#${size#dword:} )) KB)" || check "its size" "$size" "over 500 KB"

# Started from the Start menu, it computes.
wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Квадратное уравнение.lnk"
probe wait 'Задача 4' && pass "the Start-menu entry starts the program"
probe set 'Задача 4' 201 1
probe set 'Задача 4' 202 -3
probe set 'Задача 4' 203 2
probe press 'Задача 4' 302
check "the installed program computes D" "$(probe texts 'Задача 4' | awk -F'\t' '$1 == 204 { print $3 }')" "1,0000"
probe close 'Задача 4'
probe gone 'Задача 4'

# Removed as Apps & features removes it: the quiet uninstall command, whose
# uninstaller goes on from a copy of itself in the temporary folder.
uninstall=$(value_of QuietUninstallString | sed 's/^"//; s/"$//; s/\\"/"/g; s/\\\\/\\/g')
check "the quiet uninstall command" "$uninstall" '"C:\Program Files (x86)\Quadratic\uninstall.exe" /S'
wine "C:\\Program Files (x86)\\Quadratic\\uninstall.exe" /S
for _ in $(seq 100); do
    [[ -e $folder ]] || break
    sleep 0.2
done
[[ ! -e $folder ]] && pass "the folder is gone" || check "the folder" "$(ls -A "$folder")" "gone"
[[ ! -e $all_users_link ]] && pass "the Start-menu entry is gone" || check "the Start-menu entry" "still there" "gone"
key_values >/dev/null && check "the Apps & features key" "still there" "gone" || pass "the Apps & features key is gone"
check "files written into the host's home" "$(home_files)" ""

end_of_checks

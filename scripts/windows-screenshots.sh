#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Makes the README's screenshots of the Windows program: under Wine in Xvfb
# with openbox, in a Russian locale, after the same computation as the Linux
# ones (scripts/screenshots.sh); and of every page of its installer and
# uninstaller, gone through with Enter in a new Wine prefix.
#   windows-screenshots.sh [FOLDER]   (default: build-windows, as
#                                      scripts/build-windows.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath "${1:-build-windows}")
program=$folder/quadratic.exe
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
./tests/harness/with-wine.sh --prefix build-windows/wine-prefix \
    ./tests/harness/with-x-server.sh --size 2000x1200 bash -c '
set -euo pipefail
setxkbmap ru
wine "$1" &
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Задача 4$" | head -n1)
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool type --delay 40 "1"; xdotool key Tab
xdotool type --delay 40 "1"; xdotool key Tab
xdotool type --delay 40 -- "-1"; xdotool key Return
sleep 0.5
import -frame -window "$window" docs/windows-main-window.png
echo "wrote docs/windows-main-window.png"
xdotool key alt+Cyrillic_u
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name "^Условие задачи$" | head -n1)
sleep 0.5
import -frame -window "$dialog" docs/windows-statement-dialog.png
echo "wrote docs/windows-statement-dialog.png"
xdotool key Return
sleep 0.3
wineserver -k
' screenshots "$program"

# The installer's and the uninstaller's pages, each shot as it stands, then
# left with Enter (Далее, Принимаю, Установить, Готово; Удалить, Готово).
installer_prefix=$(mktemp -d)
trap 'rm -rf "$installer_prefix"' EXIT
./tests/harness/with-x-server.sh --size 1200x900 \
    ./tests/harness/with-wine.sh --prefix "$installer_prefix" bash -c '
set -euo pipefail
shoot_pages() {
    local name=$1; shift
    local page
    for page in "$@"; do
        sleep 1.5
        window=$(timeout 30 xdotool search --sync --onlyvisible --name "Квадратное уравнение" | tail -n1)
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        sleep 0.3
        import -frame -window "$window" "docs/windows-$name-$page.png"
        echo "wrote docs/windows-$name-$page.png"
        xdotool key Return
    done
}
wine "$1" &
shoot_pages setup 1-welcome 2-licence 3-folder
sleep 3 # the files are copied
shoot_pages setup 4-finish
wait
wine "C:\\Program Files (x86)\\Quadratic\\uninstall.exe" &
shoot_pages uninstall 1-confirm
sleep 3
shoot_pages uninstall 2-finish
sleep 2
wineserver -k
' screenshots "$folder/quadratic-setup.exe"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Makes the README's screenshots of the Windows program: under Wine in Xvfb
# with openbox, in a Russian locale, after the same computation as the Linux
# ones (scripts/screenshots.sh); «Решение и график» at its smallest size and
# dragged to 840 × 680; the main window under a dark colour scheme
# (windows-dark-scheme.reg, in a prefix of its own); and every page of the
# installer and the uninstaller, gone through with Enter in a new prefix.
#   windows-screenshots.sh [FOLDER]   (default: build-windows, as
#                                      scripts/build-windows.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath "${1:-build-windows}")
program=$folder/quadratic.exe
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
main_window='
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
import -frame -window "$window" "docs/windows-main-window$2.png"
echo "wrote docs/windows-main-window$2.png"
'
./tests/harness/with-wine.sh --prefix build-windows/wine-prefix \
    ./tests/harness/with-x-server.sh --size 2000x1200 bash -c "$main_window"'
xdotool key alt+Cyrillic_u
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name "^Условие задачи$" | head -n1)
sleep 0.5
import -frame -window "$dialog" docs/windows-statement-dialog.png
echo "wrote docs/windows-statement-dialog.png"
xdotool key Return
sleep 0.5
# «Решение и график» by F2, at its smallest size and dragged larger.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key F2
solution=$(timeout 30 xdotool search --sync --onlyvisible --name "^Решение и график$" | head -n1)
for size in "540 200 smallest" "840 680 840x680"; do
    read -r width height name <<<"$size"
    xdotool windowsize --sync "$solution" "$width" "$height" 2>/dev/null || true
    sleep 1.5
    import -frame -window "$solution" "docs/windows-solution-$name.png"
    echo "wrote docs/windows-solution-$name.png"
done
wineserver -k
' screenshots "$program" ""
dark_prefix=$(mktemp -d)
./tests/harness/with-x-server.sh --size 2000x1200 \
    ./tests/harness/with-wine.sh --prefix "$dark_prefix" bash -c \
    'wine regedit "$0" && wineserver -k && '"$main_window"$'\n'"wineserver -k" "$PWD/scripts/windows-dark-scheme.reg" "$program" -dark
rm -rf "$dark_prefix"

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

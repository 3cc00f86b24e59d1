#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Makes the README's screenshots of the Windows program: under Wine in Xvfb
# with openbox, in a Russian locale, after the same computation as the Linux
# ones (scripts/screenshots.sh).
#   windows-screenshots.sh [quadratic.exe]   (default: build-windows/quadratic.exe)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-windows/quadratic.exe}")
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

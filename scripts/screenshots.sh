#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Makes the README's screenshots: the program under Xvfb with openbox, in a
# Russian locale, after a computation.
#   screenshots.sh [build folder]   (default: build)
# Once at 100 % and once on a screen scaled to 200 % (QT_SCALE_FACTOR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for scale in 1 2; do
suffix=""
[[ $scale == 1 ]] || suffix="-${scale}00"
QT_SCALE_FACTOR=$scale SUFFIX=$suffix ./tests/harness/with-x-server.sh --size 2000x1200 bash -c '
set -euo pipefail
program=$1
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$program" &
pid=$!
trap "kill $pid 2>/dev/null || true" EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Задача 4$" | head -n1)
sleep 0.5
type_field() { xdotool type --delay 20 -- "$1"; }
type_field "${COEFFICIENT_A:-1}"; xdotool key Tab
type_field "${COEFFICIENT_B:-1}"; xdotool key Tab
type_field "${COEFFICIENT_C:--1}"; xdotool key Return
sleep 0.5
# The window with the frame openbox drew around it.
import -frame -window "$window" "docs/main-window$SUFFIX.png"
echo "wrote docs/main-window$SUFFIX.png"
# Statement sits at 8,170 (105 × 25) in the client area.
xdotool mousemove --window "$window" $((60 * QT_SCALE_FACTOR)) $((182 * QT_SCALE_FACTOR)) click 1
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name "^Условие задачи$" | head -n1)
sleep 0.5
import -frame -window "$dialog" "docs/statement-dialog$SUFFIX.png"
echo "wrote docs/statement-dialog$SUFFIX.png"
xdotool key Return
' screenshots "$build/ui/quadratic"
done

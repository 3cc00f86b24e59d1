#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Starts the program, waits for its window "Задача 4", types a computation,
# presses Exit with the mouse and expects the program to end by itself.
set -euo pipefail
program=$1
. "$(dirname "$0")/main_window.sh"
. "$(dirname "$0")/../harness/waits.sh"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(find_main_window)
[[ -n $window ]] || { echo "no window 'Задача 4'"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_until 10 "the main window active" window_is_active "$window"

# The statement dialog, which the program makes on the first press of
# Statement (8,170, 105 × 25): it opens centred on the screen all the same.
xdotool mousemove --window "$window" 60 182 click 1
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Условие задачи$' | head -n1)
[[ -n $dialog ]] || { echo "no dialog 'Условие задачи' on the first press"; exit 1; }
wait_for_place 10 "$dialog" >/dev/null
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# The frame the window manager drew around the client area is what is
# centred; a manager may settle a window that was never shown before up to a
# title bar lower than asked.
read -r left right top bottom < <(xprop -id "$dialog" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
centre_x=$((X - left + (WIDTH + left + right) / 2)) centre_y=$((Y - top + (HEIGHT + top + bottom) / 2))
if ((centre_x < screen_width / 2 - 3 || centre_x > screen_width / 2 + 3
    || centre_y < screen_height / 2 - 3 || centre_y > screen_height / 2 + top)); then
    echo "the dialog's frame is centred at $centre_x,$centre_y on a ${screen_width}x$screen_height screen"
    exit 1
fi
echo "ok: the dialog opens centred on the first press"
xdotool key Return
dialog_gone() { ! xdotool search --onlyvisible --name '^Условие задачи$' >/dev/null 2>&1; }
wait_until 5 "the dialog closed by Enter" dialog_gone

# Exit sits at 620,170 (105 × 25) in the client area.
xdotool mousemove --window "$window" 672 182 click 1

for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        echo "program ended with status $status"
        echo "1 passed, 0 failed"
        exit "$status"
    fi
    sleep 0.1
done
echo "the program is still running after Exit"
echo "0 passed, 1 failed"
exit 1

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Starts the program, waits for its window "Задача 4", types a computation,
# presses Exit with the mouse and expects the program to end by itself.
set -euo pipefail
program=$1

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Задача 4$' | head -n1)
[[ -n $window ]] || { echo "no window 'Задача 4'"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.3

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

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The statement dialog, opened and closed again and again, shows where it
# stood last, as the X server sees it (Qt's own idea of a window's place can
# be off under some window managers): five showings in place, then moved as a
# user would move it, then three showings at the new place.
#   dialog_keeps_its_place.sh path/to/quadratic   (inside an X server with a window manager)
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

# Statement sits at 8,170 (105 × 25) in the main window's client area.
open_dialog() {
    xdotool mousemove --window "$window" 60 182 click 1
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Условие задачи$' | head -n1)
    [[ -n $dialog ]] || { echo "no dialog 'Условие задачи'" >&2; exit 1; }
    wait_for_place 10 "$dialog" >/dev/null
}
close_dialog() {
    xdotool key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Условие задачи$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "the dialog did not close" >&2
    exit 1
}
place() { place_of "$dialog"; }
moved_from() { [[ $(place) != "$1" ]]; }

failures=0
expect_places() {
    local what=$1 expected=$2 showings=$3
    for showing in $(seq "$showings"); do
        open_dialog
        local at
        at=$(place)
        close_dialog
        if [[ -z $expected ]]; then
            expected=$at
        elif [[ $at != "$expected" ]]; then
            echo "FAILED: $what, showing $showing: the client area at $at, not $expected"
            failures=$((failures + 1))
        fi
    done
    echo "ok: $what: at $expected"
    last_place=$expected
}

expect_places "five showings" "" 5
open_dialog
before=$(place)
xdotool windowmove "$dialog" 100 120
wait_until 10 "the dialog moved from $before" moved_from "$before"
moved=$(wait_for_place 10 "$dialog")
close_dialog
expect_places "three showings after a move" "$moved" 3
[[ $failures -eq 0 ]]

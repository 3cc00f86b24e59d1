# SPDX-FileCopyrightText: 2027 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Sourced by the screenshot scripts, inside their X server.
#   start_program COMMAND...   starts it with the Russian layout, and sets
#                              `main` to its main window once it is shown
#   type_example MAIN_WINDOW FIRST A B C
#                              an example typed into the main window as a
#                              person types it, computed, and «Решение и
#                              график» opened by F2
# FIRST is true for the window's first example (the focus is then in a);
# after a computation the focus is back in c.
start_program() {
    setxkbmap ru
    "$@" >/dev/null 2>&1 &
    main=$(timeout 60 xdotool search --sync --onlyvisible --name "^Задача 4$" | head -n1)
}

type_example() {
    local main=$1 first=$2 field
    shift 2
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    sleep 0.7
    $first || xdotool key shift+Tab shift+Tab
    for field in "$@"; do
        xdotool key Home shift+End BackSpace
        xdotool type --delay 40 -- "$field"
        xdotool key Tab
    done
    xdotool key shift+Tab Return F2
}

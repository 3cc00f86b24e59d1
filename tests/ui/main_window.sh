# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# For the test scripts that drive the built program from outside, in an X
# server with a window manager. Sourced, not run.

# Prints the id of the program's main window once it shows (within 30 s);
# prints nothing when it does not.
find_main_window() {
    timeout 30 xdotool search --sync --onlyvisible --name '^Задача 4$' | head -n1 || true
}

# Alt+F4 on the window; succeeds when process pid has then ended (within 5 s).
#   ends_on_alt_f4 window pid
ends_on_alt_f4() {
    xdotool windowactivate --sync "$1" key alt+F4 || true
    for _ in $(seq 50); do
        kill -0 "$2" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Waits for a state that can be seen, instead of a time that is long enough
# on one machine and not on a loaded one. Sourced by the test scripts.
#   wait_until SECONDS WHAT COMMAND [ARGS...]
#       runs COMMAND until it succeeds, every 50 ms; after SECONDS, says on
#       stderr that WHAT never came and fails
#   wait_for_output SECONDS WHAT EXPECTED COMMAND [ARGS...]
#       prints COMMAND's output once it is EXPECTED; after SECONDS, prints
#       the last output (for the check that follows to show) and says on
#       stderr that WHAT never came; succeeds either way, so that the check
#       after it is what fails
#   window_is_active WINDOW     the window manager has made WINDOW active
#   place_of WINDOW             prints "X,Y" of WINDOW's client area
#   wait_for_place SECONDS WINDOW   once WINDOW is active and its place has
#       stopped changing (the same on two reads in a row, after the window
#       manager has set its frame), prints it
# Microseconds; the locale may write the seconds' fraction after a comma.
wait_now() { echo "${EPOCHREALTIME//[!0-9]/}"; }
wait_deadline() { echo $(($(wait_now) + $1 * 1000000)); }
wait_past() { (($(wait_now) >= $1)); }

wait_until() {
    local seconds=$1 what=$2 deadline
    shift 2
    deadline=$(wait_deadline "$seconds")
    until "$@" >/dev/null 2>&1; do
        if wait_past "$deadline"; then
            echo "waited $seconds s: $what never came" >&2
            return 1
        fi
        sleep 0.05
    done
}

wait_for_output() {
    local seconds=$1 what=$2 expected=$3 deadline output
    shift 3
    deadline=$(wait_deadline "$seconds")
    while output=$("$@" 2>/dev/null) || true; [[ $output != "$expected" ]]; do
        if wait_past "$deadline"; then
            echo "waited $seconds s: $what never came" >&2
            break
        fi
        sleep 0.05
    done
    printf '%s\n' "$output"
}

window_is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

place_of() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        END { print x "," y }'
}

wait_for_place() {
    local seconds=$1 window=$2 deadline last= now
    deadline=$(wait_deadline "$seconds")
    while true; do
        if window_is_active "$window" && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; then
            now=$(place_of "$window")
            [[ $now == "$last" ]] && break
            last=$now
        fi
        if wait_past "$deadline"; then
            echo "waited $seconds s: window $window never settled active in one place" >&2
            break
        fi
        sleep 0.05
    done
    place_of "$window"
}

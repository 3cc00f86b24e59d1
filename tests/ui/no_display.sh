#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Started without a usable display, the program says so in one line and
# exits with status 1: no abort, no core dump.
#   no_display.sh path/to/quadratic
set -euo pipefail
program=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# A display number nobody serves: no socket, no lock file.
dead=:$((RANDOM % 400 + 500))
while [[ -e /tmp/.X11-unix/X${dead#:} || -e /tmp/.X${dead#:}-lock ]]; do
    dead=:$((${dead#:} + 1))
done

failures=0
check() {
    local name=$1
    shift
    set +e
    (cd "$workdir" && ulimit -c unlimited && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        "$program" >"$workdir/out" 2>"$workdir/err")
    local status=$?
    set -e
    local lines
    lines=$(wc -l <"$workdir/err")
    if [[ $status -ne 1 || $lines -ne 1 ]] || ! grep -q 'DISPLAY.*WAYLAND_DISPLAY' "$workdir/err" \
        || [[ -s $workdir/out ]] || compgen -G "$workdir/core*" >/dev/null; then
        echo "FAIL $name: status $status, $lines line(s) on stderr:" >&2
        cat "$workdir/err" >&2
        failures=$((failures + 1))
    else
        echo "ok   $name: $(cat "$workdir/err")"
    fi
}

check "DISPLAY unset" -u DISPLAY
check "DISPLAY=$dead, no server" DISPLAY=$dead
# libwayland itself complains when there is no runtime folder; a Wayland
# session always has one.
check "dead Wayland socket" -u DISPLAY XDG_RUNTIME_DIR="$workdir" WAYLAND_DISPLAY=no-such-socket
exit $((failures > 0))

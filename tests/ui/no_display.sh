#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Started without a usable display, the program says so in one line, its
# name first and in the run's language, and exits with status 1: no abort,
# no core dump.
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
russian="quadratic: нет доступного дисплея: проверьте DISPLAY или WAYLAND_DISPLAY"
english="quadratic: no usable display: check DISPLAY or WAYLAND_DISPLAY"
check() {
    local name=$1 expected=$2
    shift 2
    set +e
    (cd "$workdir" && ulimit -c unlimited && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        "$program" >"$workdir/out" 2>"$workdir/err")
    local status=$?
    set -e
    local lines
    lines=$(wc -l <"$workdir/err")
    if [[ $status -ne 1 || $lines -ne 1 || $(cat "$workdir/err") != "$expected" ]] \
        || [[ -s $workdir/out ]] || compgen -G "$workdir/core*" >/dev/null; then
        echo "FAIL $name: status $status, $lines line(s) on stderr:" >&2
        cat "$workdir/err" >&2
        failures=$((failures + 1))
    else
        echo "ok   $name: $(cat "$workdir/err")"
    fi
}

ru=(LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8)
check "DISPLAY unset" "$russian" -u DISPLAY "${ru[@]}"
check "DISPLAY=$dead, no server" "$russian" "${ru[@]}" DISPLAY=$dead
# libwayland itself complains when there is no runtime folder; a Wayland
# session always has one.
check "dead Wayland socket" "$russian" -u DISPLAY "${ru[@]}" XDG_RUNTIME_DIR="$workdir" WAYLAND_DISPLAY=no-such-socket
check "in English under another locale" "$english" -u DISPLAY LANG=ru_RU.UTF-8 LC_ALL=C.UTF-8
check "LC_MESSAGES before LANG" "$english" -u DISPLAY -u LC_ALL LANG=ru_RU.UTF-8 LC_MESSAGES=C.UTF-8
exit $((failures > 0))

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Runs a command as a native Wayland client, inside a fresh weston, with Qt
# told to use its Wayland platform.
#   with-weston.sh [--x11-backend] command [args...]
# By default weston runs headless: no display and no input needed. With
# --x11-backend it shows its output in a window of the X server in DISPLAY,
# whose id it exports as WESTON_X11_WINDOW, so that X tools (xdotool) can
# type into it; DISPLAY is then kept for them.
set -euo pipefail

backend=headless-backend.so
if [[ ${1:-} == --x11-backend ]]; then
    backend=x11-backend.so
    shift
fi

workdir=$(mktemp -d)
cleanup() {
    [[ -n ${weston_pid:-} ]] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT
fail() {
    echo "$1" >&2
    cat "$workdir/weston.log" >&2
    exit 1
}

export XDG_RUNTIME_DIR=$workdir/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No idle blanking, which would stop the frames a test waits for; the same
# size whatever the X server's.
weston --backend="$backend" --idle-time=0 --socket=wayland-test \
    --width=1024 --height=768 >"$workdir/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/wayland-test ]] && break
    sleep 0.05
done
[[ -S $XDG_RUNTIME_DIR/wayland-test ]] || fail "weston did not start:"

if [[ $backend == x11-backend.so ]]; then
    # weston names the X window it shows its output in.
    for _ in $(seq 100); do
        WESTON_X11_WINDOW=$(sed -n 's/.*x11 output .*window id \([0-9]*\).*/\1/p' "$workdir/weston.log")
        [[ -n $WESTON_X11_WINDOW ]] && break
        sleep 0.1
    done
    [[ -n $WESTON_X11_WINDOW ]] || fail "weston showed no X window:"
    export WESTON_X11_WINDOW
else
    unset DISPLAY
fi
export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland

"$@"

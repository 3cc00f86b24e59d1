#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Runs a command as a native Wayland client: inside a fresh weston with its
# headless back end (no display and no input needed), with Qt told to use its
# Wayland platform.
#   with-weston.sh command [args...]
set -euo pipefail

workdir=$(mktemp -d)
cleanup() {
    [[ -n ${weston_pid:-} ]] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$workdir/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No idle blanking, which would stop the frames a test waits for.
weston --backend=headless-backend.so --idle-time=0 --socket=wayland-test \
    --width=1280 --height=1024 >"$workdir/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/wayland-test ]] && break
    sleep 0.05
done
if [[ ! -S $XDG_RUNTIME_DIR/wayland-test ]]; then
    echo "weston did not start:" >&2
    cat "$workdir/weston.log" >&2
    exit 1
fi
export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
unset DISPLAY

"$@"

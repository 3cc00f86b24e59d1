#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Runs a command with a private D-Bus session bus and the accessibility bus
# on it, as a desktop session has them: programs then talk to screen readers
# as they would there.
#   with-session-bus.sh [--screen-reader] command [args...]
# --screen-reader says a screen reader is running (org.a11y.Status
# ScreenReaderEnabled), which is when Qt turns its accessibility bridge on.
set -euo pipefail

screen_reader=false
if [[ ${1:-} == --screen-reader ]]; then
    screen_reader=true
    shift
fi

workdir=$(mktemp -d)
cleanup() {
    [[ -n ${launcher_pid:-} ]] && kill "$launcher_pid" 2>/dev/null || true
    [[ -n ${bus_pid:-} ]] && kill "$bus_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# dbus-daemon warns that it may not raise its file limit; that is harmless.
dbus-daemon --session --fork --print-address=3 --print-pid=4 \
    3>"$workdir/address" 4>"$workdir/pid" 2>/dev/null
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$workdir/address")
export DBUS_SESSION_BUS_ADDRESS
bus_pid=$(head -n1 "$workdir/pid")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/launcher.log" 2>&1 &
launcher_pid=$!
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
        break
    fi
    sleep 0.05
done
if $screen_reader; then
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null
fi

"$@"

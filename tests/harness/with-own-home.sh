#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Runs a command with a home of its own, in a fresh temporary folder that is
# removed after it: HOME, the XDG folders (the runtime one mode 0700, as a
# login gives it) and a D-Bus session bus listening there. Whatever a test
# starts (Qt, a window manager, Wine, Orca, dbus-launch) then writes there
# and not into the home of whoever runs the tests, and nothing left there by
# anything else on the machine is read or checked.
#   with-own-home.sh command [args...]
# The command gets QUADRATIC_TEST_HOME, the same folder as HOME, so that a
# test about the home can tell it is looking at its own.
set -euo pipefail

home=$(mktemp -d "${TMPDIR:-/tmp}/quadratic-home.XXXXXX")
cleanup() {
    [[ -n ${bus_pid:-} ]] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$home" 2>/dev/null || true
}
trap cleanup EXIT

export HOME=$home QUADRATIC_TEST_HOME=$home
export XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
    XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The test servers ask for no authority; the caller's cookies stay unread.
unset XAUTHORITY ICEAUTHORITY

# The session bus a login would give, at the usual place in the runtime
# folder; a test that needs a particular one (tests/harness/with-session-bus.sh)
# starts it inside and uses that.
dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --fork --print-pid=3 \
    3>"$home/.bus-pid" 2>/dev/null
bus_pid=$(head -n1 "$home/.bus-pid")
rm -f "$home/.bus-pid"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus

status=0
"$@" || status=$?
exit "$status"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Runs a command with a private D-Bus session bus and the accessibility bus
# on it, as a desktop session has them: programs then talk to screen readers
# as they would there.
#   with-session-bus.sh [--screen-reader] [--portal | --no-activation] command [args...]
# --screen-reader says a screen reader is running (org.a11y.Status
# ScreenReaderEnabled), which is when Qt turns its accessibility bridge on.
# --portal starts xdg-desktop-portal, as desktop sessions do; --no-activation
# gives a bus that starts no service on demand, so that the portal is not
# running and cannot be started by asking for it.
set -euo pipefail

screen_reader=false portal=false activation=true
while [[ ${1:-} == --* ]]; do
    case $1 in
    --screen-reader) screen_reader=true ;;
    --portal) portal=true ;;
    --no-activation) activation=false ;;
    *) echo "with-session-bus.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

workdir=$(mktemp -d)
cleanup() {
    [[ -n ${portal_pid:-} ]] && kill "$portal_pid" 2>/dev/null || true
    [[ -n ${launcher_pid:-} ]] && kill "$launcher_pid" 2>/dev/null || true
    [[ -n ${bus_pid:-} ]] && kill "$bus_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

bus_config=(--session)
if ! $activation; then
    cat >"$workdir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$workdir</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    bus_config=(--config-file="$workdir/session.conf")
fi
# dbus-daemon warns that it may not raise its file limit; that is harmless.
dbus-daemon "${bus_config[@]}" --fork --print-address=3 --print-pid=4 \
    3>"$workdir/address" 4>"$workdir/pid" 2>/dev/null
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$workdir/address")
export DBUS_SESSION_BUS_ADDRESS
bus_pid=$(head -n1 "$workdir/pid")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/launcher.log" 2>&1 &
launcher_pid=$!
# Waits until a name is owned on the bus.
wait_for_name() {
    for _ in $(seq 200); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'; then
            return 0
        fi
        sleep 0.05
    done
    echo "with-session-bus.sh: nothing took the name $1 on the bus" >&2
    return 1
}
wait_for_name org.a11y.Bus
if $screen_reader; then
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null
fi

if $portal; then
    /usr/libexec/xdg-desktop-portal >"$workdir/portal.log" 2>&1 &
    portal_pid=$!
    wait_for_name org.freedesktop.portal.Desktop || { cat "$workdir/portal.log" >&2; exit 1; }
fi

"$@"

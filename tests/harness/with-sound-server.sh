#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Runs a command with a private PulseAudio server whose only output is a
# null sink: programs play to it as to a desktop's speakers, and what they
# play can be recorded from its monitor.
#   with-sound-server.sh command [args...]
# The command gets PULSE_SERVER, and TRACE_MONITOR, the source to record
# (parec -d "$TRACE_MONITOR"). Wine's PulseAudio driver uses the server too.
set -euo pipefail

workdir=$(mktemp -d)
cleanup() {
    [[ -n ${server_pid:-} ]] && kill "$server_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

export PULSE_RUNTIME_PATH=$workdir/runtime PULSE_STATE_PATH=$workdir/state
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
# -n: none of the system's configuration, so no real device is looked for.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --log-target=stderr --log-level=warning \
    -L "module-null-sink sink_name=trace rate=44100 channels=2 format=s16le" \
    -L "module-native-protocol-unix socket=$workdir/native auth-anonymous=1" \
    >"$workdir/server.log" 2>&1 &
server_pid=$!
export PULSE_SERVER=unix:$workdir/native TRACE_MONITOR=trace.monitor
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
        echo "with-sound-server.sh: the sound server did not start:" >&2
        cat "$workdir/server.log" >&2
        exit 1
    fi
    sleep 0.05
done
pactl info >/dev/null || { echo "with-sound-server.sh: the sound server does not answer" >&2; exit 1; }

"$@"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The Windows program's audio trace as heard, and the trace point's tones
# after it (V, R and Right), then the trace stopped in every way, each
# stop to fade out: played through waveOut and
# Wine's PulseAudio driver to the test's sound server, recorded from its
# monitor with parec, then measured by the test program itself:
#   trace_heard.sh windows_form1_tests.exe
# (inside with-sound-server.sh, an X server and with-wine.sh --prefix)
set -euo pipefail
tests=$1
: "${TRACE_MONITOR:?run inside with-sound-server.sh}"
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"

recording=$(mktemp --suffix=.raw)
trap 'rm -f "$recording"' EXIT
parec -d "$TRACE_MONITOR" --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 "$recording" &
recorder=$!
. "$(dirname "$0")/../harness/waits.sh"
recording_started() { [[ -s $recording ]]; }
wait_until 10 "the first of the recording (parec from $TRACE_MONITOR)" recording_started || true
status=0
TRACE_PLAY=1 wine "$tests" --gtest_filter='Form1Test.TracePlayedForTheRecording:Form1Test.TracePointTonesPlayedForTheRecording:Form1Test.TraceStoppedByHEscAndTheButton:Form1Test.ToneHeardThoughItsBufferCameBackAtOnce:Form1Test.TraceStopsPlayedForTheRecording' \
    || status=$?
# The last samples on their way to the recorder show no state to wait for.
sleep 0.5
kill "$recorder"
wait "$recorder" 2>/dev/null || true
echo "recorded $(stat -c %s "$recording") bytes"
TRACE_RECORDING=$(winepath -w "$recording") wine "$tests" --gtest_filter=Form1Test.TraceRecordedAsTheCurve || status=$?
exit "$status"

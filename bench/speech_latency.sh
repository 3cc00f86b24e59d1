#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2027 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The goal for the graph by ear: Orca speaks every key press in the graph
# within 300 ms. The Orca tests are run with that goal, under each desktop's
# settings, and each key's figure is shown. Run it on a quiet machine: the
# tests themselves only report the figure, since load alone can break it.
#   bench/speech_latency.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ORCA_LATENCY_GOAL_MS=300 ctest --test-dir "$build" -R '^ui\.orca_end_to_end' --verbose \
    | grep -E 'spoken [0-9]+ ms|slowest key|FAILED|tests passed'

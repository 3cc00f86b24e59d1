#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Where the start-up time goes: the program's copy with marks run RUNS times
# (default 21) under Xvfb, with a session bus and the accessibility bus and
# no window manager, and the median time at the end of each phase.
#   bench/startup_marks.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
program=$(realpath "$build/bench/quadratic_startup_marks")
samples=$(mktemp)
trap 'rm -f "$samples"' EXIT
./tests/harness/with-x-server.sh --window-manager none ./tests/harness/with-session-bus.sh bash -c '
    for _ in $(seq "$2"); do "$1" 2>/dev/null; done' marks "$program" "$runs" >"$samples"

printf '%-18s %10s %10s\n' "phase ends" "at (ms)" "takes (ms)"
previous=0
while IFS= read -r phase; do
    median=$(awk -F '\t' -v phase="$phase" '$1 == phase { print $2 }' "$samples" | sort -g \
        | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
    awk -v phase="$phase" -v at="$median" -v before="$previous" \
        'BEGIN { printf "%-18s %10.2f %10.2f\n", phase, at, at - before }'
    previous=$median
done < <(cut -f1 "$samples" | awk '!seen[$0]++')

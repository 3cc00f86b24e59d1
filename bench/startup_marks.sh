#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Where the start-up time goes: the program's copy with marks run RUNS times
# (default 21) under Xvfb, with a session bus and the accessibility bus and
# no window manager, taking turns with the project's own fonts only
# (own_fonts.conf) and with the desktop's (the machine's configuration), and
# for each the median time at the end of each phase, how long the phase
# took, and how much of that the main thread was running (the rest it
# waited: for the X server, the session bus or another thread).
#   bench/startup_marks.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
program=$(realpath "$build/bench/quadratic_startup_marks")
own_fonts=$(realpath bench/own_fonts.conf)
samples=$(mktemp)
trap 'rm -f "$samples"' EXIT
./tests/harness/with-x-server.sh --window-manager none ./tests/harness/with-session-bus.sh bash -c '
    for _ in $(seq "$2"); do
        FONTCONFIG_FILE=$3 "$1" 2>/dev/null | sed "s/^/own\t/"
        env -u FONTCONFIG_FILE "$1" 2>/dev/null | sed "s/^/desktop\t/"
    done' marks "$program" "$runs" "$own_fonts" >"$samples"

median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '%-20s | %-26s | %-26s\n' "" "own fonts ($(FONTCONFIG_FILE=$own_fonts fc-list | wc -l) files)" \
    "desktop's fonts ($(env -u FONTCONFIG_FILE fc-list | wc -l) files)"
printf '%-20s | %8s %8s %8s | %8s %8s %8s\n' "phase ends" "at (ms)" "takes" "running" \
    "at (ms)" "takes" "running"
declare -A previous_at=([own]=0 [desktop]=0) previous_cpu=([own]=0 [desktop]=0)
while IFS= read -r phase; do
    line=$(printf '%-20s' "$phase")
    for set in own desktop; do
        at=$(awk -F '\t' -v set="$set" -v phase="$phase" '$1 == set && $2 == phase { print $3 }' "$samples" | median)
        cpu=$(awk -F '\t' -v set="$set" -v phase="$phase" '$1 == set && $2 == phase { print $4 }' "$samples" | median)
        line+=$(awk -v at="$at" -v before="${previous_at[$set]}" -v cpu="$cpu" -v cpu_before="${previous_cpu[$set]}" \
            'BEGIN { printf " | %8.2f %8.2f %8.2f", at, at - before, cpu - cpu_before }')
        previous_at[$set]=$at
        previous_cpu[$set]=$cpu
    done
    echo "$line"
done < <(cut -f2 "$samples" | awk '!seen[$0]++')

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the solver and its tests for Windows with MinGW-w64, 32-bit
# (i686, as the program was first described) and 64-bit (x86_64), and the
# Windows program with its end-to-end test (i686), and runs them under Wine,
# in a prefix kept in the build tree:
#   test-on-windows.sh [CPU...]     (default: i686 x86_64)
# Each CPU is tried whatever the other gave; the end is one summary. The
# build folders are made in QUADRATIC_BUILDS (default: the tree itself).
set -uo pipefail
cd "$(dirname "$0")/.."

cpus=("$@")
if ((${#cpus[@]} == 0)); then
    cpus=(i686 x86_64)
fi
jobs=$(nproc)
builds=${QUADRATIC_BUILDS:-.}
. tests/harness/stages.sh

test_on() {
    local cpu=$1 build=$builds/build-windows-tests/$1
    echo "== Solver tests on Windows ($cpu), under Wine"
    # The program itself is 32-bit, as first described; the solver is
    # tested on both.
    local program=OFF
    [[ $cpu == i686 ]] && program=ON
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/CrossWindows.cmake" -DQUADRATIC_WINDOWS_CPU="$cpu" \
        -DQUADRATIC_BUILD_UI="$program" -DQUADRATIC_BUILD_BENCH="$program" >/dev/null &&
        cmake --build "$build" --parallel "$jobs" &&
        # A Russian user's Windows: the decimal separator is the comma. One X
        # server for the whole run: Wine's desktop keeps the screen it first
        # met, so every window test must meet the same one.
        LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 ./tests/harness/with-x-server.sh --size 2400x1400 \
            ./tests/harness/with-wine.sh --prefix "$builds/build-windows-tests/wine-prefix" \
            ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600
}

for cpu in "${cpus[@]}"; do
    run_stage "Windows $cpu" test_on "$cpu"
done
print_stage_summary

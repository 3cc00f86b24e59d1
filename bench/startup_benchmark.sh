#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Start-up of the real program under Xvfb with openbox, with a session bus
# and the accessibility bus as on a desktop, beside a bare Qt window (the
# floor any Qt program stands on), the same controls in plain Qt widgets (the
# floor for a window with text) and xcalc and galculator where they are
# installed: median time until the window is mapped, its ratio to the bare
# Qt window, and resident memory, over RUNS runs (default 15). All of them
# twice in the same runs: with the project's own fonts only (own_fonts.conf:
# the files of fonts-liberation and fonts-dejavu-core) and with the
# desktop's fonts (the machine's configuration as it is, with the packages
# install-dependencies.sh bench adds: Noto, URW and Liberation 2). Then the
# Windows program under Wine beside a bare Win32 window of the same size,
# in one run of their own (the Windows build is made in build-windows-bench;
# --no-windows leaves it out).
#   bench/startup_benchmark.sh [--no-windows] [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
windows=true
if [[ ${1:-} == --no-windows ]]; then
    windows=false
    shift
fi
build=${1:-build}
runs=${2:-15}
./scripts/install-dependencies.sh bench >/dev/null
programs=("$(realpath "$build/ui/quadratic")" -- "$(realpath "$build/bench/bare_qt_window")"
          -- "$(realpath "$build/bench/plain_controls_window")")
for other in xcalc galculator; do
    if command -v "$other" >/dev/null; then programs+=(-- "$other"); fi
done
own_fonts=$(realpath bench/own_fonts.conf)
echo "== Linux, Qt: own fonts ($(FONTCONFIG_FILE=$own_fonts fc-list | wc -l) files)," \
     "desktop's fonts ($(env -u FONTCONFIG_FILE fc-list | wc -l) files)"
./tests/harness/with-x-server.sh ./tests/harness/with-session-bus.sh \
    "$build/bench/startup_time" "$runs" \
    --group "own fonts" FONTCONFIG_FILE="$own_fonts" "${programs[@]}" \
    --- --group "desktop's fonts" FONTCONFIG_FILE= "${programs[@]}" | tee "$build/startup.txt"

# The command line, start to exit, taking turns with bc solving the same
# equation from a file (goal: within 2 × bc), and beside the window's
# start-up measured above (goal: at most half of it); ten times the runs,
# since each takes a few milliseconds.
median_ms() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bc_script=$(mktemp)
trap 'rm -f "$bc_script"' EXIT
echo 'a = 1; b = -3; c = 2; d = b * b - 4 * a * c; d; (-b - sqrt(d)) / (2 * a); (-b + sqrt(d)) / (2 * a); quit' \
    >"$bc_script"
microseconds_of() {
    local start
    start=$(date +%s%N)
    "$@" >/dev/null </dev/null
    echo $(( ($(date +%s%N) - start) / 1000 ))
}
times=$(for _ in $(seq $((runs * 10))); do
    echo "$(microseconds_of env -u DISPLAY "$build/ui/quadratic" --solve 1 -3 2)" \
         "$(microseconds_of env -u DISPLAY bc -q "$bc_script")"
done)
solve_ms=$(cut -d' ' -f1 <<<"$times" | median_ms)
bc_ms=$(cut -d' ' -f2 <<<"$times" | median_ms)
window_ms=$(sed -n "s/^desktop's fonts: quadratic: mapped after \([0-9.]*\) ms.*/\1/p" "$build/startup.txt")
awk -v s="$solve_ms" -v b="$bc_ms" -v w="$window_ms" -v n=$((runs * 10)) 'BEGIN {
    printf "quadratic --solve 1 -3 2: start to exit %.2f ms, bc %.2f ms (%.2f x bc; %.2f x the window'"'"'s start-up), median of %d\n",
           s / 1000, b / 1000, s / b, s / 1000 / w, n }'

$windows || exit 0
echo "== Windows, under Wine (its server kept running, as on a desktop where Wine is in use)"
windows_build=build-windows-bench
./scripts/install-dependencies.sh windows >/dev/null
cmake -S . -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/CrossWindows.cmake" -DQUADRATIC_WINDOWS_CPU=i686 \
    -DQUADRATIC_BUILD_TESTS=OFF >/dev/null
cmake --build "$windows_build" --parallel "$(nproc)" >/dev/null
LANG=ru_RU.UTF-8 ./tests/harness/with-x-server.sh \
    ./tests/harness/with-wine.sh --prefix "$windows_build/wine-prefix" \
    "$build/bench/startup_time" "$runs" wine "$(realpath "$windows_build/windows/quadratic.exe")" \
    -- wine "$(realpath "$windows_build/bench/bare_win32_window.exe")"

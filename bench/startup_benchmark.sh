#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Start-up of the real program under Xvfb with openbox, with a session bus
# and the accessibility bus as on a desktop, beside a bare Qt window (the
# floor any Qt program stands on), the same controls in plain Qt widgets (the
# floor for a window with text) and xcalc and galculator where they are
# installed: median time until the window is mapped, its ratio to the bare
# Qt window, and resident memory, over RUNS runs (default 15).
#   bench/startup_benchmark.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
programs=("$(realpath "$build/ui/quadratic")" -- "$(realpath "$build/bench/bare_qt_window")"
          -- "$(realpath "$build/bench/plain_controls_window")")
for other in xcalc galculator; do
    if command -v "$other" >/dev/null; then programs+=(-- "$other"); fi
done
exec ./scripts/with-x-server.sh ./scripts/with-session-bus.sh \
    "$build/bench/startup_time" "$runs" "${programs[@]}"

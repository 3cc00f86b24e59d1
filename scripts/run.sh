#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "quadratic: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Start it from a desktop session, or over 'ssh -X'." >&2
    exit 1
fi

./scripts/install-dependencies.sh run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUADRATIC_BUILD_TESTS=OFF -DQUADRATIC_BUILD_BENCH=OFF >/dev/null
cmake --build build-run --target quadratic --parallel "$(nproc)"
exec ./build-run/ui/quadratic

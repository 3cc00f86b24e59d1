#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Builds the native Windows program, 32-bit as first described, with
# MinGW-w64 (installing the compilers when they are missing):
#   build-windows.sh [OUTPUT_FOLDER]     (default: build-windows)
# and prints the path of OUTPUT_FOLDER/quadratic.exe. It is linked
# statically (it needs only Windows' own DLLs) and carries no time stamp or
# build path: two builds of the same commit are the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-windows}")

./scripts/install-dependencies.sh windows >&2

cmake -S . -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/CrossWindows.cmake" -DQUADRATIC_WINDOWS_CPU=i686 \
    -DQUADRATIC_BUILD_TESTS=OFF -DQUADRATIC_BUILD_BENCH=OFF >&2
cmake --build "$out/build" --parallel "$(nproc)" >&2
cp "$out/build/windows/quadratic.exe" "$out/quadratic.exe"
echo "$out/quadratic.exe"

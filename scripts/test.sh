#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and runs every test through CTest: once
# with the default compiler; the solver's tests once more on arm64, armhf,
# s390x, ppc64el and i386 under qemu-user, and on 32- and 64-bit Windows
# under Wine; and once with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer, which also runs the fuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-dependencies.sh test

jobs=$(nproc)

echo "== Build and test (release with debug info)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

./scripts/test-other-cpus.sh
./scripts/test-on-windows.sh

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUADRATIC_SANITIZE=ON -DQUADRATIC_FUZZ=ON \
    -DQUADRATIC_BUILD_BENCH=OFF
cmake --build build-sanitize --parallel "$jobs"
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

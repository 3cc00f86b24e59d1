#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the solver and its tests for other CPUs Debian builds for and
# runs them under qemu-user:
#   test-other-cpus.sh [ARCH...]     (default: arm64 armhf s390x ppc64el i386)
# arm64 and s390x have binary128 long doubles, armhf plain doubles, ppc64el
# pairs of doubles, i386 the x87 itself; s390x is big-endian. Every table
# checks the 80-bit bits, and on i386 the software rounding is compared with
# the x87 once more.
# Every CPU is tried whatever an earlier one gave; the end is one summary.
# The build folders are made in QUADRATIC_BUILDS (default: the tree itself).
set -uo pipefail
cd "$(dirname "$0")/.."

architectures=("$@")
if ((${#architectures[@]} == 0)); then
    architectures=(arm64 armhf s390x ppc64el i386)
fi
jobs=$(nproc)
builds=${QUADRATIC_BUILDS:-.}
. tests/harness/stages.sh

test_on() {
    local arch=$1 libraries
    libraries=$(realpath -m "$builds/build-cross/libraries-$arch")
    echo "== Solver tests on $arch, under qemu-user"
    ./tests/harness/cross-libraries.sh "$arch" "$libraries" &&
        cmake -S . -B "$builds/build-cross/$arch" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/CrossLinux.cmake" \
            -DQUADRATIC_CROSS_ARCH="$arch" -DQUADRATIC_CROSS_LIBRARIES="$libraries" \
            -DQUADRATIC_BUILD_UI=OFF -DQUADRATIC_BUILD_BENCH=OFF \
            -DQUADRATIC_DIFFERENTIAL_CASES=50000 >/dev/null &&
        cmake --build "$builds/build-cross/$arch" --parallel "$jobs" &&
        ctest --test-dir "$builds/build-cross/$arch" --output-on-failure --parallel "$jobs"
}

for arch in "${architectures[@]}"; do
    run_stage "$arch" test_on "$arch"
done
print_stage_summary

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and runs every test through CTest: once
# with the default compiler; the solver's tests once more on arm64, armhf,
# s390x, ppc64el and i386 under qemu-user, and on 32- and 64-bit Windows
# under Wine; and once with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer, which also runs the fuzzer for a bounded time.
# Every stage runs whatever an earlier one gave; the end is one summary
# (stage, tests run, failed, time), and the status is 1 when anything failed.
# The tests each have a home of their own: that nothing new appears in the
# real one while they run is checked too.
# The build folders are made in QUADRATIC_BUILDS (default: the tree itself).
set -uo pipefail
cd "$(dirname "$0")/.."

./scripts/install-dependencies.sh test || exit

jobs=$(nproc)
builds=${QUADRATIC_BUILDS:-.}
. tests/harness/stages.sh

# The real home as it was, leaving out this tree and its builds should they
# lie inside it.
home_paths() {
    find "$HOME" -xdev \( -path "$PWD" -o -path "$(realpath -m "$builds")" \) -prune -o -print 2>/dev/null \
        | LC_ALL=C sort
}
home_before=$stage_logs/home-before
home_paths >"$home_before"
home_start=$SECONDS

linux_stage() {
    echo "== Build and test (release with debug info)"
    cmake -S . -B "$builds/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        cmake --build "$builds/build" --parallel "$jobs" &&
        ctest --test-dir "$builds/build" --output-on-failure --parallel "$jobs"
}

sanitizer_stage() {
    echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzer"
    cmake -S . -B "$builds/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DQUADRATIC_SANITIZE=ON -DQUADRATIC_FUZZ=ON \
        -DQUADRATIC_BUILD_BENCH=OFF &&
        cmake --build "$builds/build-sanitize" --parallel "$jobs" &&
        ctest --test-dir "$builds/build-sanitize" --output-on-failure --parallel "$jobs"
}

run_stage Linux linux_stage
run_stage "other CPUs" ./scripts/test-other-cpus.sh
run_stage Windows ./scripts/test-on-windows.sh
run_stage sanitizers sanitizer_stage

new_in_home=$(LC_ALL=C comm -13 "$home_before" <(home_paths))
if [[ -n $new_in_home ]]; then
    echo "== New in the real home ($HOME) during the tests:"
    sed "s|^|  |" <<<"$new_in_home"
fi
add_stage_result "nothing new in $HOME" 1 "$([[ -n $new_in_home ]] && echo 1 || echo 0)" \
    $((SECONDS - home_start)) "$([[ -n $new_in_home ]] && echo 1 || echo 0)"

print_stage_summary

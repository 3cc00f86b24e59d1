#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The program of a package built for another CPU, unpacked and run under
# qemu-user with that CPU's libraries (installed through multiarch): it
# computes 1, −3, 2 and its results are read back through the accessibility
# bus, which does not care which CPU the program runs on.
#   foreign_program.sh PACKAGE.deb
# (inside an X server with a window manager and a session bus with the
# accessibility bus and a screen reader said to be running)
set -euo pipefail
deb=$1
probe() { /usr/bin/python3 "$(dirname "$0")/../ui/atspi_probe.py" "$@"; }
work=$(mktemp -d)
cleanup() {
    [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

arch=$(dpkg-deb -f "$deb" Architecture)
case $arch in
arm64) qemu=qemu-aarch64 ;;
armhf) qemu=qemu-arm ;;
s390x) qemu=qemu-s390x ;;
*) echo "no qemu-user chosen for $arch"; exit 1 ;;
esac
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/quadratic
file -b "$program" | grep -q "$(dpkg-architecture -a"$arch" -qDEB_HOST_GNU_CPU 2>/dev/null \
    | sed 's/aarch64/ARM aarch64/')" || { echo "not an $arch program: $(file -b "$program")"; exit 1; }

. "$(dirname "$0")/../checks.sh"

LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$qemu" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
probe active 'Задача 4' || { cat "$work/program.log" >&2; exit 1; }
pass "the $arch program's window appears under $qemu"
sleep 0.5

type_coefficients 1 -3 2 80
sleep 1
check "D" "$(probe text 'D =')" "1,0000"
check "the verdict and the roots" "$(probe description 'Решение:')" \
    "D = 1,0000. Существует 2 корня уравнения! x1 = 1,0000. x2 = 2,0000."

end_of_checks

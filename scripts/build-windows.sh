#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Builds the native Windows program, 32-bit as first described, with
# MinGW-w64, and what a Windows user is given of it (installing the
# compilers, NSIS and zip when they are missing):
#   build-windows.sh [OUTPUT_FOLDER]     (default: build-windows)
# OUTPUT_FOLDER then holds
#   quadratic.exe            the program, linked statically (it needs only
#                            Windows' own DLLs);
#   quadratic.com            its command line, a console program found before
#                            quadratic.exe by cmd and PowerShell;
#   quadratic-setup.exe      its installer;
#   quadratic-portable.zip   the program, its licence and a read-me, to run
#                            from any folder.
# Prints the four paths. Nothing in them carries the time or the build
# path: two builds of the same commit give the same bytes. The files' dates
# are the release's, in debian/changelog (SOURCE_DATE_EPOCH), unless set in
# the environment.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-windows}")

./scripts/install-dependencies.sh windows >&2

cmake -S . -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/CrossWindows.cmake" -DQUADRATIC_WINDOWS_CPU=i686 \
    -DQUADRATIC_BUILD_TESTS=OFF -DQUADRATIC_BUILD_BENCH=OFF >&2
cmake --build "$out/build" --parallel "$(nproc)" >&2
cp "$out/build/windows/quadratic.exe" "$out/quadratic.exe"
cp "$out/build/windows/quadratic.com" "$out/quadratic.com"

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l debian/changelog -STimestamp)}
version=$(sed -n 's/^project(quadratic VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The files as Windows' own tools show them best: UTF-8 with a byte-order
# mark, lines ended with CR LF.
stage=$out/stage/quadratic
rm -rf "$out/stage"
mkdir -p "$stage"
windows_text() { { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$1"; } >"$2"; }
cp "$out/quadratic.exe" "$stage/quadratic.exe"
cp "$out/quadratic.com" "$stage/quadratic.com"
windows_text LICENSE "$stage/LICENSE.txt"
windows_text windows/setup/README.txt "$stage/README.txt"
find "$out/stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPROGRAM="$stage/quadratic.exe" -DCONSOLE="$stage/quadratic.com" \
    -DLICENCE="$stage/LICENSE.txt" -DREADME="$stage/README.txt" -DICON="$out/build/windows/quadratic.ico" \
    -DOUTFILE="$out/quadratic-setup.exe" windows/setup/quadratic-setup.nsi >&2

# Zip stores local times: in UTC, the same everywhere; no extra fields
# (owners, Unix times), the folder's entries in a fixed order.
rm -f "$out/quadratic-portable.zip"
(cd "$out/stage" && TZ=UTC zip -X -q "$out/quadratic-portable.zip" \
    quadratic/ quadratic/quadratic.com quadratic/quadratic.exe quadratic/LICENSE.txt quadratic/README.txt)

echo "$out/quadratic.exe"
echo "$out/quadratic.com"
echo "$out/quadratic-setup.exe"
echo "$out/quadratic-portable.zip"

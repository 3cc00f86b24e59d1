#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Unpacks another CPU's MPFR and GMP static libraries into a folder, for
# cmake/CrossLinux.cmake:
#   cross-libraries.sh ARCH FOLDER
# The packages are only unpacked, never installed: a foreign libc6 need not
# match this machine's, and nothing outside FOLDER changes but apt's lists.
set -euo pipefail

arch=$1
folder=$2
packages=(libmpfr-dev libmpfr6 libgmp-dev libgmp10)

if [[ -f $folder/.complete ]]; then
    exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
if ! dpkg --print-foreign-architectures | grep -qx "$arch" \
    && [[ $arch != "$(dpkg --print-architecture)" ]]; then
    "${as_root[@]}" dpkg --add-architecture "$arch"
    "${as_root[@]}" apt-get update
fi

downloads=$(mktemp -d)
trap 'rm -rf "$downloads"' EXIT
# apt-get download needs the architecture's lists; an update runs once if
# they are missing.
if ! (cd "$downloads" && apt-get download "${packages[@]/%/:$arch}" >/dev/null); then
    "${as_root[@]}" apt-get update
    (cd "$downloads" && apt-get download "${packages[@]/%/:$arch}" >/dev/null)
fi
rm -rf "$folder"
mkdir -p "$folder"
for deb in "$downloads"/*.deb; do
    dpkg-deb -x "$deb" "$folder"
done
# The tests link statically: only the archives are wanted.
find "$folder" -name '*.so*' -delete
touch "$folder/.complete"

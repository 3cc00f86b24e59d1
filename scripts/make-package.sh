#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Makes the Debian package with Debian's own tooling (dpkg-buildpackage and
# debhelper, from debian/) out of a copy of the source tree, so that the
# tree itself stays clean.
#   make-package.sh [--arch ARCH] [OUTPUT_FOLDER]     (default: build-package)
# With --arch, a cross build for that Debian architecture, with the "cross"
# and "nocheck" build profiles; its build dependencies must be installed for
# it (install-dependencies.sh package-ARCH).
# Prints the path of the package. Two runs from the same commit give
# byte-identical packages: the time stamp is the changelog's date
# (SOURCE_DATE_EPOCH), unless set in the environment.
set -euo pipefail
cd "$(dirname "$0")/.."
arch_options=()
purpose=package
if [[ ${1:-} == --arch ]]; then
    arch_options=(-a"$2" -Pcross,nocheck)
    purpose=package-$2
    shift 2
fi
out=$(realpath -m "${1:-build-package}")

./scripts/install-dependencies.sh "$purpose" >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source=$work/quadratic
mkdir -p "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # What git tracks or would track, as it stands in the working tree.
    git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done \
        | tar --null -T - -cf - | tar -xf - -C "$source"
else
    tar --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$source"
fi

# Every file dated at the release, so that a fresh clone (whose files carry
# the time of the checkout) packs the same bytes as any other.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$source/debian/changelog" -STimestamp)}
find "$source" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

export DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
if ! (cd "$source" && dpkg-buildpackage -b -us -uc "${arch_options[@]}") >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log" >&2
    echo "make-package: dpkg-buildpackage failed" >&2
    exit 1
fi
mkdir -p "$out"
rm -f "$out"/quadratic_*.deb "$out"/quadratic-dbgsym_*.deb
mv "$work"/*.deb "$out"/
ls "$out"/quadratic_*_*.deb

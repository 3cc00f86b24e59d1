#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian 12 packages the project needs, only those missing.
#   install-dependencies.sh run    what building and starting the program needs
#   install-dependencies.sh package what making the Debian package needs
#   install-dependencies.sh package-ARCH  that, for a cross build of it for ARCH
#                                  (a Debian architecture), and what running it
#                                  under qemu-user needs
#   install-dependencies.sh windows what building the Windows program needs
#   install-dependencies.sh test   all that, plus what the tests and benchmarks need
#   install-dependencies.sh bench  that, plus the programs the start-up is compared with
set -euo pipefail

purpose=${1:-run}
case $purpose in
run | package | package-?* | windows | test | bench) ;;
*)
    echo "install-dependencies.sh: unknown purpose '$purpose': run, package, package-ARCH, windows, test or bench" >&2
    exit 2
    ;;
esac

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-wayland libjpeg62-turbo-dev libfontconfig-dev libxcb1-dev libboost-dev
    fonts-liberation fonts-dejavu-core
    qt6-translations-l10n
)
package_packages=(build-essential debhelper dpkg-dev bash-completion)
test_packages=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libmpfr-dev libgmp-dev
    clang libclang-rt-14-dev
    locales
    xvfb xauth openbox icewm xfwm4 metacity x11-utils x11-xkb-utils xdotool imagemagick libx11-dev fontconfig
    desktop-file-utils appstream dpkg-dev file
    git lintian reuse mandoc man-db groff-base
    dbus dbus-daemon at-spi2-core
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-pyatspi
    weston
    qt6-gtk-platformtheme qt6ct xdg-desktop-portal xdg-desktop-portal-gtk
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-s390x-linux-gnu g++-powerpc64le-linux-gnu
    g++-i686-linux-gnu
    qemu-user
    wine wine64 wine32:i386
    pulseaudio pulseaudio-utils libpulse0:i386
    chromium poppler-utils
    python3 python3-sympy
)
windows_packages=(cmake ninja-build python3 libboost-dev g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix nsis zip dpkg-dev)
# The start-up benchmark runs again under a desktop's fonts (Noto comes
# with GNOME and KDE, URW's with Ghostscript, Liberation 2 with
# LibreOffice); the tests keep their own.
bench_packages=(x11-apps galculator fonts-noto-core fonts-urw-base35 fonts-liberation2)
# A cross build of the package, and its program run under qemu-user: the
# build dependencies and the libraries of the other architecture, through
# Debian's multiarch.
cross_package_packages() {
    local arch=$1
    printf "%s\n" crossbuild-essential-"$arch" qemu-user
    local package
    for package in qt6-base-dev qt6-multimedia-dev libjpeg-dev libfontconfig-dev libxcb1-dev libboost-dev libmpfr-dev libgmp-dev \
        qt6-qpa-plugins; do
        echo "$package:$arch"
    done
}
# The package is cross-built for, and tested on, this architecture.
cross_package_arch=arm64

packages=("${run_packages[@]}")
if [[ $purpose == windows ]]; then
    packages=("${windows_packages[@]}")
elif [[ $purpose == test || $purpose == bench ]]; then
    packages+=("${windows_packages[@]}")
fi
foreign_arch=
if [[ $purpose == package-* ]]; then
    foreign_arch=${purpose#package-}
elif [[ $purpose == test || $purpose == bench ]]; then
    foreign_arch=$cross_package_arch
fi
if [[ $purpose == package* || $purpose == test || $purpose == bench ]]; then
    packages+=("${package_packages[@]}")
fi
if [[ -n $foreign_arch ]]; then
    mapfile -t cross_packages < <(cross_package_packages "$foreign_arch")
    packages+=("${cross_packages[@]}")
fi
if [[ $purpose == test || $purpose == bench ]]; then
    packages+=("${test_packages[@]}")
fi
if [[ $purpose == bench ]]; then
    packages+=("${bench_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi

# Other architectures' packages come through multiarch: the package's cross
# build, and Wine's 32-bit half (wine32:i386) for the tests.
foreign_archs=()
[[ -n $foreign_arch ]] && foreign_archs+=("$foreign_arch")
[[ $purpose == test || $purpose == bench ]] && foreign_archs+=(i386)
for arch in "${foreign_archs[@]}"; do
    if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        "${as_root[@]}" dpkg --add-architecture "$arch"
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests read numbers in a comma locale, as a Russian desktop would. Made
# the Debian way, so that a later locale-gen (which any locales upgrade
# runs) keeps it.
if [[ $purpose == test || $purpose == bench ]] \
    && ! grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo "Generating the ru_RU.UTF-8 locale"
    echo 'ru_RU.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen
fi

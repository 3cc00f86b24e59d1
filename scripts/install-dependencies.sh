#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, only those missing.
#   install-dependencies.sh run    what building and starting the program needs
#   install-dependencies.sh test   that, plus what the tests and benchmarks need
#   install-dependencies.sh bench  that, plus the programs the start-up is compared with
set -euo pipefail

purpose=${1:-run}

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-wayland libjpeg62-turbo-dev
    fonts-liberation fonts-dejavu-core
)
test_packages=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libmpfr-dev libgmp-dev
    clang libclang-rt-14-dev
    locales
    xvfb xauth openbox x11-utils xdotool imagemagick libx11-dev
    desktop-file-utils appstream dpkg-dev file
)
bench_packages=(x11-apps galculator)

packages=("${run_packages[@]}")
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

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests read numbers in a comma locale, as a Russian desktop would.
if [[ $purpose != run ]] && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    echo "Generating the ru_RU.UTF-8 locale"
    "${as_root[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi

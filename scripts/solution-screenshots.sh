#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Makes the README's screenshots of «Решение и график»: the Linux program
# and the Windows one under Wine, each in Xvfb with openbox and a Russian
# locale, the window opened by F2 after each example:
#   docs/solution-PLATFORM-two-roots.png, -rounding.png   1; −3; 2 and 1; 0,2; 0,01
#   docs/graph-PLATFORM-THEME-up.png, -down.png           1; −3; 2 and −1; 3; −2,
#                                                         light and dark
# The dark theme is qt6ct's "darker" scheme on Linux, and dark system
# colours (HKCU\Control Panel\Colors, as a high-contrast theme sets them) in
# a Wine prefix of its own.
#   solution-screenshots.sh [LINUX BUILD] [WINDOWS PROGRAM]
#   (defaults: build, and build-windows-tests/i686/windows/quadratic.exe)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(realpath "${1:-build}/ui/quadratic")
windows=$(realpath "${2:-build-windows-tests/i686/windows/quadratic.exe}")
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# shoot EXAMPLES COMMAND...: types each example's coefficients ("name a b c"
# lines), presses F2 and saves the window «Решение и график» as
# docs/NAME.png.
shoot='
set -euo pipefail
. scripts/type-example.sh
examples=$1
shift
start_program "$@"
first=true
while read -r name a b c; do
    type_example "$main" "$first" "$a" "$b" "$c"
    first=false
    solution=$(timeout 30 xdotool search --sync --onlyvisible --name "^Решение и график$" | head -n1)
    sleep 1.5
    import -frame -window "$solution" "docs/$name.png"
    echo "wrote docs/$name.png"
    xdotool key Escape
done <<<"$examples"
'
examples() { # examples PREFIX: the steps' two and the graph's two for a platform and theme
    local platform=$1 theme=$2
    if [[ $theme == light ]]; then
        printf '%s\n' "solution-$platform-two-roots 1 -3 2" "solution-$platform-rounding 1 0,2 0,01"
    fi
    printf '%s\n' "graph-$platform-$theme-up 1 -3 2" "graph-$platform-$theme-down -1 3 -2"
}

./tests/harness/with-x-server.sh --size 1600x900 bash -c "$shoot" screenshots "$(examples linux light)" "$linux"
mkdir -p "$workdir/config/qt6ct"
cat >"$workdir/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
# Set in the program's own environment: the X server's harness gives the
# settings of no desktop.
./tests/harness/with-x-server.sh --size 1600x900 bash -c "$shoot" screenshots "$(examples linux dark)" \
    env XDG_CONFIG_HOME="$workdir/config" QT_QPA_PLATFORMTHEME=qt6ct "$linux"

./tests/harness/with-wine.sh --prefix build-windows-tests/wine-prefix \
    ./tests/harness/with-x-server.sh --size 1600x900 bash -c "$shoot"$'\n'"wineserver -k" screenshots \
    "$(examples windows light)" wine "$windows"
dark_prefix=build-windows-tests/wine-prefix-dark
./tests/harness/with-wine.sh --prefix "$dark_prefix" \
    ./tests/harness/with-x-server.sh --size 1600x900 bash -c \
    'wine regedit "$0" && wineserver -k && '"$shoot"$'\n'"wineserver -k" "$PWD/scripts/windows-dark-scheme.reg" \
    "$(examples windows dark)" wine "$windows"

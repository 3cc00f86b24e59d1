#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Makes the README's screenshots of «Решение и график»: the Linux program
# and the Windows one under Wine, each in Xvfb with openbox and a Russian
# locale, after 1; −3; 2 and after 1; 0,2; 0,01, the window opened by F2.
#   solution-screenshots.sh [LINUX BUILD] [WINDOWS PROGRAM]
#   (defaults: build, and build-windows-tests/i686/windows/quadratic.exe)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(realpath "${1:-build}/ui/quadratic")
windows=$(realpath "${2:-build-windows-tests/i686/windows/quadratic.exe}")
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# shoot COMMAND... -- PREFIX: types each example's coefficients, presses F2
# and saves the window «Решение и график» as docs/solution-PREFIX-NAME.png.
shoot='
set -euo pipefail
prefix=$1
shift
setxkbmap ru
"$@" >/dev/null 2>&1 &
main=$(timeout 60 xdotool search --sync --onlyvisible --name "^Задача 4$" | head -n1)
for example in "two-roots 1 -3 2" "rounding 1 0,2 0,01"; do
    read -r name a b c <<<"$example"
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    sleep 0.7
    # After a computation the focus is back in c.
    [[ $name == two-roots ]] || xdotool key shift+Tab shift+Tab
    for field in "$a" "$b" "$c"; do
        xdotool key Home shift+End BackSpace
        xdotool type --delay 40 -- "$field"
        xdotool key Tab
    done
    xdotool key shift+Tab Return F2
    solution=$(timeout 30 xdotool search --sync --onlyvisible --name "^Решение и график$" | head -n1)
    sleep 1.5
    import -frame -window "$solution" "docs/solution-$prefix-$name.png"
    echo "wrote docs/solution-$prefix-$name.png"
    xdotool key Escape
done
'
./tests/harness/with-x-server.sh --size 1600x900 bash -c "$shoot" screenshots linux "$linux"
./tests/harness/with-wine.sh --prefix build-windows-tests/wine-prefix \
    ./tests/harness/with-x-server.sh --size 1600x900 bash -c "$shoot"$'\n'"wineserver -k" screenshots windows wine "$windows"

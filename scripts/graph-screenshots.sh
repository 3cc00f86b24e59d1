#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2027 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Makes the teaching guide's pictures of the graph on Linux, in Xvfb with
# openbox and a Russian locale:
#   docs/graph-first-NAME.png   the graph's first view in «Решение и график»,
#                               opened by F2 after each example below
#   docs/graph-saved.png, .svg  what «Сохранить график…» writes, made by the
#                               command line, which writes the same bytes
#   docs/graph-save-dialog.png  the save dialog, in Russian
#   graph-screenshots.sh [LINUX BUILD]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build}/ui/quadratic")
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
# A student's home, with the pictures folder a Russian desktop names, where
# the save dialog opens.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/ученик
mkdir -p "$home/.config" "$home/Изображения" "$home/Документы"
echo 'XDG_PICTURES_DIR="$HOME/Изображения"' >"$home/.config/user-dirs.dirs"
echo 'XDG_DOCUMENTS_DIR="$HOME/Документы"' >>"$home/.config/user-dirs.dirs"
cp docs/graph-windows-light-up.png "$home/Изображения/парабола.png"

examples='two-roots 1 -3 2
no-roots 1 0 1
far-roots 1 -1000000 1
b-zero 2 0 -8
c-zero 1 1 0'

"$program" --solve 1 -3 2 --png docs/graph-saved.png >/dev/null
"$program" --solve 1 -3 2 --svg docs/graph-saved.svg >/dev/null
echo "wrote docs/graph-saved.png, docs/graph-saved.svg"

shoot='
set -euo pipefail
. scripts/type-example.sh
examples=$1
shift
start_program "$@"
first=true
shot_of() { # the window with that title, as docs/NAME.png
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n1)
    sleep 1.5
    import -frame -window "$window" "docs/$2.png"
    echo "wrote docs/$2.png"
}
while read -r name a b c; do
    type_example "$main" "$first" "$a" "$b" "$c"
    first=false
    shot_of "^Решение и график$" "graph-first-$name"
    if [[ $name == two-roots ]]; then
        xdotool key alt+Cyrillic_es
        shot_of "^Сохранить график$" graph-save-dialog
        xdotool key Escape
        sleep 0.5
    fi
    xdotool key Escape
done <<<"$examples"
'
./tests/harness/with-x-server.sh --size 1600x900 bash -c "$shoot" screenshots "$examples" \
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$program"

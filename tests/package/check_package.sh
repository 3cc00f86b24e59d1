#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Unpacks the Debian package into a temporary root and checks that the
# desktop finds everything where it looks: the executable on the PATH, the
# menu entry, its icon in the hicolor theme, the AppStream metadata, the
# manual pages and the package's documents. Then starts the unpacked
# executable and ends it as a user would.
#   check_package.sh PACKAGE.deb   (inside an X server with a window manager)
set -euo pipefail
deb=$1
. "$(dirname "$0")/../ui/main_window.sh"
id=edu.quadratic.Quadratic
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        passes=$((passes + 1))
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
description=$(dpkg-deb -f "$deb" Description)

check "dependencies computed from the executable" \
    grep -q 'libqt6widgets6' <<<"$depends"
check "libjpeg among them" grep -q 'libjpeg62-turbo' <<<"$depends"
# The window is laid out for its metrics; DejaVu Sans cuts the verdicts.
check "the layout's font is a dependency" grep -q 'fonts-liberation' <<<"$depends"
# Qt's own dialogs (the file dialog, the buttons of a message box) speak
# Russian only with Qt's translations, which the program loads when it has them.
recommends=$(dpkg-deb -f "$deb" Recommends)
check "Qt's Russian recommended" grep -q 'qt6-translations-l10n' <<<"$recommends"
check "description: Russian name in the synopsis" grep -q '^Квадратное уравнение' <<<"$description"
check "description: no list separators leaked" bash -c "! grep -q '^ *;' <<<\"\$1\"" _ "$description"
doc=$root/share/doc/quadratic
check "machine-readable copyright" \
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
check "MIT licence" grep -q '^License: MIT' "$doc/copyright"
check "changelog, compressed without a time stamp" \
    bash -c "gzip -lv '$doc/changelog.gz' >/dev/null && [[ \$(od -An -tu4 -j4 -N4 '$doc/changelog.gz') -eq 0 ]]"
check "changelog names this version" \
    bash -c "zcat '$doc/changelog.gz' | head -n1 | grep -q '($(dpkg-deb -f "$deb" Version))'"
check "manual page" test -f "$root/share/man/man1/quadratic.1.gz"
check "Russian manual page" test -f "$root/share/man/ru/man1/quadratic.1.gz"
check "executable in /usr/bin" test -x "$root/bin/quadratic"
completion=$root/share/bash-completion/completions/quadratic
check "bash completion where bash-completion loads it" test -f "$completion"
check "it completes the options" test "$(bash -c '
    . /usr/share/bash-completion/bash_completion
    . "$1"
    COMP_WORDS=(quadratic --s) COMP_CWORD=1 COMP_LINE="quadratic --s" COMP_POINT=13
    _quadratic
    echo "${COMPREPLY[*]}"' _ "$completion")" = "--solve --steps --svg --separator --seed"
# Loaded on the first sound, from lib/quadratic/ beside bin/.
check "the sound module where the program looks for it" test -f "$root/lib/quadratic/quadratic-sound.so"
check "the sound module's Qt Multimedia among the dependencies" grep -q 'libqt6multimedia6' <<<"$depends"
# The window and the PNG, loaded when they are wanted, from the same place;
# the executable itself, for the command line, needs no Qt.
check "the window module where the program looks for it" test -f "$root/lib/quadratic/quadratic-window.so"
check "the window module needs Qt Widgets" \
    bash -c "readelf -d '$root/lib/quadratic/quadratic-window.so' | grep -q 'NEEDED.*libQt6Widgets'"
check "the executable needs no Qt" bash -c "! readelf -d '$root/bin/quadratic' | grep -q 'NEEDED.*libQt6'"
check "the unpacked program's command line" \
    test "$(env -u DISPLAY LC_ALL=C "$root/bin/quadratic" --solve 1 -3 2 | head -n1)" = "D = 1.0000"
check "and its PNG, through the module" \
    bash -c "env -u DISPLAY '$root/bin/quadratic' --solve 1 -3 2 --png - | file - | grep -q 'PNG image data'"
desktop=$root/share/applications/$id.desktop
check "menu entry in /usr/share/applications" test -f "$desktop"
check "menu entry valid" desktop-file-validate "$desktop"
check "menu entry starts the installed executable" \
    test -x "$root/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
icon=$(sed -n 's/^Icon=//p' "$desktop")
check "icon named by the entry, 32 × 32" \
    grep -q 'PNG image data, 32 x 32' <(file "$root/share/icons/hicolor/32x32/apps/$icon.png")
check "icon as a vector" grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$icon.svg"
check "larger icons" test -f "$root/share/icons/hicolor/256x256/apps/$icon.png"
check "AppStream metadata valid" \
    appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml"

# The unpacked program starts, shows its window and ends on Alt+F4.
"$root/bin/quadratic" &
pid=$!
window=$(find_main_window)
if [[ -n $window ]]; then
    echo "ok: the unpacked program shows its window"
    passes=$((passes + 1))
    check "the program ends on Alt+F4" ends_on_alt_f4 "$window" "$pid"
else
    echo "FAILED: the unpacked program shows no window"
    failures=$((failures + 1))
fi
kill "$pid" 2>/dev/null || true

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Runs the given window tests under every desktop's settings with each
# platform theme Debian 12's Qt offers: the one Qt picks for the desktop,
# and gtk3, gnome, xdgdesktopportal and qt6ct (dark) asked for by name, as
# users and desktops set QT_QPA_PLATFORMTHEME.
#   under_every_desktop.sh test-program [test functions...]
# Pairwise: every desktop with every theme; each function under every
# desktop, and under every theme, at least once (the functions are dealt
# out over a desktop's themes, turned by one for each next desktop). Given
# no functions, all of them run in every pair.
# (inside an X server with a window manager and a session bus).
set -euo pipefail
program=$1
shift
. "$(dirname "$0")/../harness/desktop-settings.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# qt6ct with its dark colour scheme: the program must follow a dark desktop.
mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

themes_dir=$(/usr/lib/qt6/bin/qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platformthemes
[[ -e $themes_dir/libqgtk3.so ]] || { echo "the gtk3 platform theme is not installed in $themes_dir" >&2; exit 1; }
themes=(picked-by-qt gtk3 gnome xdgdesktopportal)
if [[ -e $themes_dir/libqt6ct.so ]]; then
    themes+=(qt6ct)
fi

functions=("$@")
# The functions of the pair (desktop number d, theme number t).
# With fewer functions than themes, a pair dealt none gets one all the same.
functions_for() {
    local d=$1 t=$2 i dealt=0
    for i in "${!functions[@]}"; do
        if (((i + d) % ${#themes[@]} == t)); then
            echo "${functions[i]}"
            dealt=$((dealt + 1))
        fi
    done
    ((dealt > 0)) || echo "${functions[(d + t) % ${#functions[@]}]}"
}

passed=0 failed=()
for d in "${!desktop_settings_names[@]}"; do
    desktop=${desktop_settings_names[d]}
    for t in "${!themes[@]}"; do
        theme=${themes[t]}
        chosen=()
        ((${#functions[@]} > 0)) && mapfile -t chosen < <(functions_for "$d" "$t")
        echo "under $desktop with the $theme theme: ${chosen[*]:-every function}"
        if (
            use_desktop_settings "$desktop"
            [[ $theme == picked-by-qt ]] || export QT_QPA_PLATFORMTHEME=$theme
            export XDG_CONFIG_HOME=$work/config
            "$program" -silent "${chosen[@]}" >"$work/out" 2>&1
        ); then
            passed=$((passed + 1))
        else
            failed+=("$desktop/$theme")
            echo "FAILED under $desktop with the $theme theme:"
            grep -E 'FAIL|Loc:|Actual|Expected' "$work/out" | sed 's/^/    /' || cat "$work/out"
        fi
    done
done
echo "${passed} passed, ${#failed[@]} failed${failed:+: ${failed[*]}}"
((${#failed[@]} == 0))

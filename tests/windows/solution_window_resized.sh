#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# «Решение и график» resized as a corner's drag does, in steps from below
# its smallest size to 1400 × 1000 and back, at a scale of Wine's:
#   solution_window_resized.sh quadratic.exe probe.exe DOTS_PER_INCH
# After each step the window's pixels are what it paints when all of it is
# painted again (every button among them: none left blank or holding
# pieces of another control), and every button stands whole in the client
# area, none over another.
# (inside an X server with a window manager, and with-wine.sh --prefix run
# in a Russian locale)
set -euo pipefail
program=$1
probe_exe=$2
dots=$3
probe() { wine "$probe_exe" "$@" | tr -d '\r'; }
: "${WINEPREFIX:?run inside with-wine.sh --prefix}"

. "$(dirname "$0")/../checks.sh"
. "$(dirname "$0")/../harness/waits.sh"
readonly main='Задача 4' solution='Решение и график'
readonly buttons='403 402 405 407'

work=$(mktemp -d)
cleanup() {
    [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null || true
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

setxkbmap ru
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dots" /f >/dev/null 2>&1
wine "$program" &
program_pid=$!
probe wait "$main"
main_window=$(xdotool search --sync --onlyvisible --name "^$main\$" | head -n1)
x_active() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
wait_for_output 10 "«$main» active" "$main" x_active >/dev/null
type_coefficients 1 -3 2
main_d() { probe texts "$main" | awk -F'\t' '$1 == 204 { print $3 }'; }
wait_for_output 10 "D after Enter" 1,0000 main_d >/dev/null
xdotool key F2
probe wait "$solution"
wait_for_output 10 "«$solution» active" "$solution" x_active >/dev/null
window=$(xdotool search --sync --onlyvisible --name "^$solution\$" | head -n1)
# The focus on «Закрыть»: no caret blinks there.
xdotool key shift+Tab
wait_for_output 10 "the focus on «Закрыть»" 403 probe focus "$solution" >/dev/null

scale() { echo $((($1 * dots + 48) / 96)); }
# Client sizes, the first below the smallest (540 × 200 at 100 %).
sizes=()
for step in 0 1 2 3 4 5 6; do
    sizes+=("$(scale $((420 + 160 * step))) $(scale $((150 + 140 * step)))")
done
sizes+=("$(scale 1400) $(scale 1000)")
for step in 5 3 1 0; do
    sizes+=("$(scale $((420 + 160 * step))) $(scale $((150 + 140 * step)))")
done

# Where control ID stands in the client area: "x y width height".
place() { probe controls "$solution" | awk -F'\t' -v id="$1" '$1 == id { print $2 }'; }
resized_from() { [[ $(probe client "$solution") != "$1" ]]; }
# Shown: once the program has the new size and its picture is the same on
# two looks in a row.
painted() {
    import -window "$window" "$work/again.png"
    [[ $(compare -metric AE "$work/shown.png" "$work/again.png" null: 2>&1) == 0 ]] ||
        { mv "$work/again.png" "$work/shown.png"; false; }
}
for size in "${sizes[@]}"; do
    read -r width height <<<"$size"
    before=$(probe client "$solution")
    xdotool windowsize --sync "$window" "$width" "$height" 2>/dev/null || true
    wait_until 10 "the window resized from $before as Win32 sees it" resized_from "$before" || true
    read -r client_width client_height < <(probe client "$solution")
    import -window "$window" "$work/shown.png"
    wait_until 10 "the window painted at $client_width × $client_height, the same on two looks" painted || true
    probe redraw "$solution"
    # Painting again shows no state to wait for: it is given 700 ms.
    sleep 0.7
    import -window "$window" "$work/painted.png"
    at="at $client_width × $client_height ($dots dpi)"
    for id in $buttons; do
        read -r x y w h < <(place "$id")
        crop="${w}x${h}+${x}+${y}"
        convert "$work/shown.png" -crop "$crop" +repage "$work/shown-$id.png"
        convert "$work/painted.png" -crop "$crop" +repage "$work/painted-$id.png"
        check "button $id drawn $at" \
            "$(compare -metric AE "$work/shown-$id.png" "$work/painted-$id.png" null: 2>&1 || true)" 0
        inside=yes
        ((x >= 0 && y >= 0 && x + w <= client_width && y + h <= client_height)) || inside=no
        check "button $id whole in the window $at" "$inside" yes
    done
    check "every other pixel as painted $at" \
        "$(compare -metric AE "$work/shown.png" "$work/painted.png" null: 2>&1 || true)" 0
    # No two buttons share a pixel.
    overlaps=$(probe controls "$solution" | awk -F'\t' -v ids="$buttons" '
        BEGIN { split(ids, list, " "); for (i in list) wanted[list[i]] = 1 }
        $1 in wanted { n++; split($2, r, " "); x[n] = r[1]; y[n] = r[2]; w[n] = r[3]; h[n] = r[4] }
        END { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
                  if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i]) c++
              print c + 0 }')
    check "no button over another $at" "$overlaps" 0
done

end_of_checks

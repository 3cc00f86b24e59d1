#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and checks that
# the desktop finds everything where it looks: the executable on the PATH,
# the menu entry, its icon in the hicolor theme, the AppStream metadata. Then
# starts the unpacked executable and ends it as a user would.
#   check_package.sh BUILD_FOLDER   (inside an X server with a window manager)
set -euo pipefail
build=$1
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

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

check "dependencies computed from the executable" \
    grep -q 'libqt6widgets6' <<<"$depends"
check "libjpeg among them" grep -q 'libjpeg62-turbo' <<<"$depends"
check "executable in /usr/bin" test -x "$root/bin/quadratic"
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
if window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Задача 4$' | head -n1) \
    && [[ -n $window ]]; then
    echo "ok: the unpacked program shows its window"
    passes=$((passes + 1))
    xdotool windowactivate --sync "$window" key alt+F4 || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    check "the program ends on Alt+F4" bash -c "! kill -0 $pid 2>/dev/null"
else
    echo "FAILED: the unpacked program shows no window"
    failures=$((failures + 1))
fi
kill "$pid" 2>/dev/null || true

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]

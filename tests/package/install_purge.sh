#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Installs the package into this machine with apt, starts the installed
# program from its menu entry's Exec line and ends it, then purges the
# package and checks that none of its files is left behind and that the
# desktop's caches are still valid.
#   install_purge.sh PACKAGE.deb   (as root, inside an X server with a window manager)
# Exits with 77 (skipped) unless it may install packages: as root, and only
# when the package is not installed already (it would replace a user's copy).
set -euo pipefail
deb=$(realpath "$1")
. "$(dirname "$0")/../ui/main_window.sh"
package=$(dpkg-deb -f "$deb" Package)

if [[ $(id -u) -ne 0 ]]; then
    echo "skipped: installing packages needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed'; then
    echo "skipped: $package is installed already"
    exit 77
fi

work=$(mktemp -d)
cleanup() {
    dpkg-query -W "$package" >/dev/null 2>&1 \
        && DEBIAN_FRONTEND=noninteractive apt-get purge -y "$package" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" \
    >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
dpkg -L "$package" >"$work/files"
check "installed" dpkg-query -W "$package"

# Started as the desktop starts it: the entry's Exec line, from the PATH.
entry=$(grep '^/usr/share/applications/.*\.desktop$' "$work/files")
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuUik]//g')
(cd / && exec $exec_line) &
pid=$!
window=$(find_main_window)
if [[ -n $window ]]; then
    echo "ok: '$exec_line' shows the window"
    check "the installed program ends on Alt+F4" ends_on_alt_f4 "$window" "$pid"
else
    echo "FAILED: '$exec_line' shows no window"
    failures=$((failures + 1))
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

DEBIAN_FRONTEND=noninteractive apt-get purge -y "$package" >"$work/purge.log" 2>&1 \
    || { cat "$work/purge.log"; exit 1; }
check "purged" bash -c "! dpkg-query -W -f='\${Status}' $package 2>/dev/null | grep -q installed"
left=0
while IFS= read -r path; do
    [[ $path != /. ]] && [[ -e $path || -L $path ]] || continue
    # Folders such as /usr/share stay: they belong to other packages too.
    if [[ -d $path && ! -L $path ]] && dpkg -S "$path" >/dev/null 2>&1; then
        continue
    fi
    echo "left behind: $path"
    left=$((left + 1))
done <"$work/files"
check "no file of the package left" test "$left" -eq 0
cache=/usr/share/icons/hicolor/icon-theme.cache
if [[ -f $cache ]] && command -v gtk-update-icon-cache >/dev/null; then
    check "icon cache valid" gtk-update-icon-cache --validate /usr/share/icons/hicolor
fi
check "icon cache names no icon of the package" \
    bash -c "! [[ -f $cache ]] || ! grep -q edu.quadratic.Quadratic $cache"
mime=/usr/share/applications/mimeinfo.cache
check "desktop database names no entry of the package" \
    bash -c "! [[ -f $mime ]] || ! grep -q edu.quadratic.Quadratic $mime"

[[ $failures -eq 0 ]]

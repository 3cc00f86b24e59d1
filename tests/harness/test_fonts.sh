#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The fonts the pixel and glyph tests are given under fonts.conf: says which
# file each family they ask for comes from, and fails if a file the
# configuration names is missing, if one it does not name is given, or if a
# family falls to a file of another package.
#   test_fonts.sh fonts.conf
set -euo pipefail
config=$1
export FONTCONFIG_FILE=$config
. "$(dirname "$0")/../checks.sh"

named=$(sed -n 's:.*<glob>\(/[^<*]*\)</glob>.*:\1:p' "$config" | LC_ALL=C sort)
given=$(fc-list --format '%{file}\n' | LC_ALL=C sort -u)
missing=$(LC_ALL=C comm -23 <(printf '%s\n' "$named") <(printf '%s\n' "$given"))
unnamed=$(LC_ALL=C comm -13 <(printf '%s\n' "$named") <(printf '%s\n' "$given"))
check "files named but not there (install-dependencies.sh test installs them)" "$missing" ""
check "files given that the configuration does not name" "$unnamed" ""

# The families the program and the picture generator ask for, and the
# generic ones a missing glyph falls back to.
while IFS='|' read -r pattern package; do
    file=$(fc-match --format '%{file}' "$pattern")
    owner=$(dpkg -S "$file" 2>/dev/null | cut -d: -f1 || true)
    echo "  $pattern -> $file ($owner)"
    check "the package of $pattern's file" "$owner" "$package"
done <<'FAMILIES'
MS Sans Serif|fonts-dejavu-core
Liberation Sans|fonts-liberation
Liberation Sans:bold|fonts-liberation
Liberation Serif|fonts-liberation
Liberation Serif:bold|fonts-liberation
DejaVu Sans|fonts-dejavu-core
Segoe UI|fonts-dejavu-core
sans-serif|fonts-dejavu-core
serif|fonts-dejavu-core
monospace|fonts-dejavu-core
FAMILIES

end_of_checks

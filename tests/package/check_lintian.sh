#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# lintian finds nothing to say about the package: no error, no warning, and
# no informational, pedantic or experimental tag either.
#   check_lintian.sh PACKAGE.deb
set -euo pipefail
tags=$(lintian --pedantic --info --display-experimental "$1" 2>&1 \
    | grep -v '^running with root privileges' || true)
if [[ -n $tags ]]; then
    echo "$tags"
    exit 1
fi
echo "ok: lintian --pedantic reports no tag for $(basename "$1")"

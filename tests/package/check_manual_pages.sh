#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The manual pages render without a single warning, as man shows them.
#   check_manual_pages.sh PAGE...
set -euo pipefail
failures=0
for page in "$@"; do
    messages=$({ groff -k -ww -z -Tutf8 -man "$page"; mandoc -T lint -W warning "$page"; } 2>&1 || true)
    if [[ -n $messages ]]; then
        echo "FAILED: $page"
        echo "$messages"
        failures=$((failures + 1))
    else
        echo "ok: $page"
    fi
done
[[ $failures -eq 0 ]]

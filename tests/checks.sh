# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The checks of the end-to-end scripts, sourced by them:
#   pass WHAT                    a check that held
#   check WHAT GOT EXPECTED      holds when GOT is EXPECTED to the letter
#   end_of_checks                prints the count; fails when any check did
failures=0 passes=0

pass() {
    echo "ok: $1"
    passes=$((passes + 1))
}

check() {
    local what=$1 got=$2 expected=$3
    if [[ $got == "$expected" ]]; then
        pass "$what"
    else
        echo "FAILED: $what: '$got', not '$expected'"
        failures=$((failures + 1))
    fi
}

end_of_checks() {
    echo "$passes passed, $failures failed"
    ((failures == 0))
}

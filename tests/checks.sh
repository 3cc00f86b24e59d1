# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# What the end-to-end scripts share, sourced by them:
#   pass WHAT                    a check that held
#   check WHAT GOT EXPECTED      holds when GOT is EXPECTED to the letter
#   end_of_checks                prints the count; fails when any check did
#   type_coefficients A B C [DELAY]
#                                types A, Tab, B, Tab, C and Enter with
#                                xdotool, DELAY ms between keys (default 60),
#                                as a person fills the fields from field a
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

type_coefficients() {
    local delay=${4:-60}
    xdotool type --delay "$delay" -- "$1"
    xdotool key Tab
    xdotool type --delay "$delay" -- "$2"
    xdotool key Tab
    xdotool type --delay "$delay" -- "$3"
    xdotool key Return
}

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The stages of a test command, each run whatever an earlier one gave, and
# one summary at the end. Sourced, not run:
#   run_stage NAME COMMAND...    runs COMMAND, its output shown and kept; the
#                                tests run and failed are read from CTest's
#                                closing lines ("…, F tests failed out of N")
#   add_stage_result NAME RUN FAILED SECONDS STATUS
#                                a stage checked some other way
#   print_stage_summary          the table, then the names of the tests that
#                                failed, so that a log's last lines say which;
#                                fails when any stage did

stage_names=() stage_runs=() stage_failures=() stage_seconds=() stage_statuses=() stage_failed_tests=()
stage_logs=$(mktemp -d "${TMPDIR:-/tmp}/quadratic-stages.XXXXXX")
trap 'rm -rf "$stage_logs"' EXIT

add_stage_result() {
    stage_names+=("$1")
    stage_runs+=("$2")
    stage_failures+=("$3")
    stage_seconds+=("$4")
    stage_statuses+=("$5")
    stage_failed_tests+=("${6:-}")
}

# The tests CTest lists under "The following tests FAILED:", a line each.
failed_test_lines() {
    sed -n '/^The following tests FAILED:/,/^[^[:space:]]/{/^[[:space:]]/p}' "$1"
}

# Sums a number out of every CTest closing line of a log: 1 the failures,
# 2 the tests run.
sum_ctest_totals() {
    sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' "$2" \
        | awk -v field="$1" '{ total += $field } END { print total + 0 }'
}

run_stage() {
    local name=$1
    shift
    local log=$stage_logs/${#stage_names[@]}.log start=$SECONDS status=0
    echo "== Stage: $name"
    "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
    add_stage_result "$name" "$(sum_ctest_totals 2 "$log")" "$(sum_ctest_totals 1 "$log")" \
        $((SECONDS - start)) "$status" "$(failed_test_lines "$log")"
    return 0
}

print_stage_summary() {
    local i result any_failed=false width=5
    for i in "${!stage_names[@]}"; do
        ((${#stage_names[i]} > width)) && width=${#stage_names[i]}
    done
    echo
    echo "== Summary"
    printf "%-${width}s  %9s  %6s  %8s  %s\n" stage "tests run" failed time result
    for i in "${!stage_names[@]}"; do
        result=passed
        if ((stage_statuses[i] != 0)); then
            any_failed=true
            result="FAILED (status ${stage_statuses[i]})"
            # A stage can fail before or beside its tests: its build, a setup.
            ((stage_failures[i] == 0)) && result="FAILED (status ${stage_statuses[i]}, before or beside its tests)"
        elif ((stage_failures[i] != 0)); then
            any_failed=true
            result=FAILED
        fi
        printf "%-${width}s  %9s  %6s  %5d:%02d  %s\n" "${stage_names[i]}" "${stage_runs[i]}" \
            "${stage_failures[i]}" $((stage_seconds[i] / 60)) $((stage_seconds[i] % 60)) "$result"
    done
    for i in "${!stage_names[@]}"; do
        [[ -n ${stage_failed_tests[i]} ]] || continue
        echo
        echo "Failed in $(printf %s "${stage_names[i]}"):"
        printf '%s\n' "${stage_failed_tests[i]}"
    done
    ! $any_failed
}

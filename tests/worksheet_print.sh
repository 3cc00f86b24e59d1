#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The worksheet printed by headless Chromium as a teacher would print it:
# a variant a page, the key after them, no task cut by a page's end, and
# the key's D and roots those of the lesson's steps.
#   worksheet_print.sh WORKSHEET_TOOL WORK_FOLDER
set -euo pipefail
tool=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

sandbox=()
if [[ $(id -u) -eq 0 ]]; then
    sandbox=(--no-sandbox)
fi
print() { # print HTML PDF
    timeout 120 chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$work/profile-$RANDOM" \
        --no-pdf-header-footer --print-to-pdf="$2" "file://$1" >"$work/chromium.log" 2>&1 || true
    [[ -s $2 ]] || { echo "Chromium printed nothing:"; cat "$work/chromium.log"; exit 1; }
}

status=0
fail() { echo "FAIL: $*"; status=1; }

# N variants, K tasks, graphs or not: the usual sheet, with graphs, and the
# most tasks a variant's page holds.
for sheet in "4 10" "4 10 --graphs" "3 12"; do
    read -r variants tasks graphs <<<"$sheet"
    name=sheet-$variants-$tasks${graphs#--}
    "$tool" "$work/$name.html" $variants $tasks 2027 $graphs >"$work/$name.expected"
    print "$work/$name.html" "$work/$name.pdf"
    pages=$(pdfinfo "$work/$name.pdf" | awk '/^Pages:/ { print $2 }')
    for ((p = 1; p <= pages; p++)); do
        pdftotext -f $p -l $p "$work/$name.pdf" - | tr -s ' \n' '  ' >"$work/$name.page$p"
    done
    # Pages 1 to N: variant p, whole; then the key alone.
    for ((p = 1; p <= variants; p++)); do
        grep -q "Вариант $p " "$work/$name.page$p" || fail "$name: page $p is not variant $p"
        for ((t = 1; t <= tasks; t++)); do
            equation=$(awk -v v=$p -v t=$t '$1 == v && $2 == t' "$work/$name.expected" | cut -d' ' -f3- | cut -d'|' -f1)
            grep -qF "$t) $equation" "$work/$name.page$p" || fail "$name: variant $p lacks «$t) $equation» on its page"
        done
    done
    key_pages=$((pages - variants))
    # Without graphs some thirty entries fill a page, with graphs six.
    per_page=30
    [[ -z $graphs ]] || per_page=6
    most=$(((variants * tasks + per_page - 1) / per_page + 1))
    ((key_pages >= 1 && key_pages <= most)) || fail "$name: $pages pages, $key_pages of them the key (1 to $most expected)"
    grep -q "Ответы" "$work/$name.page$((variants + 1))" || fail "$name: the key does not start on page $((variants + 1))"
    for ((p = variants + 1; p <= pages; p++)); do
        grep -q "Фамилия" "$work/$name.page$p" && fail "$name: a variant runs onto page $p"
    done
    # Each entry whole on one page, its D and roots the steps' own.
    while IFS= read -r line; do
        read -r v t rest <<<"$line"
        IFS='|' read -r -a parts <<<"$rest"
        found=
        for ((p = variants + 1; p <= pages; p++)); do
            text=$(<"$work/$name.page$p")
            entry="$t) ${parts[0]%% = 0} = 0: "
            [[ $text == *"$entry"* ]] || continue
            whole=1
            for part in "${parts[@]:1}"; do
                [[ $text == *"$part"* ]] || whole=
            done
            [[ -n $whole ]] && found=1
        done
        [[ -n $found ]] || fail "$name: variant $v task $t: the key lacks «${parts[*]}» on one page"
    done <"$work/$name.expected"
    echo "$name: $pages pages, $key_pages of them the key"
done
exit $status

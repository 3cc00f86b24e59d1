#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The graph's files saved where a user may point them: a FIFO with a reader,
# a device node, a symbolic link, a full disk, a read-only disk and a
# folder. What is not a regular file is written into, never replaced; a
# failure is a message naming the file and its reason, a non-zero status,
# and the old file left as it was. The window saves through the same code.
#   saving_files.sh path/to/quadratic
set -euo pipefail
program=$1
workdir=$(mktemp -d)
mounted=()
cleanup() {
    local m
    for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done
    rm -rf "$workdir"
}
trap cleanup EXIT
. "$(dirname "$0")/../checks.sh"
q() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$program" "$@"; }
status() { set +e; "$@" >/dev/null 2>&1; echo $?; set -e; }
failed() { [[ $(status "$@") != 0 ]] && echo failed || echo "status 0"; }
svg_of() { q --solve 1 -3 2 --svg "$1" >/dev/null; }

q --solve 1 -3 2 --svg "$workdir/expected.svg" --png "$workdir/expected.png" >/dev/null
expected_size=$(stat -c %s "$workdir/expected.svg")

# A FIFO with a reader: the reader gets the whole picture, the FIFO stays.
mkfifo "$workdir/pipe"
cat "$workdir/pipe" >"$workdir/from-pipe" &
reader=$!
check "--svg onto a FIFO: status 0" "$(status svg_of "$workdir/pipe")" 0
wait "$reader"
check "the reader got the whole SVG" "$(cmp -s "$workdir/from-pipe" "$workdir/expected.svg" && echo same)" same
check "the FIFO is still a FIFO" "$(stat -c %F "$workdir/pipe")" "fifo"
cat "$workdir/pipe" >"$workdir/png-from-pipe" &
reader=$!
q --solve 1 -3 2 --png "$workdir/pipe" >/dev/null
wait "$reader"
check "--png onto a FIFO: the whole PNG" "$(cmp -s "$workdir/png-from-pipe" "$workdir/expected.png" && echo same)" same

# A character device: /dev/null itself is never touched by a test, but the
# effect is the same on a node of the test's own (root only), or on
# /dev/null opened read-only afterwards to see that it is still a device.
check "--svg onto /dev/null: status 0" "$(status svg_of /dev/null)" 0
check "/dev/null is still a character device" "$(stat -c %F /dev/null)" "character special file"
if [[ $(id -u) -eq 0 ]] && mknod "$workdir/null" c 1 3 2>/dev/null && : >"$workdir/null" 2>/dev/null; then
    check "--svg onto a device node: status 0" "$(status svg_of "$workdir/null")" 0
    check "the node is still a device" "$(stat -c %F "$workdir/null")" "character special file"
else
    echo "skipped: a device node of the test's own (needs root and a folder that allows devices)"
fi

# A symbolic link: the file it names is replaced, the link stays; a link to
# nothing makes the file it names.
echo old >"$workdir/real.svg"
chmod 640 "$workdir/real.svg"
ln -s real.svg "$workdir/link.svg"
svg_of "$workdir/link.svg"
check "the link is still a link" "$(readlink "$workdir/link.svg")" "real.svg"
check "the file it names holds the SVG" "$(cmp -s "$workdir/real.svg" "$workdir/expected.svg" && echo same)" same
check "with its permissions kept" "$(stat -c %a "$workdir/real.svg")" 640
ln -s made.svg "$workdir/dangling.svg"
svg_of "$workdir/dangling.svg"
check "a link to nothing: the link stays" "$(readlink "$workdir/dangling.svg")" "made.svg"
check "and the file it names is made" "$(stat -c %s "$workdir/made.svg")" "$expected_size"

# A folder.
check "--svg onto a folder: a failure" "$(failed svg_of "$workdir")" failed
check "its message" "$(q --solve 1 -3 2 --svg "$workdir" 2>&1 >/dev/null)" \
    "quadratic: Не удалось сохранить график в файл «$workdir»: Это каталог."

# A full disk and a read-only one, on file systems of the test's own.
if [[ $(id -u) -eq 0 ]] && mkdir "$workdir/small" && mount -t tmpfs -o size=12k tmpfs "$workdir/small" 2>/dev/null; then
    mounted+=("$workdir/small")
    echo "an old picture" >"$workdir/small/old.svg"
    head -c 8000 /dev/zero >"$workdir/small/filler"
    check "a full disk: a failure" "$(failed svg_of "$workdir/small/old.svg")" failed
    check "its message names the file and the reason" "$(q --solve 1 -3 2 --svg "$workdir/small/old.svg" 2>&1 >/dev/null)" \
        "quadratic: Не удалось сохранить график в файл «$workdir/small/old.svg»: На устройстве не осталось свободного места."
    check "the old file is as it was" "$(cat "$workdir/small/old.svg")" "an old picture"
    check "and nothing else is left there" "$(ls -A "$workdir/small" | tr '\n' ' ')" "filler old.svg "
    check "--png onto a full disk: a failure" "$(failed q --solve 1 -3 2 --png "$workdir/small/new.png")" failed
    check "no PNG is left" "$(ls -A "$workdir/small" | tr '\n' ' ')" "filler old.svg "
    mount -o remount,ro "$workdir/small"
    check "a read-only disk: a failure" "$(failed svg_of "$workdir/small/old.svg")" failed
    check "its message" "$(q --solve 1 -3 2 --svg "$workdir/small/old.svg" 2>&1 >/dev/null)" \
        "quadratic: Не удалось сохранить график в файл «$workdir/small/old.svg»: Файловая система доступна только для чтения."
else
    echo "skipped: a full and a read-only disk (need root to mount a small tmpfs)"
fi

end_of_checks

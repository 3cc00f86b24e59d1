#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Wine for the tests, with its prefix in the build tree:
#   with-wine.sh --prefix FOLDER COMMAND...   warms the prefix, keeps its
#                                             wineserver running while
#                                             COMMAND runs, and ends it after
#   with-wine.sh --run PROGRAM.exe ARGS...    runs a Windows program in the
#                                             prefix given by WINEPREFIX
# A cold prefix takes Wine some 16 s to make, and with its services still
# starting, the first programs hold CTest's pipes open for minutes: hence
# the warming. Wine's menu builder is switched off, so that nothing is
# written into the host's home (every test has a home of its own besides:
# tests/harness/with-own-home.sh).
set -euo pipefail

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

case ${1:-} in
--run)
    shift
    : "${WINEPREFIX:?run inside with-wine.sh --prefix}"
    # A test program given to CTest as a target comes here: a home of its own.
    exec "$(dirname "$0")/with-own-home.sh" wine "$@"
    ;;
--prefix)
    prefix=$(realpath -m "$2")
    shift 2
    export WINEPREFIX=$prefix
    mkdir -p "$prefix"
    # Persistent before anything starts it, or it ends between two tests.
    # It holds none of the caller's pipes (a stage's tee would wait for it
    # for ever), and it is ended however this ends.
    wineserver --persistent </dev/null >/dev/null 2>&1
    trap 'wineserver --kill 2>/dev/null || true' EXIT
    if [[ ! -f $prefix/system.reg ]] && ! wineboot --init >/dev/null 2>&1; then
        echo "with-wine.sh: wineboot --init failed in $prefix" >&2
        exit 1
    fi
    if ! wine cmd /c exit >/dev/null 2>&1; then
        echo "with-wine.sh: Wine does not start in $prefix" >&2
        exit 1
    fi
    status=0
    "$@" || status=$?
    exit "$status"
    ;;
*)
    echo "usage: with-wine.sh --prefix FOLDER COMMAND... | --run PROGRAM ARGS..." >&2
    exit 2
    ;;
esac

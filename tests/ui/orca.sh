# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# For the test scripts that listen to the program through the Orca screen
# reader: Orca runs beside the program and what it speaks is read back from
# its debug log ("SPEECH OUTPUT" lines). Sourced, not run, at the top of the
# script (inside an X server with a window manager, and a session bus with
# the accessibility bus). Speech goes through speech-dispatcher to ALSA's
# null device: nothing is heard, everything is said.
#   start_orca; mark; ...; expect_speech "what" 'pattern'

# Orca now and then stops listening altogether for many seconds on a loaded
# machine (the program's key events then time out on the accessibility bus).
# The exercise is run again, with a new Orca, when Orca stayed silent, up to
# three times; a step where it said something else fails at once.
orca_attempts=3
if [[ -z ${ORCA_ATTEMPT:-} ]]; then
    for attempt in $(seq "$orca_attempts"); do
        status=0
        ORCA_ATTEMPT=$attempt "$0" "$@" || status=$?
        [[ $status -eq 3 ]] || exit "$status"
        echo "Orca fell silent; the whole exercise once more with a new Orca" >&2
    done
    exit 1
fi
# Ends this attempt as one Orca was silent for (status 3), or, the last,
# as failed.
orca_fell_silent() {
    ((ORCA_ATTEMPT < orca_attempts)) && exit 3
    exit 1
}
. "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../harness/waits.sh"
work=$(mktemp -d)
# Orca can hang with SIGTERM caught: it has two seconds to end.
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 20); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
}
cleanup() {
    [[ -n ${program_pid:-} ]] && stop "$program_pid"
    [[ -n ${orca_pid:-} ]] && stop "$orca_pid"
    pkill -f "speech-dispatcher.*$work" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private home: Orca's defaults, speech-dispatcher on a silent sound card.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
CONF
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
# The access keys are Cyrillic letters: xdotool presses them reliably only
# with a Russian layout (digits, the minus, Tab and Enter are where they were).
setxkbmap us,ru

log=$work/orca.log
spoken_from=0 speech_seen_at=0

# Starts Orca and returns once it has said its first words, entered its
# main loop and done with every event it was given; the speech after that
# is what the script marks and expects.
start_orca() {
    # Orca writes its debug file block by block; line by line lets it be
    # followed as it speaks.
    cat >"$work/run-orca-line-buffered.py" <<PY
import builtins, runpy, sys
_open = builtins.open
def _open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == "$log":
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _open_line_buffered
sys.argv = ["orca", "--replace", "--debug-file=$log"]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
    /usr/bin/python3 "$work/run-orca-line-buffered.py" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    for _ in $(seq 200); do
        grep -q 'SPEECH OUTPUT' "$log" 2>/dev/null && break
        sleep 0.1
    done
    if ! grep -q 'SPEECH OUTPUT' "$log" 2>/dev/null; then
        echo "Orca did not start speaking:" >&2
        tail -n 40 "$work/orca.out" >&2
        orca_fell_silent
    fi
    orca_listening() { grep -aq 'ORCA: Starting registry' "$log"; }
    wait_until 20 "Orca's start into its main loop" orca_listening || true
    orca_settled
}

# What Orca has said since the last mark, a line each.
spoken_since_mark() {
    tail -c +"$((spoken_from + 1))" "$log" 2>/dev/null | grep 'SPEECH OUTPUT' || true
}

# Waits until Orca has said something matching the pattern (grep -E) since
# the last mark. Orca writes to its debug log for every event and key it
# takes in: a log that stopped growing for the last 5 s of the wait is an
# Orca that stopped listening, which counts as falling silent.
expect_speech() {
    local what=$1 pattern=$2 size grown_at=0 step
    for step in $(seq 150); do
        if spoken_since_mark | grep -qE -- "$pattern"; then
            echo "ok: $what"
            speech_seen_at=$(wait_now)
            return 0
        fi
        if [[ $(stat -c %s "$log" 2>/dev/null) != "${size:-}" ]]; then
            size=$(stat -c %s "$log" 2>/dev/null)
            grown_at=$step
        fi
        sleep 0.1
    done
    echo "FAILED: $what: Orca did not say /$pattern/; it said:" >&2
    local said stalled=false
    said=$(spoken_since_mark)
    echo "$said" >&2
    echo "The end of Orca's debug log:" >&2
    tail -n 40 "$log" | sed 's/^/    /' >&2
    if ((step - grown_at >= 50)); then
        echo "Orca's debug log has not grown for $(((step - grown_at) / 10)) s" >&2
        stalled=true
    fi
    # ORCA_DEBUG_COPY=file keeps Orca's whole debug log of a failed run.
    if [[ -n ${ORCA_DEBUG_COPY:-} ]]; then cp "$log" "$ORCA_DEBUG_COPY"; fi
    if [[ $stalled == true || -z $said ]]; then orca_fell_silent; fi
    exit 1
}
mark() { spoken_from=$(stat -c %s "$log" 2>/dev/null || echo 0); }
# The events Orca has taken in and not yet done with: each it queued and did
# not take out again, each it began to process and did not end.
orca_pending() {
    awk '/EVENT MANAGER: Queueing / { n++ } /EVENT MANAGER: Dequeued / { n-- }
        /^vvvvv PROCESS / { n++ } /^\^\^\^\^\^ PROCESS / { n-- } END { print n + 0 }' "$log" 2>/dev/null
}
# Waits until Orca has done with every event it was given, and no more
# came in 100 ms (what the program sends a moment after is let in), before
# the next key: what it says then is the next key's. The speech last
# awaited is given 300 ms (or MS) from when it showed to be said: a key
# that cuts it shorter now and then hangs Orca 43 for good, with all its
# events done, and speech-dispatcher tells no end of speech that can be
# read. A silent Orca is left for the next expect_speech to find.
#   orca_settled [MS]
orca_settled() {
    local said_for=$((${1:-300} * 1000)) deadline size
    deadline=$(wait_deadline 10)
    while true; do
        size=$(stat -c %s "$log" 2>/dev/null || echo 0)
        if (($(orca_pending) == 0)); then
            sleep 0.1
            (($(stat -c %s "$log" 2>/dev/null || echo 0) == size)) && (($(orca_pending) == 0)) &&
                (($(wait_now) - speech_seen_at >= said_for)) && return 0
        fi
        if wait_past "$deadline"; then
            echo "note: waited 10 s: Orca never finished its events ($(orca_pending) pending)" >&2
            return 0
        fi
        sleep 0.05
    done
}

# Starts the program and waits until Orca has announced its main window,
# which the window manager has made active, down to the focused field a:
# what is typed next is heard as typed there.
start_program() {
    "$1" &
    program_pid=$!
    window=$(find_main_window)
    [[ -n $window ]] || { echo "no window 'Задача 4'" >&2; exit 1; }
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    expect_speech "the window is announced with its title" 'Задача 4'
    expect_speech "the focus in field a" "SPEECH OUTPUT: 'a = "
}

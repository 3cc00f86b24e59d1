#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The whole exercise by ear: the Orca screen reader runs beside the program
# and what it speaks is read back from its debug log ("SPEECH OUTPUT"
# lines) while the keyboard and the mouse are used as a blind student would.
#   orca_end_to_end.sh path/to/quadratic
# (inside an X server with a window manager, and a session bus with the
# accessibility bus). Speech goes through speech-dispatcher to ALSA's null
# device: nothing is heard, everything is said.
set -euo pipefail
program=$1

# Orca now and then stops listening altogether for many seconds on a loaded
# machine (the program's key events then time out on the accessibility bus).
# A step it stayed silent for is run again once, with a new Orca; a step
# where it said something else fails at once.
if [[ -z ${ORCA_ATTEMPT:-} ]]; then
    status=0
    ORCA_ATTEMPT=1 "$0" "$@" || status=$?
    [[ $status -eq 3 ]] || exit "$status"
    echo "Orca fell silent; the whole exercise once more with a new Orca" >&2
    ORCA_ATTEMPT=2 exec "$0" "$@"
fi
. "$(dirname "$0")/main_window.sh"
. "$(dirname "$0")/../harness/waits.sh"
probe() { /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$@"; }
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

# Orca writes its debug file block by block; line by line lets it be
# followed as it speaks.
log=$work/orca.log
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

spoken_from=0 speech_seen_at=0
# Waits until Orca has said something matching the pattern (grep -E) since
# the last mark.
expect_speech() {
    local what=$1 pattern=$2
    for _ in $(seq 150); do
        if tail -c +"$((spoken_from + 1))" "$log" 2>/dev/null | grep 'SPEECH OUTPUT' | grep -qE -- "$pattern"; then
            echo "ok: $what"
            speech_seen_at=$(wait_now)
            return 0
        fi
        sleep 0.1
    done
    echo "FAILED: $what: Orca did not say /$pattern/; it said:" >&2
    local said
    said=$(tail -c +"$((spoken_from + 1))" "$log" | grep 'SPEECH OUTPUT' || true)
    echo "$said" >&2
    echo "The end of Orca's debug log:" >&2
    tail -n 40 "$log" | sed 's/^/    /' >&2
    # ORCA_DEBUG_COPY=file keeps Orca's whole debug log of a failed run.
    if [[ -n ${ORCA_DEBUG_COPY:-} ]]; then cp "$log" "$ORCA_DEBUG_COPY"; fi
    if [[ -z $said && ${ORCA_ATTEMPT:-} == 1 ]]; then exit 3; fi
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
# A key pressed, and its speech awaited. How long the speech took is shown,
# and kept for the summary at the end; it fails the run only when
# ORCA_LATENCY_GOAL_MS is set (bench/speech_latency.sh sets it to 300): on a
# loaded machine a slow Orca is not the program's fault.
slowest_speech_ms=0 slowest_speech_key=
expect_key_spoken() {
    local key=$1 what=$2 pattern=$3 start elapsed
    mark
    start=$(date +%s%N)
    xdotool key "$key"
    expect_speech "$what" "$pattern"
    elapsed=$((($(date +%s%N) - start) / 1000000))
    echo "   spoken $elapsed ms after the key"
    if ((elapsed > slowest_speech_ms)); then slowest_speech_ms=$elapsed slowest_speech_key=$key; fi
    if [[ -n ${ORCA_LATENCY_GOAL_MS:-} ]] && ((elapsed > ORCA_LATENCY_GOAL_MS)); then
        echo "FAILED: $what: spoken $elapsed ms after the key, not within $ORCA_LATENCY_GOAL_MS ms" >&2
        exit 1
    fi
}

for _ in $(seq 200); do
    grep -q 'SPEECH OUTPUT' "$log" 2>/dev/null && break
    sleep 0.1
done
if ! grep -q 'SPEECH OUTPUT' "$log" 2>/dev/null; then
    echo "Orca did not start speaking:" >&2
    tail -n 40 "$work/orca.out" >&2
    [[ ${ORCA_ATTEMPT:-} == 1 ]] && exit 3
    exit 1
fi
orca_listening() { grep -aq 'ORCA: Starting registry' "$log"; }
wait_until 20 "Orca's start into its main loop" orca_listening || true
orca_settled
mark

"$program" &
program_pid=$!
window=$(find_main_window)
[[ -n $window ]] || { echo "no window 'Задача 4'" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
expect_speech "the window is announced with its title" 'Задача 4'
orca_settled
mark
xdotool key Insert+KP_Enter
expect_speech "Orca's read-title command" 'Задача 4'
orca_settled

mark
xdotool type --delay 50 '1'
xdotool key Tab
expect_speech "Tab to b names the field" 'b ='
xdotool type --delay 50 -- '-3'
mark
xdotool key Tab
expect_speech "Tab to c names the field" 'c ='
xdotool type --delay 50 '2'
mark
xdotool key Return
expect_speech "the discriminant after Enter" 'D = 1,0000'
expect_speech "the verdict" 'Существует 2 корня уравнения'
expect_speech "the roots" 'x1 = 1,0000.*x2 = 2,0000|x2 = 2,0000'
orca_settled
mark
xdotool key Return
expect_speech "the same computation again" 'D = 1,0000'

# «Решение и график» by F2, read line by line with the arrow keys: the
# formulas in words. Esc goes back to the main window.
orca_settled
mark
xdotool key F2
expect_speech "F2 opens «Решение и график»" 'Решение и график'
orca_settled
mark
xdotool key Down
expect_speech "the equation's line" 'x в квадрате минус 3x плюс 2 равно 0'
mark
xdotool key Down
expect_speech "the coefficients' line" 'a равно 1, b равно минус 3, c равно 2'
mark
xdotool key Down
expect_speech "the discriminant's line" 'D равно b в квадрате минус 4 a c, равно минус 3 в квадрате'
mark
xdotool key Down
expect_speech "the discriminant's sign's line" 'D больше 0, уравнение имеет два корня'
orca_settled
mark
xdotool key Down
expect_speech "the roots' line" 'x первое и второе равно минус b плюс-минус корень из D'
# The graph by Tab, named with its description, and its trace point.
orca_settled
mark
xdotool key Tab
expect_speech "Tab to the graph" 'График'
orca_settled
# The point's coordinates alone: no role word («уведомление») before them.
graph_from=$(stat -c %s "$log")
expect_key_spoken v "V: the vertex, nothing before it" "SPEECH OUTPUT: .вершина: x равно 1,5; y равно минус 0,25"
orca_settled
expect_key_spoken Right "Right: a step on, its coordinates" 'SPEECH OUTPUT: .x равно [0-9]+(,[0-9]+)?; y равно (минус )?[0-9]'
orca_settled
expect_key_spoken r "R: the next root" "SPEECH OUTPUT: .корень: x равно [12]; y равно 0"
orca_settled
expect_key_spoken space "Space: the point again" "SPEECH OUTPUT: .корень: x равно [12]; y равно 0"
orca_settled
expect_key_spoken u "U: its y alone" "SPEECH OUTPUT: .y равно 0\.?'"
orca_settled
# Every press spoken, one after another as a student walks the curve.
for step in 1 2 3 4 5 6; do
    expect_key_spoken Left "Left, press $step" 'SPEECH OUTPUT: .(край графика. )?x равно'
    orca_settled 150
done
expect_key_spoken bracketright "]: the trace faster" 'обход графика за 1,5 секунды'
orca_settled
expect_key_spoken bracketright "] again: the fastest already" 'самый быстрый обход: 1,5 секунды'
orca_settled
expect_key_spoken bracketleft "[: slower" 'обход графика за 3 секунды'
orca_settled
expect_key_spoken plus "+: where the view is now" 'SPEECH OUTPUT: .x от (минус )?[0-9]'
orca_settled
expect_key_spoken shift+Right "Shift+Right: the view panned" 'SPEECH OUTPUT: .x от (минус )?[0-9]'
orca_settled
expect_key_spoken 0 "0: the first view again" 'SPEECH OUTPUT: .x от (минус )?[0-9]'
orca_settled
if tail -c +"$((graph_from + 1))" "$log" | grep 'SPEECH OUTPUT' | grep -q 'уведомление'; then
    echo "FAILED: a role word before the trace point" >&2
    exit 1
fi
mark
xdotool key Escape
expect_speech "Esc back to the main window" 'Задача 4'
orca_settled

# The fields emptied by Clear, then Enter in field a: which coefficients
# are missing. (Enter on the focused Clear button would clear again.)
xdotool mousemove --window "$window" 284 182 click 1
wait_for_output 10 "field a emptied by Clear" "" probe text 'a = ' >/dev/null
xdotool mousemove --window "$window" 126 58 click 1
probe focused 'a = '
orca_settled
mark
xdotool key Return
expect_speech "the missing coefficients" 'Не заданы коэффициенты a, b и c'

# a = 0: the error box speaks its message.
xdotool type --delay 50 '0'
xdotool key Tab type '1'
xdotool key Tab type '1'
orca_settled
mark
xdotool key Return
expect_speech "the error box" 'Floating point division by zero'
orca_settled
mark
xdotool key Return
# Orca has taken in the main window's return before the next window comes:
# events of two windows in one burst can cost the second its announcement.
expect_speech "the main window again after OK" 'Задача 4'
orca_settled
# The steps followed that computation in the hidden window without a word:
# the error box was the only announcement.
if grep 'SPEECH OUTPUT' "$log" | grep -q 'x плюс 1 равно 0'; then
    echo "FAILED: the steps of a computation were spoken without being asked for" >&2
    exit 1
fi
echo "ok: the steps are not announced after Compute"

# The statement dialog, opened as a blind student would, with its access key
# Alt+У. (Orca does not announce a window that a mouse click brought up.)
mark
xdotool key alt+Cyrillic_u
expect_speech "the statement on opening the dialog" 'Даны вещественные числа a, b, c'
orca_settled
xdotool key Return
probe gone 'Условие задачи'

echo "Orca heard the whole exercise:"
grep -o "SPEECH OUTPUT: .*" "$log" | sed 's/^/    /'
echo "The slowest key in the graph: $slowest_speech_key, spoken after $slowest_speech_ms ms"

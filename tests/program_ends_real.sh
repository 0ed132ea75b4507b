#!/usr/bin/env bash
# The window program as a user starts it, on a private Xvfb display, with the simulated
# instrument and a HEX file on its command line: Yes is answered in the confirmation, SIGTERM
# comes during the transfer, and the program must end by itself once the update has ended, with
# exit code 0 and its result window closed with the rest: no process is left without a window.
#
#   program_ends_real.sh PROGRAM HEX_FILE
#
# Exits 77 (skipped, with the reason) where Xvfb or xdotool is missing.
set -euo pipefail
program=$1
hex=$2

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/deps.sh installs it)"
done

scratch=$(mktemp -d /tmp/mq418-program-end.XXXXXX)
xvfb=""
program_pid=""
cleanup() {
    local status=$?
    [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT

# Xvfb picks a free display itself (other tests may run at the same time) and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$scratch/display" 2>/dev/null)
xdpyinfo >/dev/null 2>&1 || skip "Xvfb did not start"

# Waits up to $2 s for a window titled exactly $1 and prints its id.
window_named() {
    local window=""
    for _ in $(seq $(($2 * 10))); do
        window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}
written_reports() { grep -c '^W ' "$scratch/trace" 2>/dev/null || true; }

mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=xcb "$program" --simulate --trace "$scratch/trace" "$hex" 2>"$scratch/stderr" &
program_pid=$!

# No has the focus (the safe answer): a click in the dialog's empty corner gives the dialog the
# keyboard (there is no window manager to do so), and Alt+Y presses Yes.
confirm=$(window_named "Confirm input-output interface Update" 60) ||
    { cat "$scratch/stderr" >&2; fail "no confirmation came up"; }
sleep 1
xdotool mousemove --window "$confirm" 3 3 click 1
sleep 0.5
xdotool key alt+y

# The transfer is under way once the erase reports go out; the request comes then.
for _ in $(seq 600); do
    [ "$(written_reports)" -ge 20 ] && break
    sleep 0.1
done
[ "$(written_reports)" -ge 20 ] || fail "the update did not start (Yes not pressed?)"
kill -TERM "$program_pid"

# A guard against a program that never ends, not a measure of time: the update and the
# interface's restart take a few seconds.
for _ in $(seq 1200); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    shown=$(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' ',' || true)
    fail "still running 120 s after SIGTERM, with these windows on screen: $shown"
fi
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || { cat "$scratch/stderr" >&2; fail "exit code $status, not 0"; }
grep -q "asked to end during an update" "$scratch/stderr" ||
    fail "the request did not come during the update: $(cat "$scratch/stderr")"
# The update went on to its end: the start command after the blocks, and the version read after
# the interface's restart.
awk '/^W 0008/ { started = 1 } started && /^R / { found = 1 } END { exit !found }' "$scratch/trace" ||
    fail "Step 1 did not reach its end before the program ended"
echo "the program ended by itself after the update (exit code 0)"

#!/usr/bin/env bash
# A whole Step 1 against the simulated instrument, once by the Linux program and once by the
# Windows program under wine, both on one private Xvfb display and both given the same HEX file
# on the command line: their --trace files must be the same bytes up to the end of Step 1 (no
# CR LF, the same reports in the same order, the same notes).
#   tests/windows/step1-trace.sh LINUX_PROGRAM WINDOWS_PROGRAM [HEX_FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
linux=$1
windows=$2
hex=${3:-$root/tests/data/records43.hex}
work=$(mktemp -d)
. "$root/scripts/xvfb-window.sh"
start_display
# A program left behind by a failed step may sit in its confirmation, where an end request waits
# for the user's answer: it is killed outright.
trap '{ [ -n "$stop" ] && kill -KILL $stop && wait $stop; kill $xvfb; wait $xvfb; rm -rf "$work"; } 2>/dev/null || true' EXIT

# Waits up to $2 s for a window titled exactly $1 and prints its id.
window_named() {
    local window="" tries=$(($2 * 10))
    for _ in $(seq "$tries"); do
        window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    echo "no window \"$1\" within $2 s" >&2
    return 1
}

# Starts the program with the file, answers Yes in the confirmation (No has the focus, so Alt+Y
# answers; a click in the dialog's empty corner, clear of its lines of facts, gives it the
# keyboard, which wine's windows do not take from xdotool's focus request without a window
# manager), waits for the transfer and the interface's restart to be over (the trace
# still for longer than the 4 s restart wait), then ends the program.
run_step1() {
    local trace=$1
    shift
    "$@" --simulate --trace "$trace" "$hex" >"$work/out.txt" 2>&1 &
    stop=$!
    local confirm
    confirm=$(window_named "Confirm input-output interface Update" 60) || { cat "$work/out.txt" >&2; return 1; }
    sleep 1
    xdotool mousemove --window "$confirm" 3 3 click 1
    sleep 0.5
    xdotool key alt+y
    window_named "Updating Firmware" 30 >/dev/null
    local size=-1 still=0
    while [ "$still" -lt 8 ]; do
        sleep 1
        local now
        now=$(stat -c %s "$trace" 2>/dev/null || echo 0)
        if [ "$now" = "$size" ]; then still=$((still + 1)); else still=0; size=$now; fi
    done
    kill "$stop"
    wait "$stop" 2>/dev/null || true
    stop=""
}

run_step1 "$work/linux.trace" "$linux"
WINEDEBUG=-all run_step1 "$work/windows.trace" wine "$windows"
# Step 1 ends with the version read after the interface restarts (the answer to the first
# report after the start command, W 0008). What follows are connection refreshes, as many as
# the HID list's polling happened to notice the restart: timing, not Step 1, so both traces are
# compared up to there.
for system in linux windows; do
    awk '{ print } /^W 0008/ { started = 1 } started && /^R / { exit }' "$work/$system.trace" \
        >"$work/$system.step1"
    mv "$work/$system.step1" "$work/$system.trace"
done
lines=$(wc -l <"$work/linux.trace")
writes=$(grep -c '^W ' "$work/linux.trace" || true)
if [ "$writes" -lt 10 ]; then
    echo "FAIL: the Linux trace holds only $writes written reports: Step 1 did not run" >&2
    head -20 "$work/linux.trace" >&2
    exit 1
fi
if ! grep -q '^W 0008' "$work/linux.trace"; then
    echo "FAIL: the Linux trace never reaches the start command: Step 1 did not end" >&2
    exit 1
fi
if ! cmp -s "$work/linux.trace" "$work/windows.trace"; then
    echo "FAIL: the Windows trace differs from the Linux trace" >&2
    diff "$work/linux.trace" "$work/windows.trace" | head -20 >&2
    exit 1
fi
echo "PASS: Step 1 traces equal byte for byte ($lines lines, $writes reports written)"

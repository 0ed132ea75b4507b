#!/usr/bin/env bash
# Starts the real updater (no --simulate) under a private Xvfb display with the emulated MQ-418
# as its USB device (tests/hidraw: the simulated instrument on a umockdev hidraw node, the
# program under libumockdev-preload), and saves the main window showing the analyser connected
# as docs/screenshots/connected.png (or the path given as the first argument).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots/connected.png}
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target mq418-updater mq418-device-harness >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
harness=""
# The harness (and with it the updater) ends before the display does.
trap '{ [ -n "$harness" ] && kill $harness && wait $harness; kill $xvfb; } 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$root/build/tests/hidraw/mq418-device-harness" \
    --version "IO 2.14" --serial "MQ418-000123" -- "$root/build/mq418-updater" &
harness=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^MQ-418 Updater$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "saved $out"

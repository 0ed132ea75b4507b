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

. "$root/scripts/xvfb-window.sh"
start_display
QT_QPA_PLATFORM=xcb "$root/build/tests/hidraw/mq418-device-harness" \
    --version "IO 2.14" --serial "MQ418-000123" -- "$root/build/mq418-updater" &
stop=$!
save_main_window "$out"

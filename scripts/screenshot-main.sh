#!/usr/bin/env bash
# Starts the updater with --simulate under a private Xvfb display and saves the main window
# as docs/screenshots/main-window.png (or the path given as the first argument).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots/main-window.png}
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target mq418-updater >/dev/null

. "$root/scripts/xvfb-window.sh"
start_display
QT_QPA_PLATFORM=xcb "$root/build/mq418-updater" --simulate &
stop=$!
save_main_window "$out"

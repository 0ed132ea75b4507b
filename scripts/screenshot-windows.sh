#!/usr/bin/env bash
# Starts the Windows program of the portable folder with --simulate under wine on a private
# Xvfb display and saves its main window as docs/screenshots/windows.png (or the path given).
# Run scripts/windows.sh first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots/windows.png}
build=${MQ_WINDOWS_BUILD:-$root/build-windows}
program=$(ls "$build"/package/mq418-updater-*-win64/mq418-updater.exe | head -n 1)

# The build's wine prefix, its server ended first: wine binds its desktop to the display its
# server first ran on.
export WINEPREFIX=${MQ_WINE_PREFIX:-$build/wine-prefix} WINEDEBUG=-all
wineserver -k 2>/dev/null || true
. "$root/scripts/xvfb-window.sh"
start_display
wine "$program" --simulate &
stop=$!
save_main_window "$out"

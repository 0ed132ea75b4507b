#!/usr/bin/env bash
# Builds the .deb, runs it as the installed-run test does (unpacked into a scratch root, the
# program started as a non-root user under Xvfb with --simulate --service) and saves the screen
# as docs/screenshots/installed.png (or the path given as the first argument).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots/installed.png}
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" >/dev/null
(cd "$root/build" && cpack -G DEB -B "$root/build/deb" >/dev/null)
mkdir -p "$(dirname "$out")"
"$root/tests/package/installed_run.sh" "$root"/build/deb/mq418-updater_*.deb \
    "$root/build/tests/hidraw/mq418-device-harness" "$out"

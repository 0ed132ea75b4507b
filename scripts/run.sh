#!/usr/bin/env bash
# Builds the updater and starts it, passing every argument through (e.g. --simulate).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target mq418-updater
exec "$root/build/mq418-updater" "$@"

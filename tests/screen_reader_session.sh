#!/usr/bin/env bash
# Runs a test program where a screen reader could read it: on a private Xvfb display through
# Qt's xcb platform, with its accessibility bridge on, inside a D-Bus session of its own whose
# accessibility bus the test's AT-SPI reader (screen_reader.py) asks.
#
#   screen_reader_session.sh PROGRAM [ARGUMENTS...]
#
# Fails, naming what is missing, where a part of that cannot be set up: the test must not pass
# without having read anything.
set -euo pipefail
program=$1
shift

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in Xvfb xdpyinfo dbus-run-session; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
    fail "python3-pyatspi is missing (scripts/deps.sh installs it)"

scratch=$(mktemp -d /tmp/mq418-screen-reader.XXXXXX)
xvfb=""
cleanup() {
    local status=$?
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
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- "$program" "$@"

#!/usr/bin/env bash
# The .deb as a user meets it: unpacked into a scratch root (dpkg -x), the installed program
# started as a non-root user with a fresh home under a private Xvfb display. It must find its
# data in share/mq418-updater, keep a language chosen with --language in ~/.config across a
# restart, report a setting it cannot write, and talk to the emulated analyser (umockdev).
#
#   installed_run.sh DEB HARNESS [SCREENSHOT]
#
# Exits 77 (skipped, with the reason) only where it truly cannot run.
set -euo pipefail
deb=$1
harness=$2
screenshot=${3:-}

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/deps.sh installs it)"
done
[ -f "$deb" ] || fail "no package at $deb"

scratch=$(mktemp -d /tmp/mq418-installed.XXXXXX)
chmod 755 "$scratch"
xvfb=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# The user: as root, nobody with a home of its own; otherwise the caller, who is no root.
home="$scratch/home"
mkdir -p "$home"
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || skip "setpriv is missing: cannot switch to a non-root user"
    user=nobody
    group=$(id -gn nobody)
    chown "$user:$group" "$home"
    as_user=(setpriv --reuid="$user" --regid="$group" --clear-groups --)
else
    as_user=()
fi

dpkg -x "$deb" "$scratch/root"
program="$scratch/root/usr/bin/mq418-updater"
[ -x "$program" ] || fail "the package holds no usr/bin/mq418-updater"
for data in images/ok.bmp images/bad.bmp Languages/English.lng Languages/Deutsch.lng \
        Languages/mq418-updater_de.qm; do
    [ -f "$scratch/root/usr/share/mq418-updater/$data" ] || fail "no share/mq418-updater/$data"
done

# A language only the user has: extra language files come from the user's data folder.
mkdir -p "$home/.local/share/mq418-updater/Languages"
printf 'Catala\n' >"$home/.local/share/mq418-updater/Languages/Catala.lng"
[ "$(id -u)" -eq 0 ] && chown -R "$user:$group" "$home"

# Xvfb picks a free display itself (others may run at the same time) and writes its number;
# -noreset keeps it from restarting between clients (xdpyinfo, then the program).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
display=:$(head -n 1 "$scratch/display" 2>/dev/null)
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || skip "Xvfb did not start"

run_env=(env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$display" QT_QPA_PLATFORM=xcb
         XDG_RUNTIME_DIR="$scratch/runtime")
mkdir -p "$scratch/runtime"
chmod 700 "$scratch/runtime"
[ "$(id -u)" -eq 0 ] && chown "$user:$group" "$scratch/runtime"

# Starts the installed program with the arguments after the first, waits for its main window
# and then for the first argument (a shell condition: the start-up work is done), optionally
# saves the screen, and ends it. Its standard error goes to $scratch/stderr.
run_window() {
    local done_when=$1
    shift
    "${as_user[@]}" "${run_env[@]}" "$program" "$@" 2>"$scratch/stderr" &
    program_pid=$!
    local window=""
    for _ in $(seq 150); do
        window=$(DISPLAY=$display xdotool search --name '^MQ-418 Updater$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || { head -n 3 "$scratch/stderr" >&2; fail "no main window for: $*"; }
    for _ in $(seq 150); do
        eval "$done_when" && break
        sleep 0.1
    done
    if [ -n "${SAVE_SCREEN:-}" ]; then
        sleep 1
        DISPLAY=$display import -window root "$SAVE_SCREEN"
        echo "saved $SAVE_SCREEN"
    fi
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# --help and --version answer without a display.
"${as_user[@]}" env -i HOME="$home" QT_QPA_PLATFORM=xcb "$program" --help | grep -q -- '--simulate' ||
    fail "--help does not list --simulate"
"${as_user[@]}" env -i HOME="$home" QT_QPA_PLATFORM=xcb "$program" --version | grep -qx 'MQ-418 Updater [0-9.]*' ||
    fail "--version does not answer"

setting="$home/.config/mq418-updater/config.txt"
run_window '[ -s "$setting" ]' --simulate --language Catala
[ "$(cat "$setting" 2>/dev/null)" = "Catala" ] || fail "the choice was not written to $setting"
if grep -q '^mq418-updater:' "$scratch/stderr"; then
    cat "$scratch/stderr" >&2
    fail "the first start complained"
fi
echo "chosen: Catala, kept in ~/.config/mq418-updater/config.txt"

SAVE_SCREEN=$screenshot run_window true --simulate --service
[ "$(cat "$setting")" = "Catala" ] || fail "the restart lost the choice"
echo "restarted: the choice is kept"

# A setting that cannot be written is reported, not lost in silence.
chmod 444 "$setting"
rm -f "$scratch/stderr"
run_window 'grep -q "cannot be kept" "$scratch/stderr"' --simulate --language English
chmod 644 "$setting"
grep -q "The language cannot be kept for the next start" "$scratch/stderr" ||
    { cat "$scratch/stderr" >&2; fail "an unwritable setting was not reported"; }
[ "$(cat "$setting")" = "Catala" ] || fail "the unwritable setting changed"
echo "unwritable setting: reported"

# The installed program against the emulated analyser on a hidraw node: the harness serves it
# and ends the program once the connection panel's refresh (17 reports) has reached it.
if [ ! -x "$harness" ]; then
    skip "no device harness at $harness (umockdev missing when the build was configured)"
fi
wrapper="$scratch/as-user.sh"
cat >"$wrapper" <<WRAP
#!/bin/sh
# The testbed is the harness's (root's): the user must reach its sysfs tree, and its node as
# the udev rule's uaccess tag would let the seat's user open it.
chmod -R a+rwX "\$UMOCKDEV_DIR" 2>/dev/null || true
for node in "\$UMOCKDEV_DIR"/dev/hidraw*; do chmod a+rw "\$(readlink "\$node")" 2>/dev/null || true; done
exec ${as_user[*]} env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$scratch/runtime" UMOCKDEV_DIR="\$UMOCKDEV_DIR" LD_PRELOAD="\$LD_PRELOAD" \
    "$program"
WRAP
chmod 755 "$wrapper"
set +e
"$harness" --until-reports 17 -- "$wrapper"
status=$?
set -e
[ $status -eq 77 ] && fail "umockdev cannot emulate the analyser here"
[ $status -eq 0 ] || fail "the installed program did not talk to the emulated analyser ($status)"
echo "emulated analyser: connection panel refreshed"

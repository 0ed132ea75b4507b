#!/usr/bin/env bash
# The .deb installed as `apt install --no-install-recommends` installs it, into a scratch Debian
# root (debootstrap's minbase of this machine's release, made once and kept as a tarball), and
# its window program started there on the offscreen platform and on xcb (an Xvfb of this machine,
# reached through its abstract socket, which a chroot shares). The package's own dependencies
# must bring everything the program loads: it must read the simulated analyser into its panel.
#
#   no_recommends_run.sh DEB WORK
#
# MQ_SCRATCH_ROOT_CACHE (default /var/cache/mq418-updater-tests) keeps the base root's tarball.
# Exits 77 (skipped, with the reason) where it truly cannot run: not root, no network.
set -euo pipefail
deb=$1
work=$2
mkdir -p "$work"
cache=${MQ_SCRATCH_ROOT_CACHE:-/var/cache/mq418-updater-tests}

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "not root: debootstrap, chroot and mounting /proc need root"
for tool in debootstrap Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/deps.sh installs it)"
done
[ -f "$deb" ] || fail "no package at $deb"

. /etc/os-release
suite=${VERSION_CODENAME:?no release name in /etc/os-release}
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}

root=$work/root
xvfb=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    mountpoint -q "$root/proc" && umount "$root/proc"
    rm -rf "$root"
}
trap cleanup EXIT

# The base root, once per machine and release: a minimal Debian with apt and nothing else.
tarball=$cache/$suite-minbase.tar
if [ ! -f "$tarball" ]; then
    mkdir -p "$cache"
    rm -rf "$work/base"
    debootstrap --variant=minbase "$suite" "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        skip "debootstrap could not make a $suite root from $mirror (see $work/debootstrap.log)"
    tar -C "$work/base" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf "$work/base"
fi

rm -rf "$root"
mkdir -p "$root"
tar -C "$root" -xf "$tarball"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/mq418-updater.deb"
mkdir -m 700 "$root/run/mq418-test"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq >"$work/apt.log" 2>&1 || skip "apt-get update failed in the scratch root (no network?)"
in_root apt-get install -y -qq --no-install-recommends /tmp/mq418-updater.deb >>"$work/apt.log" 2>&1 ||
    fail "apt could not install the package without its recommendations: $(tail -n 5 "$work/apt.log")"
in_root dpkg-query -W -f='${Status}\n' mq418-updater | grep -q "ok installed" || fail "not installed"

# Xvfb picks a free display itself and writes its number; the chroot reaches it through the
# abstract socket (@/tmp/.X11-unix/Xn), which is not a file and needs no bind mount.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n 1 "$work/display" 2>/dev/null)
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || skip "Xvfb did not start"

# The program on one platform until its trace shows the simulated analyser read into the panel
# (the version report answered), then ended. Its standard error is kept for the failure.
run_on() {
    local platform=$1 trace=/tmp/trace-$1.txt
    rm -f "$root$trace"
    chroot "$root" env -i HOME=/root PATH=/usr/bin:/bin QT_QPA_PLATFORM="$platform" \
        DISPLAY="$display" XDG_RUNTIME_DIR=/run/mq418-test /usr/bin/mq418-updater --simulate --trace "$trace" \
        >"$work/$platform.log" 2>&1 &
    program=$!
    local answered=no
    for _ in $(seq 200); do
        kill -0 "$program" 2>/dev/null || break
        grep -q '^R ' "$root$trace" 2>/dev/null && { answered=yes; break; }
        sleep 0.1
    done
    if [ "$platform" = xcb ] && [ $answered = yes ]; then
        DISPLAY=$display timeout 10 xdotool search --sync --limit 1 --name '^MQ-418 Updater$' >/dev/null ||
            fail "on xcb the main window did not appear"
    fi
    kill "$program" 2>/dev/null && wait "$program" 2>/dev/null || true
    program=""
    [ $answered = yes ] ||
        fail "on $platform the program did not read the simulated analyser: $(tail -n 5 "$work/$platform.log")"
    echo "$platform: started and read the simulated analyser"
}
run_on offscreen
run_on xcb

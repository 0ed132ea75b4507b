#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the .deb with its validators and the
# screenshots need, skipping the package manager entirely when all of them are present already.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libhidapi-dev libudev-dev
          libbenchmark-dev umockdev libumockdev-dev xvfb xauth xdotool imagemagick srecord
          librsvg2-bin help2man dpkg-dev file lintian desktop-file-utils appstream x11-utils
          libcli11-dev nlohmann-json3-dev zlib1g-dev time python3 debootstrap
          qt6-l10n-tools qt6-translations-l10n ccache dbus-daemon at-spi2-core python3-pyatspi)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

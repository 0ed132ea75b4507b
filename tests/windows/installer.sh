#!/usr/bin/env bash
# The NSIS installer in a fresh wine prefix, silently, once per user and once for all users:
# every file of the portable folder lands in the chosen folder unchanged, the Start-menu entry
# and the Apps & features entry are made, and the uninstaller takes all of them away again.
#   tests/windows/installer.sh SETUP_EXE PORTABLE_FOLDER
set -euo pipefail
setup=$1
portable=$2
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wine cmd /c exit >/dev/null 2>&1 || true
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\MQ-418 Updater'
fail() { echo "FAIL ($mode): $*" >&2; exit 1; }

# mode, the installer's switch, the folder, the registry root, the Start menu's folder
cases=(
    "per user|/CurrentUser|C:\\mq418-user|HKCU|$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    "all users|/AllUsers|C:\\mq418-all|HKLM|$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r mode switch folder root menu <<<"$entry"
    unix=$WINEPREFIX/drive_c/${folder#C:\\}
    wine "$setup" /S "$switch" "/D=$folder" >/dev/null 2>&1
    diff -r "$portable" "$unix" --exclude=uninstall.exe >/dev/null || fail "the installed folder differs from the portable one"
    [ -f "$unix/uninstall.exe" ] || fail "no uninstaller"
    [ -f "$menu/MQ-418 Updater.lnk" ] || fail "no Start-menu entry in $menu"
    wine reg query "$root\\$key" /v InstallLocation 2>/dev/null | grep -qF "$folder" \
        || fail "no Apps & features entry under $root"
    # Silently, as Apps & features would: the entry's own command. The uninstaller copies
    # itself away and returns at once; the folder goes when it is done.
    quiet=$(wine reg query "$root\\$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
            sed -n 's/.*REG_SZ *//p')
    [[ "$quiet" == *"$switch /S" ]] || fail "the uninstall command is \"$quiet\""
    program=${quiet#\"}
    program=${program%%\"*}
    # shellcheck disable=SC2086  # the switches are words
    wine "$program" ${quiet##*\" } >/dev/null 2>&1
    for _ in $(seq 60); do [ -e "$unix" ] || break; sleep 0.5; done
    [ ! -e "$unix" ] || fail "the uninstaller left $(find "$unix" | head -3)"
    [ ! -e "$menu/MQ-418 Updater.lnk" ] || fail "the Start-menu entry is still there"
    ! wine reg query "$root\\$key" >/dev/null 2>&1 || fail "the Apps & features entry is still there"
    echo "PASS: installer $mode"
done

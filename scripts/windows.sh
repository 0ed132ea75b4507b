#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 and tests it under wine. Qt and hidapi for Windows
# are cross-built once from Debian's sources into a cache outside the source tree and reused.
#   scripts/windows.sh [deps|cache|build|test|package|all]   (default: all)
# MQ_WINDOWS_CACHE (default /var/cache/mq418-windows) holds the cross-built Qt and hidapi;
# MQ_WINDOWS_BUILD (default build-windows in the source tree) the project's Windows build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${MQ_WINDOWS_CACHE:-/var/cache/mq418-windows}
build=${MQ_WINDOWS_BUILD:-$root/build-windows}
toolchain=$root/cmake/mingw-w64.cmake
jobs=$(nproc)
# Objects compiled in another clone of the project are reused.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

# The Windows packages, and a deb-src entry beside the machine's Debian entry so that
# apt-get source can fetch Debian's qtbase and hidapi.
windows_deps() {
    "$root/scripts/deps.sh"
    local packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 nsis zip
                    libz-mingw-w64-dev dpkg-dev qt6-base-dev-tools xvfb xauth imagemagick
                    fonts-dejavu-core ccache locales) missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "installing: ${missing[*]}"
        $SUDO apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
    fi
    # Wine takes its user locale and its file names' encoding from the Unix locale, which must
    # therefore exist: the tests run in British English (use_wine_prefix).
    if ! locale -a 2>/dev/null | grep -qix 'en_GB.utf8'; then
        $SUDO localedef -i en_GB -f UTF-8 en_GB.UTF-8
    fi
}

add_source_entry() {
    grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && return 0
    grep -qs '^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null && return 0
    local debian=/etc/apt/sources.list.d/debian.sources
    [ -f "$debian" ] || { echo "no $debian to mirror as a deb-src entry" >&2; return 1; }
    sed 's/^Types: deb$/Types: deb-src/' "$debian" | $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    $SUDO apt-get update -qq
}

# Debian's source of a package at the version installed for the build machine (the host tools
# must match the Windows Qt exactly), unpacked with Debian's patches into $cache/src.
fetch_source() {
    local source=$1 binary=$2 version
    version=$(dpkg-query -W -f='${Version}' "$binary")
    mkdir -p "$cache/src"
    local stamp="$cache/src/$source-$version.unpacked"
    if [ ! -f "$stamp" ]; then
        add_source_entry
        (cd "$cache/src" && apt-get source -qq "$source=$version" >/dev/null)
        touch "$stamp"
    fi
    echo "$cache/src/$(cd "$cache/src" && ls -d "$source"-*/ | head -1)"
}

build_hidapi() {
    [ -f "$cache/hidapi/.complete" ] && return 0
    local src
    src=$(fetch_source hidapi libhidapi-dev)
    rm -rf "$cache/hidapi" "$cache/build-hidapi"
    cmake -S "$src" -B "$cache/build-hidapi" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$cache/hidapi" >/dev/null
    nice -n 19 cmake --build "$cache/build-hidapi" -j "$jobs"
    cmake --install "$cache/build-hidapi" >/dev/null
    rm -rf "$cache/build-hidapi"
    touch "$cache/hidapi/.complete"
}

# Core, Gui, Widgets and Test with the windows, offscreen and minimal platform plugins; the moc,
# rcc and uic of Debian's qt6-base-dev-tools serve as host tools. The +dfsg source has no wintab
# (tablet events) and no bundled ANGLE (dynamic GL). Nothing the program does not load is built:
# no Direct2D platform, no JPEG, GIF or ICO reader (its pictures are BMP). Without Direct2D, Qt
# 6.4 leaves out the DirectWrite font database yet the windows platform still asks for it (an
# undefined reference when qwindows.dll links), so DirectWrite 3 goes too: the platform's
# default font database is GDI's in any case.
build_qt() {
    [ -f "$cache/qt/.complete" ] && return 0
    local src
    src=$(fetch_source qt6-base qt6-base-dev-tools)
    # A build stopped half way (a CI run cut short) resumes where it stopped: configuring an
    # existing build folder again keeps its objects.
    rm -rf "$cache/qt"
    cmake -S "$src" -B "$cache/build-qt" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$cache/qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_sql=OFF \
        -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_direct2d=OFF -DFEATURE_direct2d1_1=OFF \
        -DFEATURE_directwrite3=OFF -DFEATURE_jpeg=OFF \
        -DFEATURE_gif=OFF -DFEATURE_ico=OFF >"$cache/qt-configure.log" 2>&1 \
        || { tail -40 "$cache/qt-configure.log" >&2; return 1; }
    nice -n 19 cmake --build "$cache/build-qt" -j "$jobs"
    cmake --install "$cache/build-qt" >/dev/null
    rm -rf "$cache/build-qt"
    touch "$cache/qt/.complete"
}

windows_cache() {
    mkdir -p "$cache"
    build_hidapi
    build_qt
}

# The header-only libraries of the command line (CLI11, nlohmann-json) are the same for Windows,
# but their packages put them in /usr/include, which must stay off the cross-compiler's path (its
# C headers are glibc's): a prefix of their own holds a copy of the headers and CMake files.
stage_header_libraries() {
    local staged=$build/header-only
    rm -rf "$staged"
    mkdir -p "$staged/include" "$staged/share/cmake"
    cp -r /usr/include/CLI /usr/include/nlohmann "$staged/include/"
    cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$staged/share/cmake/"
}

# The project for Windows: the window program, the command line mq418.exe (static, with
# hidapi's Windows backend and zlib compiled in: one file) and the test programs.
windows_build() {
    stage_header_libraries
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$cache/qt;$cache/hidapi;$build/header-only" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DMQ_BENCHMARKS=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a >/dev/null
    nice -n 10 cmake --build "$build" -j "$jobs"
}

# The tests' wine prefix is the build's own. Wine binds its desktop to the display its server
# first ran on, so the server is ended before each display the tests run on, and after.
use_wine_prefix() {
    export WINEPREFIX=${MQ_WINE_PREFIX:-$build/wine-prefix}
    export WINEDEBUG=-all
    # The user's locale and time zone of every program the server runs are those it started
    # with: British English (the history window's dates; made by windows_deps) and UTC,
    # whatever the machine's.
    export LC_ALL=en_GB.UTF-8 TZ=UTC
    wineserver -k 2>/dev/null || true
}

# Every test program under wine (on a display: one test needs native windows; the rest run
# offscreen), then the Step 1 trace of the portable folder's program against the Linux
# program's (built here if missing), then the installer.
windows_test() {
    use_wine_prefix
    # The prefix is made once, before tests run two at a time and would both make it.
    (cd "$build" && xvfb-run -a bash -c \
        'wine cmd /c exit >/dev/null 2>&1; ctest --output-on-failure -j "$1"; status=$?; wineserver -k; exit $status' \
        _ "$jobs")
    if [ ! -x "$root/build/mq418-updater" ]; then
        cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
        nice -n 10 cmake --build "$root/build" -j "$jobs" --target mq418-updater
    fi
    local portable
    portable=$(ls -d "$build"/package/mq418-updater-*-win64 | head -n 1)
    "$root/tests/windows/step1-trace.sh" "$root/build/mq418-updater" "$portable/mq418-updater.exe"
    wineserver -k 2>/dev/null || true
    "$root/tests/windows/installer.sh" "$(ls "$build"/package/*-setup.exe | head -n 1)" "$portable"
}

# The DLLs a Windows binary imports that come from Qt or the mingw runtime, and theirs, once
# each (the system's own DLLs are left to Windows).
dll_closure() {
    local search=("$cache/qt/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
                  /usr/x86_64-w64-mingw32/lib)
    local queue=("$@") seen=" " file name dir
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        for name in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
            for dir in "${search[@]}"; do
                if [ -f "$dir/$name" ] && [[ "$seen" != *" $dir/$name "* ]]; then
                    seen="$seen$dir/$name "
                    queue+=("$dir/$name")
                    echo "$dir/$name"
                fi
            done
        done
    done
}

# The portable folder and its zip: the programs, the Qt DLLs and plugins they load, the mingw
# runtime DLLs, images/ and Languages/; then the NSIS installer of the same folder.
windows_package() {
    local version name out plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    name=mq418-updater-$version-win64
    out=$build/package/$name
    rm -rf "$build/package"
    mkdir -p "$out/images" "$out/Languages"
    local programs=("$build/mq418-updater.exe")
    [ -f "$build/mq418.exe" ] && programs+=("$build/mq418.exe")
    cp "${programs[@]}" "$out/"
    for plugin in "${plugins[@]}"; do
        mkdir -p "$out/$(dirname "$plugin")"
        cp "$cache/qt/plugins/$plugin" "$out/$plugin"
    done
    dll_closure "${programs[@]}" "${plugins[@]/#/$cache/qt/plugins/}" | xargs -r cp -t "$out/"
    cp "$build"/images/* "$out/images/"
    cp "$build"/Languages/*.lng "$build"/Languages/*.qm "$out/Languages/"
    # Qt's own texts (file dialogs, standard buttons) for each language shipped, from Debian's
    # qt6-translations-l10n of the same Qt version, beside the program's.
    local qm code
    for qm in "$build"/Languages/mq418-updater_*.qm; do
        code=${qm##*_}
        code=${code%.qm}
        [ -f "/usr/share/qt6/translations/qtbase_$code.qm" ] &&
            cp "/usr/share/qt6/translations/qtbase_$code.qm" "$out/Languages/"
    done
    # The cached Qt and the mingw runtime carry their symbols; a user's copy needs none.
    x86_64-w64-mingw32-strip "$out"/*.exe
    find "$out" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
    (cd "$build/package" && zip -qr "$name.zip" "$name")
    # The uninstaller deletes exactly the files installed, then the folders they were in.
    (cd "$out" && { find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
                    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'; }) \
        >"$build/package/files.nsh"
    # The file list names "Català.lng" and its kin: it is read as UTF-8.
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$out" -DFILELIST="$build/package/files.nsh" \
        -DOUTFILE="$build/package/$name-setup.exe" "$root/packaging/windows/mq418-updater.nsi"
    du -sh "$out" "$build/package/$name.zip" "$build/package/$name-setup.exe"
}

case "${1:-all}" in
    deps) windows_deps ;;
    cache) windows_deps; windows_cache ;;
    build) windows_build ;;
    test) windows_test ;;
    package) windows_package ;;
    all) windows_deps; windows_cache; windows_build; windows_package; windows_test ;;
    *) echo "usage: $0 [deps|cache|build|test|package|all]" >&2; exit 2 ;;
esac

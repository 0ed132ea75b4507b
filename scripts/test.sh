#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then a build with AddressSanitizer and
# UndefinedBehaviorSanitizer in its own directory. Both runs must pass. Objects compiled before,
# in this clone or in another one on the machine, are taken from the compiler cache.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Paths below the clones' parent folder are hashed relative to it, and the build folder is left
# out of the hash (debug builds would otherwise record it), so a fresh clone finds the objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
export CCACHE_NOHASHDIR=true
compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compiler_cache[@]}" >/dev/null
cmake --build "$root/build" -j "$jobs"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMQ_SANITIZE=ON "${compiler_cache[@]}" \
    >/dev/null
cmake --build "$root/build-asan" -j "$jobs"
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs")

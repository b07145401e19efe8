#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1): everything, or only the
# targets named after the folder; with --configure after the folder, only configures it (its
# compile database is all that clang-tidy needs: no file of src/ includes a generated one).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
# BUILD_TYPE (default RelWithDebInfo), VELKOR_WERROR (default OFF) and VELKOR_BUILD_BENCH
# (default ON) may be set from outside; CXX picks the compiler when a build folder is first
# configured. VELKOR_QUICK_BUILD=ON (the test command's) builds for the tests alone: optimised a
# little (-O1) and without debugging information, the test files compiled eight at a time
# (VELKOR_TEST_UNITY); about half the compile time of the default build. Its assertions stay
# on: CMake's Debug configuration with -O1 in place of its -g, so that neither NDEBUG (assert)
# nor QT_NO_DEBUG (Q_ASSERT in Qt's headers, such as the index checks of QString and QList) is
# defined.
configuration=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DVELKOR_TEST_UNITY=OFF)
if [ "${VELKOR_QUICK_BUILD:-OFF}" = ON ]; then
    configuration=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DVELKOR_TEST_UNITY=ON)
fi
cmake -S . -B "$build_dir" -G Ninja "${configuration[@]}" \
    -DVELKOR_WERROR="${VELKOR_WERROR:-OFF}" -DVELKOR_BUILD_BENCH="${VELKOR_BUILD_BENCH:-ON}" \
    >/dev/null
if [ "${1:-}" = --configure ]; then
    exit
elif [ $# -gt 0 ]; then
    cmake --build "$build_dir" -j "$(nproc)" --target "$@"
else
    cmake --build "$build_dir" -j "$(nproc)"
fi

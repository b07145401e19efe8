#!/usr/bin/env bash
# Cross-builds the whole client for 64-bit Windows with MinGW-w64 and Qt for Windows (made or
# reused by scripts/build-qt-windows.sh) and hamlib for Windows (scripts/build-hamlib-windows.sh):
# velkor-client.exe, velkor-set-password.exe and every
# test binary that needs neither X11 nor D-Bus, warnings as errors. The DLLs and Qt plugins the
# programs need are copied beside them, so that the folder runs as it is (under Wine too).
#   WINDOWS_BUILD_DIR   the build folder (default build-windows); the programs land in
#                       $WINDOWS_BUILD_DIR/client/bin
# Prints the build folder of the client on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source "$root/scripts/phase-lib.sh"
build_dir=$root/${WINDOWS_BUILD_DIR:-build-windows}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

qt_prefix=$(scripts/build-qt-windows.sh | tail -1)
[ -f "$qt_prefix/.complete" ] || {
    echo "build-windows: no Qt for Windows in '$qt_prefix'" >&2
    exit 1
}

# hamlib for the radio and the rotator, from Debian's source, built once into a cache of its own.
hamlib_prefix=$(scripts/build-hamlib-windows.sh | tail -1)
export VELKOR_WINDOWS_DLL_PATH=$hamlib_prefix/bin

# GoogleTest from Debian's sources, built once for Windows.
gtest_prefix=$build_dir/googletest-install
if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
    phase_start googletest "building GoogleTest for Windows (about 1 min)"
    cmake -S /usr/src/googletest -B "$build_dir/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=ON >/dev/null
    cmake --build "$build_dir/googletest" -j "$(nproc)" --target install >/dev/null
    phase_end
fi

# The C++ runtime as DLLs here, as Qt's own DLLs use it (one runtime in the process), instead of
# the toolchain's static executables of the Qt-free build.
export CCACHE_BASEDIR=$root
phase_start configure "configuring the Windows build"
cmake -S . -B "$build_dir/client" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXE_LINKER_FLAGS= \
    -DCMAKE_PREFIX_PATH="$qt_prefix;$hamlib_prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DVELKOR_WERROR=ON -DVELKOR_BUILD_BENCH=OFF >/dev/null
phase_end
phase_start compile "compiling the client and its tests for Windows (about 2.5 min on 2 cores with an empty ccache)"
cmake --build "$build_dir/client" -j "$(nproc)"
phase_end

# The Qt plugins the window needs (the Windows and offscreen platforms, the native style), then
# every DLL that the programs and plugins import.
bin=$build_dir/client/bin
for plugin in platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll; do
    mkdir -p "$bin/$(dirname "$plugin")"
    cp -u "$qt_prefix/plugins/$plugin" "$bin/$plugin"
done
scripts/windows-dlls.sh "$qt_prefix" "$bin" "$bin"/*.exe "$bin"/platforms/*.dll \
    "$bin"/styles/*.dll >/dev/null
echo "$build_dir/client"

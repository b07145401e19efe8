#!/usr/bin/env bash
# Cross-builds the Qt-free layers (core, display, settings, connection, session) and their
# tests for 64-bit Windows with MinGW-w64, and runs the tests under Wine. Installs the cross
# compiler and Wine when they are missing (Debian packages, about 1.1 GB; root needed for that),
# which is why scripts/setup.sh does not. Extra arguments go to ctest (for example -R IniSettings);
# arguments that select no test fail the run.
#   --full   builds the whole client with Qt for Windows instead (scripts/build-windows.sh; Qt is
#            built into its cache first when the cache lacks it, scripts/build-qt-windows.sh)
#            and runs under Wine every test binary once (the Qt-free ones with the platform and
#            ui tests, on Qt's offscreen platform), the real window against the chat simulator
#            (tests/windows/window_under_wine.sh), the programs' icon and version resource
#            (tests/windows/resources_check.sh), and the installer made by
#            scripts/package-windows.sh (tests/windows/installer_under_wine.sh).
# Measured with 2 cores ("taskset -c 2,3", 2 compile jobs), an empty build folder and an empty ccache,
# Qt for Windows in its cache and the packages installed: --full took 4 min 38 s (compiling
# 142 s, every test binary under Wine 86 s, the window, the downloads and the installer 34 s).
#   WINDOWS_BUILD_DIR   the build folder (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt-lib.sh
full=false
if [ "${1:-}" = "--full" ]; then
    full=true
    shift
fi
root=$PWD
build_dir=$root/${WINDOWS_BUILD_DIR:-build-windows}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

packages=(cmake ninja-build googletest g++-mingw-w64-x86-64-posix wine wine64)
if [ "$full" = true ]; then
    # icoutils reads the programs' icon and version back; the Liberation fonts stand in for
    # Windows' own in the window test.
    # Linux's rigctld and rigctl stand in for the radio that the Windows platform test tunes.
    packages+=(nsis xvfb xauth xdotool icoutils fonts-liberation2 libhamlib-utils)
fi
apt_install_missing test-windows "${packages[@]}"

# Runs a script that prints its result's folder or file last: all it prints goes to the log
# (and to stderr, as it comes), and its last line to stdout; its failure is the caller's.
result_of() { # LOG COMMAND...
    local log=$1
    shift
    "$@" | tee "$log" >&2 || return
    tail -1 "$log"
}
mkdir -p "$build_dir"
export WINDOWS_BUILD_DIR=${WINDOWS_BUILD_DIR:-build-windows}

if [ "$full" = true ]; then
    # The whole client with every test binary, the Qt-free ones too: the test binaries find
    # Qt's DLLs and plugins beside them, and the tests carry QT_QPA_PLATFORM=offscreen
    # (tests/CMakeLists.txt). hamlib for Windows is built (or reused) by build-windows.sh.
    test_dir=$(result_of "$build_dir/build-windows.log" scripts/build-windows.sh)
else
    # GoogleTest from Debian's sources, built once for Windows.
    gtest_prefix=$build_dir/googletest-install
    if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
        cmake -S /usr/src/googletest -B "$build_dir/googletest" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=ON >/dev/null
        cmake --build "$build_dir/googletest" -j "$(nproc)" --target install >/dev/null
    fi
    cmake -S . -B "$build_dir/velkor" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKOR_QT_FREE_ONLY=ON \
        -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" >/dev/null
    cmake --build "$build_dir/velkor" -j "$(nproc)"
    test_dir=$build_dir/velkor
fi

# A Wine prefix of our own, no window system, and no offers to install Mono or Gecko.
export WINEPREFIX=$build_dir/wine-prefix WINEARCH=win64 WINEDEBUG=-all
# Wine keeps a Windows file name in the Unix locale's character set: without a UTF-8 locale (a
# bare machine sets none) a name such as "José" cannot be made at all, as it can on Windows.
export LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# One Wine server for every test, started and warmed up before them: a server that each test
# starts and stops by itself gave spurious "recvmsg" failures and hangs.
mkdir -p "$WINEPREFIX"
trap 'wineserver --kill 2>/dev/null || true' EXIT
wineserver --persistent
# Wine's own services start here and stay for the tests: they must not hold the caller's output.
wineboot --init >/dev/null 2>&1
wine "$test_dir/bin/core_tests.exe" --gtest_list_tests >/dev/null 2>&1

# Now and then Wine fails to start a test program at all: it ends at once with no output, not
# even GoogleTest's first line (seen once in a fresh prefix). Such a test gets one more try;
# a test that fails for real fails both times.
retry=(--repeat until-pass:2)
status=0
if [ "$full" = true ]; then
    # A Linux rigctld with hamlib's dummy radio stands ready for the platform test that tunes
    # it from Wine through hamlib's network model, and is asked afterwards with Linux's rigctl
    # what it was set to.
    rigctld_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    rigctld -m 1 -T 127.0.0.1 -t "$rigctld_port" &
    rigctld_pid=$!
    trap 'kill $rigctld_pid 2>/dev/null || true; wineserver --kill 2>/dev/null || true' EXIT
    export VELKOR_TEST_RIGCTLD=127.0.0.1:$rigctld_port
    phase_start windows-tests "every test binary of the client under Wine, the Qt-free ones with the platform and ui tests (about 1.5 min on 2 cores)"
fi
ctest --test-dir "$test_dir" --output-on-failure --no-tests=error -j "$(nproc)" "${retry[@]}" \
    --output-junit "$test_dir/test-report.xml" "$@" || status=$?
scripts/print-skipped.sh "$test_dir/test-report.xml" || true
if [ "$full" = false ]; then
    exit $status
fi
phase_end
if [ $# -eq 0 ]; then
    tuned=$(rigctl -m 2 -r "$VELKOR_TEST_RIGCTLD" f)
    if [ "$tuned" != 144310000 ]; then
        echo "test-windows: the Windows radio left rigctld at '$tuned', not 144310000" >&2
        status=1
    fi
fi
kill $rigctld_pid 2>/dev/null || true
unset VELKOR_TEST_RIGCTLD
wineserver --kill || true

# The real window with the Windows platform plugin, against the Linux chat simulator.
chat_sim=${VELKOR_CHAT_SIM:-}
for candidate in build-test/bin/velkor-chat-sim build/bin/velkor-chat-sim; do
    [ -z "$chat_sim" ] && [ -x "$candidate" ] && chat_sim=$candidate
done
if [ -z "$chat_sim" ]; then
    scripts/build.sh build velkor-chat-sim >/dev/null
    chat_sim=build/bin/velkor-chat-sim
fi
phase_start windows-window "the real window under Wine on Xvfb against the chat simulator (about 15 s)"
tests/windows/window_under_wine.sh "$test_dir/bin" "$chat_sim" "$build_dir/window-test" ||
    status=1
phase_end

# The downloads, their programs' icon and version, and the installer installed, used and
# removed under Wine.
setup=$(result_of "$build_dir/package-windows.log" scripts/package-windows.sh)
version=$(sed -n 's/^project(velkor-client VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
tests/windows/resources_check.sh "$build_dir/package/velkor-client-$version-win64" "$setup" ||
    status=1
phase_start windows-installer-test "installing, starting and uninstalling the installer under Wine (about 10 s)"
tests/windows/installer_under_wine.sh "$setup" "$build_dir/installer-test" || status=1
phase_end
exit $status

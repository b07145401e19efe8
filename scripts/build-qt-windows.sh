#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own sources, with the MinGW-w64 cross compiler and
# the host tools (moc, rcc, uic) of Debian's Linux Qt of the same version. Only what the client
# needs: Core, Gui, Widgets, Network, Test, the Windows and offscreen platform plugins. (The
# password goes to the Credential Manager through the system's own API, not QtKeychain.)
#
# The result goes into a cache folder outside the checkout, named after a hash of the source
# version, the build options, the source patch and the toolchain file; a folder that is
# complete is reused as it is. Run as root the first time (it adds a deb-src entry and
# installs the build tools).
#
#   VELKOR_QT_WINDOWS_CACHE   the cache folder (default /var/cache/velkor-client/qt-6.4.2-mingw64)
#   VELKOR_QT_WINDOWS_WORK    where sources are unpacked and built (default: beside the cache);
#                             removed once the result is installed (its logs are kept in the
#                             result's build-logs/); a failed build leaves it, to go on from
#   VELKOR_QT_WINDOWS_JOBS    compile jobs (default: the number of cores)
#
# It prints the folder it used on its last line. Cold (an empty ccache) on 2 cores, measured
# with "taskset -c 0,1" and VELKOR_QT_WINDOWS_JOBS=2: 11 min 37 s, 675 s of it compiling; with
# the objects in ccache (another key, or a run after a failure) a few minutes.
#   --cached   only says whether the cache already holds this build: prints its folder and
#              exits 0 when it does, exits 1 when not; installs and builds nothing.
set -euo pipefail
cached_only=false
if [ "${1:-}" = "--cached" ]; then
    cached_only=true
fi
cd "$(dirname "$0")/.."
root=$PWD
source "$root/scripts/apt-lib.sh"

cache_base=${VELKOR_QT_WINDOWS_CACHE:-/var/cache/velkor-client/qt-6.4.2-mingw64}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=${VELKOR_QT_WINDOWS_JOBS:-$(nproc)}

# The configure options; they, the source version and the toolchain file make the cache key.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
    -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
    -DFEATURE_sql_sqlite=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_openssl=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DINPUT_freetype=qt -DINPUT_harfbuzz=qt -DINPUT_pcre=qt -DINPUT_libpng=qt
)

# Two changes to the Windows platform plugin's source, part of the cache key; applying them
# twice changes nothing:
# - Debian's source leaves out the Wintab headers (their licence forbids changes), which the
#   plugin includes for Wacom tablets. Without them it is built with no Wintab support: pens
#   and tablets still work through Windows' own pointer messages.
# - With OpenGL off, Qt 6.4.2 still asks the dynamic-OpenGL loader whether OpenGL is done in
#   software while painting; without OpenGL the answer is no.
# - With Direct2D off, QtGui leaves out the DirectWrite font database, which the plugin still
#   offers (only on request: "-platform windows:fontengine=directwrite"); it is left out of the
#   plugin too, and the default font database is used as always.
source_patch_version="no-wintab-no-opengl-no-dwrite-db-1"
patch_source() {
    local plugin=$1/src/plugins/platforms/windows
    sed -i 's|^#if QT_CONFIG(tabletevent)$|#if QT_CONFIG(tabletevent) \&\& __has_include(<wintab.h>)|' \
        "$plugin/qwindowscontext.cpp"
    perl -0pi -e 's/#if QT_CONFIG\(tabletevent\)\n(#  include "qwindowstabletsupport.h")/#if QT_CONFIG(tabletevent) && __has_include(<wintab.h>)\n$1/' \
        "$plugin/qwindowspointerhandler.cpp"
    sed -i 's|CONDITION QT_FEATURE_tabletevent$|CONDITION QT_FEATURE_tabletevent AND EXISTS ${QtBase_SOURCE_DIR}/src/3rdparty/wintab/wintab.h|' \
        "$plugin/CMakeLists.txt"
    perl -0pi -e 's/#if QT_CONFIG\(dynamicgl\)\n(    return QOpenGLStaticContext)/#if QT_CONFIG(dynamicgl) && QT_CONFIG(opengl)\n$1/' \
        "$plugin/qwindowswindow.cpp"
    sed -i 's|^#if QT_CONFIG(directwrite3)$|#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)|' \
        "$plugin/qwindowsintegration.cpp"
}

# The cache key: the source version, the configure options, the source patch and the
# toolchain file.
cache_folder() {
    local version
    version=$(apt-cache showsrc qt6-base 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
    [ -n "$version" ] || return 1
    echo "$cache_base/$(printf '%s\n' "qt6-base $version" "${qt_options[@]}" "$source_patch_version" |
        cat - "$toolchain" | sha256sum | cut -c1-12)"
}
if [ "$cached_only" = true ]; then
    prefix=$(cache_folder) && [ -f "$prefix/.complete" ] && echo "$prefix" && exit 0
    exit 1
fi

packages=(cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
    ccache)
apt_install_missing build-qt-windows "${packages[@]}"

# Debian's sources: deb-src entries beside the Debian ones, with the same suites and components.
apt_add_debian_sources build-qt-windows qt6-base

prefix=$(cache_folder)
key=$(basename "$prefix")
qt_version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -1)
if [ -f "$prefix/.complete" ]; then
    echo "build-qt-windows: reusing $prefix (qt6-base $qt_version)"
    echo "$prefix"
    exit 0
fi
work=${VELKOR_QT_WINDOWS_WORK:-$cache_base/work-$key}
echo "build-qt-windows: building qt6-base $qt_version into $prefix (work folder $work)"
mkdir -p "$work"
cd "$work"

if [ ! -d qt-src ]; then
    phase_start qt-source "downloading and unpacking Debian's qt6-base source (about 50 MB, 1-2 min)"
    rm -rf download && mkdir download
    (cd download && apt-get source --only-source qt6-base="$qt_version")
    mv "$(find download -mindepth 1 -maxdepth 1 -type d | head -1)" qt-src
    rm -rf download
    phase_end
fi
patch_source qt-src

# ccache makes a restart after a failure cheap; the base folder keeps its keys independent of it.
export CCACHE_BASEDIR=$work CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

phase_start qt-configure "configuring qtbase for MinGW-w64 (about 30 s)"
cmake -S qt-src -B qt-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ "${launcher[@]}" "${qt_options[@]}" >qt-configure.log 2>&1 || {
    tail -60 qt-configure.log >&2
    exit 1
}
# A few lines of the configure summary, each with its value (the summary's headings alone say
# nothing).
grep -E '^(Building for:|  (Mode|Building shared libraries|Using C\+\+ standard|Qt (Gui|Network|Widgets|Testlib)|Schannel|Styles) \.\.\.)' \
    qt-configure.log || true
phase_end

# The compiler's whole output goes to qt-build.log; shown are ninja's own progress line
# ("[n/total]"), one line in twenty, so a log shows how far it is, and the compiler's errors
# and ninja's failed steps. A warning's include chain ("from .../qsslerror.h:10") is not one.
phase_start qt-build "compiling qtbase (1,109 steps: about 12 min on 2 cores with an empty ccache)"
cmake --build qt-build -j "$jobs" 2>&1 | tee qt-build.log | awk '
    /^\[[0-9]+\/[0-9]+\]/ { n++; if (n % 20 == 1) { print $1; fflush() } next }
    /^FAILED: |: (fatal )?error: |^ninja: build stopped/ { print; fflush() }'
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
    echo "build-qt-windows: compiling qtbase failed; the whole output is in $work/qt-build.log;" \
        "run again to go on (ccache keeps what was compiled)" >&2
    exit "$status"
fi
phase_end

phase_start qt-install "installing qtbase into $prefix (seconds)"
rm -rf "$prefix"
cmake --install qt-build >/dev/null
phase_end

# The logs stay with the result, which is then complete; the work folder (about 1.4 GB of
# sources and objects) goes: ccache keeps the compiled objects, so a build of another key
# recompiles little.
mkdir -p "$prefix/build-logs"
cp qt-configure.log qt-build.log "$prefix/build-logs/"
echo "qt6-base $qt_version" >"$prefix/.complete"
cd "$root"
rm -rf "$work/qt-src" "$work/qt-build" "$work/qt-configure.log" "$work/qt-build.log"
rmdir "$work" 2>/dev/null || true
echo "build-qt-windows: done; Qt for Windows is in $prefix"
echo "$prefix"

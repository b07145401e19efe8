#!/usr/bin/env bash
# Cross-builds hamlib for 64-bit Windows with MinGW-w64 from Debian's own hamlib source package
# (4.5.4, the version the Linux build links): libhamlib-4.dll with its headers and import
# library, and rigctl.exe / rotctl.exe. The result goes into a cache folder of its own outside
# the checkout, named after a hash of the source version, the configure options and the
# compiler; a folder marked complete is reused as it is (about 1 min on 7 cores when cold).
# Debian's source entries are added to apt when missing (root needed then).
#   VELKOR_HAMLIB_WINDOWS_CACHE   the cache folder (default
#                                 /var/cache/velkor-client/hamlib-4.5.4-mingw64)
#   --cached   only says whether the cache already holds this build: prints its folder and
#              exits 0 when it does, exits 1 when it does not
# Prints the hamlib folder on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase-lib.sh
source scripts/apt-lib.sh
cached_only=false
if [ "${1:-}" = "--cached" ]; then
    cached_only=true
fi

cache_base=${VELKOR_HAMLIB_WINDOWS_CACHE:-/var/cache/velkor-client/hamlib-4.5.4-mingw64}
host=x86_64-w64-mingw32
compiler=$host-gcc-posix
# What the client needs of hamlib, and nothing that would pull in more DLLs.
options=(--host=$host --disable-static --enable-shared --without-libusb --without-readline
    --without-xml-support --without-cxx-binding --without-indi --without-libnova
    --disable-html-matrix --without-perl-binding --without-python-binding --without-tcl-binding
    --without-lua-binding)

source_version() {
    apt-cache showsrc hamlib 2>/dev/null | sed -n 's/^Version: //p' | grep '^4\.5\.4' |
        sort -V | tail -1
}

cache_folder() { # version
    local compiler_version
    compiler_version=$("$compiler" --version 2>/dev/null | head -1 || true)
    echo "$cache_base/$(printf '%s\n' "hamlib $1" "${options[@]}" "$compiler_version" |
        sha256sum | cut -c1-12)"
}

if [ "$cached_only" = true ]; then
    version=$(source_version) && [ -n "$version" ] && prefix=$(cache_folder "$version") &&
        [ -f "$prefix/.complete" ] && echo "$prefix" && exit 0
    exit 1
fi

apt_install_missing build-hamlib-windows dpkg-dev make g++-mingw-w64-x86-64-posix
apt_add_debian_sources build-hamlib-windows hamlib
version=$(source_version)
if [ -z "$version" ]; then
    echo "build-hamlib-windows: apt knows no source of hamlib 4.5.4" >&2
    exit 1
fi
prefix=$(cache_folder "$version")
if [ -f "$prefix/.complete" ]; then
    echo "build-hamlib-windows: reusing $prefix (hamlib $version)"
    echo "$prefix"
    exit 0
fi
work=$cache_base/work-$(basename "$prefix")
echo "build-hamlib-windows: building hamlib $version into $prefix (work folder $work)"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# The upstream tarball of Debian's source package as it is: Debian's patches touch Makefile.am
# files, which would make the build run automake.
phase_start hamlib-source "downloading and unpacking Debian's hamlib source (2.6 MB)"
apt-get source --download-only --only-source hamlib="$version" >source.log 2>&1 || {
    tail -20 source.log >&2
    exit 1
}
tar xf "$(ls hamlib_*.orig.tar.* | grep -v "\.asc$" | head -1)"
src=$(find . -mindepth 1 -maxdepth 1 -type d -name 'hamlib-*' | head -1)
phase_end

phase_start hamlib-configure "configuring hamlib for MinGW-w64 (about 30 s)"
(cd "$src" && CC=$compiler CXX=$host-g++-posix ./configure --prefix="$prefix" "${options[@]}" \
    >../configure.log 2>&1) || {
    tail -40 configure.log >&2
    exit 1
}
phase_end

phase_start hamlib-build "compiling hamlib (about 1 min on 7 cores)"
make -C "$src" -j "$(nproc)" >build.log 2>&1 || {
    grep -E 'error|Error' build.log | head -20 >&2
    echo "build-hamlib-windows: compiling failed; see $work/build.log" >&2
    exit 1
}
rm -rf "$prefix"
make -C "$src" install >install.log 2>&1 || {
    tail -20 install.log >&2
    exit 1
}
phase_end

echo "hamlib $version" >"$prefix/.complete"
cd /
rm -rf "$work"
echo "build-hamlib-windows: done; hamlib for Windows is in $prefix"
echo "$prefix"

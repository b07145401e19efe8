#!/usr/bin/env bash
# Makes the Windows downloads from the Windows build (scripts/build-windows.sh, run first when
# its folder has no program yet):
#   velkor-client-VERSION-win64.zip        the program in one folder: unpacked anywhere the
#                                           user may write, it keeps its settings beside itself
#   velkor-client-VERSION-win64-setup.exe  the installer (NSIS): Program Files for all users, a
#                                           Start-menu entry, an uninstaller; the settings go
#                                           to each user's %APPDATA%\velkor-client
# Both land in $WINDOWS_BUILD_DIR (default build-windows); their paths are the last two lines.
# The zip holds the two programs, the DLLs they import (found by walking the imports: Qt's,
# hamlib's libhamlib-4.dll, the MinGW runtime), the
# Windows platform plugin and style, the page file and the warning sound.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source "$root/scripts/apt-lib.sh"
build_dir=$root/${WINDOWS_BUILD_DIR:-build-windows}
bin=$build_dir/client/bin

apt_install_missing package-windows nsis
if [ ! -f "$bin/velkor-client.exe" ]; then
    WINDOWS_BUILD_DIR=${WINDOWS_BUILD_DIR:-build-windows} scripts/build-windows.sh >/dev/null
fi
qt_prefix=$(scripts/build-qt-windows.sh | tail -1)
hamlib_prefix=$(scripts/build-hamlib-windows.sh | tail -1)
export VELKOR_WINDOWS_DLL_PATH=$hamlib_prefix/bin
version=$(sed -n 's/^project(velkor-client VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=velkor-client-$version-win64

phase_start windows-zip "gathering the program and its DLLs into $name.zip"
stage=$build_dir/package/$name
rm -rf "$build_dir/package"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$bin/velkor-client.exe" "$bin/velkor-set-password.exe" "$bin/VelkorClient.html" \
    "$bin/warning.wav" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
scripts/windows-dlls.sh "$qt_prefix" "$stage" "$stage"/*.exe "$stage"/platforms/*.dll \
    "$stage"/styles/*.dll >/dev/null
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
rm -f "$build_dir/$name.zip"
(cd "$build_dir/package" && cmake -E tar cf "$build_dir/$name.zip" --format=zip "$name")
phase_end

phase_start windows-installer "making the installer with makensis"
# What the uninstaller removes: the installed files, then their folders, innermost first.
files=$build_dir/package/files.nsh
(
    cd "$stage"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
) >"$files"
# Four numbers for the version resource: 1.6 is 1.6.0.0.
version4=$(echo "$version.0.0.0" | cut -d. -f1-4)
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" \
    -DICON="$root/resources/windows/velkor-client.ico" -DSTAGE="$stage" -DFILES="$files" \
    -DOUTFILE="$build_dir/$name-setup.exe" resources/windows/velkor-client.nsi
phase_end
echo "$build_dir/$name.zip"
echo "$build_dir/$name-setup.exe"

#!/usr/bin/env bash
# The built package as Debian's and the desktop's checkers see it: lintian with no errors, a
# valid AppStream metainfo file and desktop entry, every icon size, and the version and the
# dependencies that the package must declare.
# Usage: check_package.sh PACKAGE_FOLDER PROJECT_VERSION
set -euo pipefail
debs=("$1"/velkor-client_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single package in $1" >&2; exit 1; }
deb=${debs[0]}
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(basename "$deb")" = "velkor-client_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "package name $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6keychain1 libpulse0 libsndfile1 libhamlib4 qt6-qpa-plugins libsecret-1-0 \
    fonts-dejavu-core; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

scratch=$(mktemp -d /tmp/velkor-package-check.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch"
share=$scratch/usr/share
for size in 16 22 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/velkor-client.png
    [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "icon $icon"
done
[ "$(rsvg-convert --width 48 --height 48 "$share/icons/hicolor/scalable/apps/velkor-client.svg" |
    identify -format %wx%h -)" = 48x48 ] || fail "the scalable icon does not render"
[ "$(readlink -f "$scratch/usr/bin/velkor-client")" = "$scratch/usr/lib/velkor-client/velkor-client" ] ||
    fail "/usr/bin/velkor-client does not lead to the program"
desktop-file-validate "$share/applications/velkor-client.desktop"
grep -qx "Exec=/usr/lib/velkor-client/velkor-client" "$share/applications/velkor-client.desktop" ||
    fail "the desktop entry does not start the installed program"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml
zcat "$share/man/man1/velkor-client.1.gz" | grep -q "velkor-client $version" || fail "man page"

# lintian's remark that it runs as root (as CI does) is left out of the output.
status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v "running with root privileges" <<<"$report" || true
[ $status -eq 0 ] || fail "lintian reports errors"
echo "ok: $(basename "$deb")"

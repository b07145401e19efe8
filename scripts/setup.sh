#!/usr/bin/env bash
# Installs every Debian package that building, running and testing velkor-client need.
# Non-interactive and idempotent; run as root. Nothing else is assumed to be installed.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # a second compiler: CI builds a Release with it too
    clang
    # libraries
    qt6-base-dev qtkeychain-qt6-dev libsecret-1-0 libsndfile1-dev libpulse-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the sanitizer build and the fuzz targets (clang with libFuzzer, ASan, UBSan)
    clang libclang-rt-14-dev
    # the checks in CI: formatting and clang-tidy (scripts/check-format.sh, scripts/check-tidy.sh)
    clang-format clang-tidy
    # services the tests start: secret service, audio server
    dbus gnome-keyring pulseaudio pulseaudio-utils
    # network namespaces for the dead-link test (the ip tool)
    iproute2
    # a display for the demo and the screenshot, fonts with Arial's metrics, pictures, sound
    xvfb xauth fontconfig fonts-liberation2 imagemagick sox
    # a sans-serif font for the window's controls (without one Qt falls back to a monospace)
    fonts-dejavu-core
    # the Debian package and its checks; the icon's sizes (scripts/make-theme-icons.sh)
    dpkg-dev file lintian appstream desktop-file-utils librsvg2-bin
    # a window manager for the test of the layout once a window has its frame
    openbox
    # the accessibility bus and a reader of it, for the tests that listen as a screen reader
    at-spi2-core python3-pyatspi
    # a real screen reader for the test that listens to it: Orca (which sets its key with
    # xkbcomp), its speech through speech-dispatcher and espeak-ng; keys typed into the window
    # (xdotool), the window manager's state read (xprop)
    orca x11-xkb-utils speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool x11-utils
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all ${#packages[@]} packages are installed"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
fi

source "$(dirname "$0")/phase-lib.sh"
export DEBIAN_FRONTEND=noninteractive
# Another apt run (an unattended upgrade) holds the lock for a while: wait for it, at most 10 min.
apt_get() { apt-get -o DPkg::Lock::Timeout=600 "$@"; }
phase_start packages-list "refreshing Debian's package lists with apt-get update (about 1 min)"
apt_get update
phase_end
phase_start packages "installing ${#missing[@]} packages: ${missing[*]} (5-10 min on a fresh machine; apt-get says how much it downloads and shows each step)"
apt_get install -y --no-install-recommends "${missing[@]}"
phase_end

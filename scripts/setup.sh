#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing velkor-client need.
# Non-interactive and idempotent; run as root. Nothing else is assumed to be installed.
#   scripts/setup.sh          what the build, the demo and the test command need
#   scripts/setup.sh --full   that, and clang with its sanitizer and libFuzzer runtimes and the
#                             source checks (clang-format, clang-tidy), for scripts/test.sh
#                             --full and .ci/run
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt-lib.sh

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # libraries
    qt6-base-dev qtkeychain-qt6-dev libsecret-1-0 libsndfile1-dev libpulse-dev
    # the radio and the rotator (hamlib), and its daemons and clients for the station tests
    libhamlib-dev libhamlib-utils
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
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
if [ "${1:-}" = "--full" ]; then
    packages+=(
        # the sanitizer build and the fuzz targets: clang with libFuzzer, ASan and UBSan
        # (scripts/test-sanitized.sh, scripts/fuzz.sh)
        clang libclang-rt-14-dev
        # the source checks: formatting and clang-tidy (scripts/check-format.sh,
        # scripts/check-tidy.sh)
        clang-format clang-tidy
    )
elif [ $# -gt 0 ]; then
    echo "setup: unknown argument $1 (only --full)" >&2
    exit 2
fi

if [ -z "$(apt_missing "${packages[@]}")" ]; then
    echo "setup: all ${#packages[@]} packages are installed"
    exit 0
fi
apt_install_missing setup "${packages[@]}"

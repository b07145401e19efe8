#!/usr/bin/env bash
# Runs a command on an X display of its own with Qt's X11 platform and its accessibility bridge
# on. The AT-SPI bus must already be on the session bus: scripts/with-test-services.sh starts it.
set -euo pipefail
# Listing the tests (CTest does it to find them) needs neither the bus nor a display, so that
# ctest works outside the test services too; the tests themselves then fail with the message.
for arg in "$@"; do
    if [ "$arg" = "--gtest_list_tests" ]; then
        QT_QPA_PLATFORM=offscreen exec "$@"
    fi
done
if ! dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; then
    echo "accessibility tests: no AT-SPI bus (org.a11y.Bus) on the session bus;" \
        "run them inside scripts/with-test-services.sh" >&2
    exit 1
fi
work=$(mktemp -d /tmp/velkor-a11y-display.XXXXXX)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "accessibility tests: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
fi
# libxkbcommon-x11, which Qt's X11 platform loads, hands strndup a length past the end of its
# buffer; AddressSanitizer's strndup check reports that in a sanitized build. It is not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
status=0
DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$@" || status=$?
exit $status

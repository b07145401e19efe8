#!/usr/bin/env bash
# Runs a command with the services that the tests use, all private to this run:
# - a D-Bus session bus with gnome-keyring's secret service, unlocked;
# - a PulseAudio server with a null sink, kept awake so that playback time is the sound's.
# HOME and XDG_RUNTIME_DIR point into a temporary folder; no display is set, so no keyring
# job can open a password dialog.
set -euo pipefail

if [ -z "${VELKOR_SERVICES_INNER:-}" ]; then
    work=$(mktemp -d /tmp/velkor-test.XXXXXX)
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" VELKOR_SERVICES_INNER=1 \
        dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$work"
    exit $status
fi

wait_until() { # tries seconds command...
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Secret service.
printf %s velkor-test-keyring | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
wait_until 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets
if ! dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q "boolean true"; then
    echo "test services: the secret service did not start" >&2
fi

# The accessibility (AT-SPI) bus, for the tests that read the window as a screen reader does.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
accessibility_bus=$!
wait_until 5 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus ||
    echo "test services: the accessibility bus did not start" >&2

# Audio server with a null sink, kept awake by a silent stream.
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load=module-null-sink \
    --load=module-native-protocol-unix >/dev/null 2>&1 || true
wait_until 10 pactl info || echo "test services: the audio server did not start" >&2
pacat --latency-msec=20 --raw /dev/zero >/dev/null 2>&1 &
keep_awake=$!
cleanup() {
    kill "$keep_awake" 2>/dev/null || true
    kill "$accessibility_bus" 2>/dev/null || true
    pulseaudio --kill >/dev/null 2>&1 || true
    # The keyring daemon ends by itself with the private bus.
}
trap cleanup EXIT
sink_awake() {
    pactl list sinks | awk '/Latency:/ { if ($2 + 0 < 100000) ok = 1 } END { exit !ok }'
}
wait_until 5 sink_awake || true

"$@"

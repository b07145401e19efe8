#!/usr/bin/env bash
# Builds the client and starts it from a demo folder of its own (build/demo), against
# velkor-chat-sim on 127.0.0.1. The demo folder holds the program, its page file, its warning
# sound and a VelkorClient.ini that points at the simulator, with a demo callsign and a few
# watch texts. The demo password goes into a private secret service started for this run
# only, through the client's own credential store; no file holds it, and your own settings
# and keyring are never touched. Closing the window stops the simulator.
# Without a display, the demo runs under Xvfb and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${VELKOR_DEMO_INNER:-}" ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "demo: no display here; running the client under Xvfb and taking a screenshot"
        exec scripts/screenshot.sh
    fi
    scripts/build.sh build velkor-client velkor-chat-sim velkor-set-password
    bin=build/bin
    demo=$PWD/build/demo
    rm -rf "$demo"
    mkdir -p "$demo/secrets"
    cp "$bin/velkor-client" "$bin/velkor-set-password" "$bin/VelkorClient.html" \
        "$bin/warning.wav" "$demo/"

    source scripts/chat-sim-lib.sh
    start_chat_sim "$demo/chat-sim.out" --rate 1.5
    port=$chat_sim_port

    printf '%s\r\n' \
        '; Demo settings: the simulator on this machine, a demo callsign and a few watch texts.' \
        '[LOGIN]' 'Callsign=N0CALL' \
        '[WATCH_TEXTS]' 'Text1=PA3XKV' 'Prompt1=ON' 'Text2=EME' 'Prompt2=OFF' \
        'Text3=tropo' 'Prompt3=OFF' 'Sound=ON' \
        '[BEHAVIOUR]' 'AutomaticAlignment=ON' \
        '[SERVER]' 'Host=127.0.0.1' "Port=$port" >"$demo/VelkorClient.ini"

    echo "demo: chat simulator on 127.0.0.1:$port; the Connect button answers after 3 seconds"
    VELKOR_DEMO_INNER=1 VELKOR_DEMO_DIR="$demo" XDG_DATA_HOME="$demo/secrets" \
        dbus-run-session -- "$0"
    exit 0
fi

# Inside a private D-Bus session: an unlocked secret service holding the demo password.
demo=$VELKOR_DEMO_DIR
printf %s "velkor-demo-$RANDOM$RANDOM" |
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
        grep -q "boolean true"; then
        break
    fi
    sleep 0.1
done
echo "demo-password" | "$demo/velkor-set-password"
# The keyring daemon ends with this private bus, when the window has closed.
"$demo/velkor-client" || true

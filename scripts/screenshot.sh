#!/usr/bin/env bash
# Runs the client under Xvfb against velkor-chat-sim, waits until chat lines, DX spots and a
# watch hit show, and saves build/screenshots/main-window.png; then opens the DX spots window,
# asks the chat for its DX list and saves build/screenshots/spots-window.png, and the stations
# window as build/screenshots/stations-window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build velkor-screenshot velkor-chat-sim
bin=build/bin
shots=$PWD/build/screenshots
folder=$shots/program
rm -rf "$folder"
mkdir -p "$folder"
cp "$bin/VelkorClient.html" "$bin/warning.wav" "$folder/"

source scripts/chat-sim-lib.sh
start_chat_sim "$shots/chat-sim.out" --rate 8
port=$chat_sim_port

printf '%s\r\n' \
    '[LOGIN]' 'Callsign=N0CALL' 'Locator=JO22' \
    '[WATCH_TEXTS]' 'Text1=PA3XKV' 'Prompt1=ON' 'Text2=EME' 'Text3=tropo' 'Sound=OFF' \
    '[BEHAVIOUR]' 'AutomaticAlignment=ON' \
    '[SERVER]' 'Host=127.0.0.1' "Port=$port" >"$folder/VelkorClient.ini"

env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    "$bin/velkor-screenshot" --stations "$shots/stations-window.png" "$shots/main-window.png" \
    "$folder" "$shots/spots-window.png"

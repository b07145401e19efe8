#!/usr/bin/env bash
# The Windows program's real window under Wine, with Qt's Windows platform plugin on Xvfb,
# against the Linux chat simulator on 127.0.0.1:
#   - the password goes into the Credential Manager through velkor-set-password.exe, and the
#     simulator lets in only that password: traffic on the page shows the login used it;
#   - the page shows coloured chat lines, DX spots and watch hits (velkor-screenshot.exe);
#   - a watch hit plays the warning sound through PlaySoundW (Wine's trace shows the call; Wine
#     here has no sound output, so nothing is heard);
#   - a watch text put into the window lands in the settings file.
# Saves the window's picture as OUT/windows-main-window.png.
#   tests/windows/window_under_wine.sh WINDOWS_BIN CHAT_SIM OUT
set -euo pipefail
# An X server of its own (xvfb-run picks a free display).
if [ -z "${VELKOR_UNDER_XVFB:-}" ]; then
    VELKOR_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
bin=$(realpath "$1")
chat_sim=$(realpath "$2")
out=$(realpath -m "$3")
rm -rf "$out"
mkdir -p "$out"
folder=$out/program
mkdir -p "$folder"
cp "$bin/VelkorClient.html" "$bin/warning.wav" "$folder/"

fail() {
    echo "window under Wine: $*" >&2
    exit 1
}

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wineserver --kill 2>/dev/null || true
}
trap cleanup EXIT

unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A Wine prefix of this test's own; no offers to install Mono or Gecko.
export WINEPREFIX=$out/wine-prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver --persistent
wineboot --init >/dev/null 2>&1
# The fonts a Windows user has, from the metric-compatible Liberation fonts (fonts-liberation2):
# without them Wine falls back to a serif font for the window's controls and the page, and the
# picture is not what a user on Windows sees. Qt takes the controls' font from the system's
# message font (Tahoma in Wine, through "MS Shell Dlg" for dialogs); the page asks for Arial.
cat >"$out/fonts.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Tahoma"="Liberation Sans"
"Segoe UI"="Liberation Sans"
"MS Shell Dlg"="Liberation Sans"
"MS Shell Dlg 2"="Liberation Sans"
"Microsoft Sans Serif"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
REG
wine regedit /S "$(winepath -w "$out/fonts.reg")" >/dev/null 2>&1

password='wine-pass-7'
printf '%s\n' "$password" | wine "$bin/velkor-set-password.exe" ||
    fail "velkor-set-password.exe failed"

"$chat_sim" --port 0 --callsign N0CALL --password "$password" --rate 8 >"$out/chat-sim.log" 2>&1 &
pids+=($!)
port=""
for _ in $(seq 50); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$out/chat-sim.log")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || fail "the chat simulator did not start: $(cat "$out/chat-sim.log")"

printf '%s\r\n' \
    '[LOGIN]' 'Callsign=N0CALL' \
    '[WATCH_TEXTS]' 'Text1=PA3XKV' 'Prompt1=ON' 'Text2=EME' 'Text3=tropo' 'Sound=ON' \
    '[BEHAVIOUR]' 'AutomaticAlignment=ON' \
    '[SERVER]' 'Host=127.0.0.1' "Port=$port" >"$folder/VelkorClient.ini"

# The Windows platform plugin, as on Windows; Wine's trace of winmm shows each PlaySound call.
WINEDEBUG=-all,trace+winmm timeout 180 wine "$bin/velkor-screenshot.exe" --desktop-services \
    --then-watch 'Wine-check' "$(winepath -w "$out/windows-main-window.png")" \
    "$(winepath -w "$folder")" >"$out/window.log" 2>"$out/wine-trace.log" ||
    fail "the window did not show the traffic: $(tail -5 "$out/window.log" "$out/wine-trace.log")"

[ -s "$out/windows-main-window.png" ] || fail "no picture was saved"
grep -q '^Text9=Wine-check' "$folder/VelkorClient.ini" ||
    fail "the ninth watch text did not reach the settings file"
grep -q 'PlaySound' "$out/wine-trace.log" || fail "no PlaySound call was traced for a watch hit"
echo "window under Wine: logged in with the Credential Manager's password, showed the traffic," \
    "played the warning through PlaySoundW (Wine has no sound output here), wrote the settings;" \
    "picture: $out/windows-main-window.png"

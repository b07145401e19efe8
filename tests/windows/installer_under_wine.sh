#!/usr/bin/env bash
# The Windows installer under Wine, as a user with no right to write into Program Files:
#   - a silent install (/S) puts the program under Program Files with a Start-menu entry;
#   - the installed program, whose folder does not accept new files, keeps the settings that
#     the user enters (the chat server, typed into the dialog that opens by itself) in
#     %APPDATA%\velkor-client, not beside itself;
#   - a silent uninstall removes the program and its Start-menu entry and leaves those
#     settings alone.
# Run as root, the Wine part runs as the unprivileged user "nobody": root may write anywhere,
# so only an ordinary user shows where the settings go.
#   tests/windows/installer_under_wine.sh SETUP.exe OUT
set -euo pipefail
if [ -z "${VELKOR_UNDER_XVFB:-}" ]; then
    # -ac: the unprivileged user may use the display without the caller's X authority file.
    VELKOR_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -ac" "$0" "$@"
fi
setup=$(realpath "$1")
out=$(realpath -m "$2")
rm -rf "$out"
mkdir -p "$out"

fail() {
    echo "installer under Wine: $*" >&2
    exit 1
}

# The Wine prefix and the installer copy live in $work: $out itself when the caller is an
# ordinary user, else a folder in /tmp that "nobody" can reach (the caller's may be closed).
work=$out
as_user=()
run_user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    run_user=nobody
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    work=$(mktemp -d /tmp/velkor-installer-test.XXXXXX)
    chmod 755 "$work"
    chown nobody:nogroup "$work"
fi
cp "$setup" "$work/setup.exe"
chown --reference="$work" "$work/setup.exe"
setup=$work/setup.exe
run() {
    "${as_user[@]}" env HOME="$work/home" USER="$run_user" LOGNAME="$run_user" \
        WINEPREFIX="$work/wine-prefix" WINEARCH=win64 WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY="$DISPLAY" XAUTHORITY= "$@"
}
run mkdir -p "$work/home"
cleanup() {
    run wineserver --kill 2>/dev/null || true
    if [ "$work" != "$out" ]; then
        # What the program wrote is kept for a look after a failure.
        cp "${app_data:-/nonexistent}/VelkorClient.ini" "$out/" 2>/dev/null || true
        rm -rf "$work"
    fi
}
trap cleanup EXIT
run wineboot --init >/dev/null 2>&1

drive=$work/wine-prefix/drive_c
installed=$drive/Program\ Files/velkor-client
start_menu=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Velkor\ Chat\ Client
app_data=$drive/users/$run_user/AppData/Roaming/velkor-client

run wine "$setup" /S
[ -f "$installed/velkor-client.exe" ] || fail "nothing was installed in $installed"
[ -f "$installed/platforms/qwindows.dll" ] || fail "the platform plugin was not installed"
[ -f "$start_menu/Velkor Chat Client.lnk" ] || fail "no Start-menu entry in $start_menu"

# Program Files as a user sees it: no new files there.
chmod -R a-w "$installed"
run wine 'C:\Program Files\velkor-client\velkor-client.exe' >"$out/program.log" 2>&1 &
program=$!
dialog=""
for _ in $(seq 120); do
    dialog=$(xdotool search --name '^Chat server$' 2>/dev/null | head -1 || true)
    [ -n "$dialog" ] && break
    sleep 0.5
done
[ -n "$dialog" ] || fail "the chat-server dialog did not open: $(tail -5 "$out/program.log")"
sleep 1
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool type --delay 50 'chat.example.org'
xdotool key Return
for _ in $(seq 40); do
    grep -qs '^Host=chat.example.org' "$app_data/VelkorClient.ini" && break
    sleep 0.5
done
run wineserver --kill || true
wait "$program" 2>/dev/null || true
grep -qs '^Host=chat.example.org' "$app_data/VelkorClient.ini" ||
    fail "the chat server typed in did not reach $app_data/VelkorClient.ini"
[ ! -e "$installed/VelkorClient.ini" ] || fail "settings were written beside the installed program"

chmod -R u+w "$installed"
# The uninstaller runs from a copy of itself in the temporary folder and returns at once.
run wine 'C:\Program Files\velkor-client\uninstall.exe' /S
# It removes the program's folder first and the Start-menu entry after it.
for _ in $(seq 120); do
    [ ! -e "$installed" ] && [ ! -e "$start_menu" ] && break
    sleep 0.5
done
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -5)"
[ ! -e "$start_menu" ] || fail "the uninstaller left the Start-menu entry"
grep -qs '^Host=chat.example.org' "$app_data/VelkorClient.ini" ||
    fail "the uninstaller removed the user's settings"
echo "installer under Wine: installed under Program Files with a Start-menu entry, the" \
    "program kept its settings in %APPDATA%\\velkor-client, the uninstaller removed the" \
    "program and left the settings"

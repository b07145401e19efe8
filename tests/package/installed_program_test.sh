#!/usr/bin/env bash
# The built package, unpacked into a scratch root, started headless as a user who cannot write
# the program's folder: the settings it writes land in that user's configuration folder and
# nowhere else. Started by root, whose rights reach the program's folder, the same program keeps
# its settings beside itself. Needs root (to act as another user); skipped (77) otherwise.
# Usage: installed_program_test.sh PACKAGE_FOLDER
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: only root can start the program as another user"
    exit 77
fi
debs=("$1"/velkor-client_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single package in $1" >&2; exit 1; }

user=65534 # "nobody": no rights on the unpacked files, which belong to root
scratch=$(mktemp -d /tmp/velkor-package-test.XXXXXX)
program=""
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
chmod 755 "$scratch"
root=$scratch/root
dpkg -x "${debs[0]}" "$root"
folder=$root/usr/lib/velkor-client

fail() { echo "FAIL: $*" >&2; exit 1; }
file_list() { (cd "$1" && find . | sort); }

# Starts the unpacked program through its /usr/bin link, as the given user, until the file
# given holds the text given (a setting that the start-up writes back), then ends it.
run_until() { # uid home file text
    local uid=$1 home=$2 file=$3 text=$4
    local runtime=$scratch/runtime-$uid
    mkdir -p "$runtime" && chown "$uid:$uid" "$runtime" && chmod 700 "$runtime"
    setpriv --reuid="$uid" --regid="$uid" --clear-groups -- \
        env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
        QT_QPA_PLATFORM=offscreen "$root/usr/bin/velkor-client" >"$scratch/output-$uid" 2>&1 &
    program=$!
    for _ in $(seq 200); do
        if grep -q "$text" "$file" 2>/dev/null; then break; fi
        kill -0 "$program" 2>/dev/null || { cat "$scratch/output-$uid" >&2; fail "the program ended"; }
        sleep 0.1
    done
    kill "$program" && wait "$program" 2>/dev/null || true
    program=""
    grep -q "$text" "$file" || { cat "$scratch/output-$uid" >&2; fail "$file never held $text"; }
}

# A setting that the start-up writes back in another form: a ticked box is stored as "ON".
settings=$'[BEHAVIOUR]\r\nAutomaticAlignment=on\r\n'
written=$'[BEHAVIOUR]\r\nAutomaticAlignment=ON\r\n'
before=$(file_list "$root")

# 1. A user who cannot write the program's folder: ~/.config/velkor-client/VelkorClient.ini.
home=$scratch/home
config=$home/.config/velkor-client
mkdir -p "$config"
printf %s "$settings" >"$config/VelkorClient.ini"
chown -R "$user:$user" "$home"
run_until "$user" "$home" "$config/VelkorClient.ini" "AutomaticAlignment=ON"
cmp -s <(printf %s "$written") "$config/VelkorClient.ini" ||
    fail "unexpected settings: $(cat -A "$config/VelkorClient.ini")"
[ "$(stat -c %u "$config/VelkorClient.ini")" = "$user" ] || fail "the settings file changed hands"
[ "$(file_list "$root")" = "$before" ] || fail "the program wrote into its folder: $(diff <(echo "$before") <(file_list "$root"))"
[ "$(cd "$home" && find . -type f)" = "./.config/velkor-client/VelkorClient.ini" ] ||
    fail "more than the settings in the user's home: $(cd "$home" && find . -type f)"

# 2. Root, who can write the program's folder: the settings stay beside the program.
root_home=$scratch/root-home
mkdir -p "$root_home/.config/velkor-client"
printf %s "$settings" >"$root_home/.config/velkor-client/VelkorClient.ini"
printf %s "$settings" >"$folder/VelkorClient.ini"
run_until 0 "$root_home" "$folder/VelkorClient.ini" "AutomaticAlignment=ON"
cmp -s <(printf %s "$settings") "$root_home/.config/velkor-client/VelkorClient.ini" ||
    fail "root's configuration folder was used although the program's folder can be written"

echo "ok: $(basename "${debs[0]}"): settings in the user's configuration folder, beside the program for root"

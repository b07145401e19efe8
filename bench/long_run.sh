#!/usr/bin/env bash
# The long run: figures, not a test.
#  1. 100,000 chunks of realistic traffic through velkor-replay built with AddressSanitizer,
#     whose leak checker runs at its end; resident memory after 10,000 and after 100,000 chunks.
#  2. The real window (velkor-soak, same build) fed by velkor-chat-sim at 500 lines a second
#     for 150 s; resident memory after 20 s (10,000 lines) and at the end; leak check at exit.
# Usage: bench/long_run.sh [CHUNKS] [SECONDS] [RATE]   (defaults 100000 150 500)
# Builds into build-sanitize/ (scripts/build-sanitized.sh); exit status 1 on a leak or a
# growth of more than 10 %. ASan's own bookkeeping (shadow memory, a quarantine of freed
# blocks) makes resident memory much larger there: LONG_RUN_PLAIN=1 runs the ordinary build
# in build/ instead, for memory figures without it (and without the leak check).
set -euo pipefail
cd "$(dirname "$0")/.."
chunks=${1:-100000}
seconds=${2:-150}
rate=${3:-500}
if [ -n "${LONG_RUN_PLAIN:-}" ]; then
    build_dir=${BUILD_DIR:-build}
    scripts/build.sh "$build_dir" velkor-replay velkor-soak velkor-chat-sim >/dev/null
else
    build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
    scripts/build-sanitized.sh velkor-replay velkor-soak velkor-chat-sim >/dev/null
fi
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan-suppressions.txt:print_suppressions=0
work=$(mktemp -d /tmp/velkor-long-run.XXXXXX)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
failed=0

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
wait_lines() { # file count pid
    while [ "$(wc -l <"$1")" -lt "$2" ]; do
        kill -0 "$3" 2>/dev/null || return 1
        sleep 0.2
    done
}
grown() { # before after: the growth in per cent, one decimal
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f", 100 * (b - a) / a }'
}
too_much() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(b > 1.1 * a) }'; }

# Realistic traffic: chat lines, DX spots and notices, some whole, some cut, some merged.
records() { # first count
    awk -v first="$1" -v count="$2" 'BEGIN {
        split("Q7XY Anna|G4XQJ Nigel|OK1ZVW Jan|SM5QXT Lars|DL1ZQX Kurt|PA3XKV Piet", who, "|")
        split("gd evening all|any EME tonight on 432?|tropo is up to the north|tnx for the qso|cq cq 144.300|<20m> & more|QRV in 5 min", say, "|")
        for (i = first; i < first + count; i++) {
            t = sprintf("%02d%02d", int(i / 60) % 24, i % 60)
            kind = i % 10
            if (kind < 6) line = t " " who[i % 6 + 1] "> " say[i % 7 + 1] "\\r\\n"
            else if (kind < 8) line = t "Z DX de " substr(who[i % 6 + 1], 1, index(who[i % 6 + 1], " ") - 1) ": 144300.0 SM5QXT JO89 tnx qso 559\\r\\n"
            else if (kind == 8) line = substr(t " " who[i % 6 + 1] "> a line cut in two\\r\\n", 1, 14)
            else line = "notice: " who[i % 6 + 1] " has logged out\\r\\n" t " " who[1] "> and back\\r\\n"
            printf "{\"chunk\": \"%s\"}\n", line
        }
    }'
}

# 1. The replay.
warm=$((chunks / 10))
mkfifo "$work/in"
"$build_dir/bin/velkor-replay" <"$work/in" >"$work/out" 2>"$work/replay.err" &
replay=$!
exec 3>"$work/in"
{
    echo '{"format": ["100", "Arial", "2"]}'
    echo '{"slots": [["EME", false], ["tropo", true]], "sound": true}'
    echo '{"callsign": "Q1TST", "password": "pw"}'
    echo '{"connect": true}'
    echo '{"chunk": "login: "}'
    echo '{"chunk": "Password: "}'
    records 0 "$((warm - 2))"
} >&3
wait_lines "$work/out" "$warm" "$replay"
rss_warm=$(rss "$replay")
records "$warm" "$((chunks - warm))" >&3
wait_lines "$work/out" "$chunks" "$replay"
rss_end=$(rss "$replay")
exec 3>&-
replay_status=0
wait "$replay" || replay_status=$?
echo "replay: $chunks chunks; resident KiB after $warm: $rss_warm, after $chunks: $rss_end ($(grown "$rss_warm" "$rss_end") %); exit status $replay_status"
if [ "$replay_status" -ne 0 ] || too_much "$rss_warm" "$rss_end"; then
    failed=1
    grep -m 20 -E "ERROR|SUMMARY|leak" "$work/replay.err" || true
fi

# 2. The window.
folder="$work/window"
mkdir -p "$folder"
cp "$build_dir/bin/VelkorClient.html" "$build_dir/bin/warning.wav" "$folder/"
"$build_dir/bin/velkor-chat-sim" --port 0 --rate "$rate" >"$work/sim.log" 2>&1 &
for _ in $(seq 100); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/sim.log")
    [ -n "$port" ] && break
    sleep 0.1
done
printf '[LOGIN]\r\nCallsign=Q1TST\r\n[WATCH_TEXTS]\r\nText1=EME\r\nSound=OFF\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=%s\r\n' \
    "$port" >"$folder/VelkorClient.ini"
warmup=$((10000 / rate))
window_status=0
QT_QPA_PLATFORM=offscreen "$build_dir/bin/velkor-soak" "$folder" "$seconds" "$warmup" \
    >"$work/soak.out" 2>"$work/soak.err" || window_status=$?
echo "window: $seconds s at $rate lines/s: $(cat "$work/soak.out"); exit status $window_status"
if [ "$window_status" -ne 0 ]; then
    failed=1
    grep -m 20 -E "ERROR|SUMMARY|leak" "$work/soak.err" || true
fi
exit $failed

#!/usr/bin/env bash
# How long the warning sound holds the window, against a PulseAudio server of its own with a
# null sink left at its defaults (no stream keeps it awake between plays, as on a desktop where
# nothing else plays), and then against the same server kept awake by a silent stream.
# Prints bench_sound_play's figures for each: first, min, median, p90 and max of the hold.
# Usage: bash bench/sound_hold.sh [build folder] [plays]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
plays=${2:-30}
bench=$build_dir/bin/bench_sound_play
[ -x "$bench" ] || VELKOR_BUILD_BENCH=ON scripts/build.sh "$build_dir" bench_sound_play >/dev/null
source bench/pulse-bench-lib.sh
start_private_null_sink

echo "== null sink at its defaults (idle between plays)"
"$bench" "$plays"
echo "== null sink kept awake by a silent 20 ms stream"
pacat --latency-msec=20 --raw /dev/zero >/dev/null 2>&1 &
keep_awake=$!
sleep 1
"$bench" "$plays"
kill "$keep_awake" 2>/dev/null || true

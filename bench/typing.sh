#!/usr/bin/env bash
# How long a typed line takes from its key press to the socket while watch hits arrive five
# reads a second, each with the real warning sound (0.45 s) into a PulseAudio null sink of this
# run's own: with BEHAVIOUR WaitForSound=ON (the sound holds the window) and OFF. Prints the
# min, median and max of 20 presses for each.
# Usage: bash bench/typing.sh [build folder]   (BENCH_NO_BUILD=1: the binaries as they are)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
if [ -z "${BENCH_NO_BUILD:-}" ]; then
    scripts/build.sh "$build_dir" velkor-chat-sim velkor-burst-bench >/dev/null
fi
source bench/pulse-bench-lib.sh
start_private_null_sink
hits=$pulse_work/hits.txt
for i in 0 1 2 3 4 5 6 7 8 9; do
    printf '%04d DL7ZQM Juergen> EME sked %d tonight\n' "$((1200 + i))" "$i"
done >"$hits"
source bench/sim-bench-lib.sh
for wait in ON OFF; do
    BENCH_ARGS="--wait-for-sound $wait" bench_against_sim "$build_dir" "$pulse_work/sim.log" \
        typing unused --transcript "$hits" --loop --rate 5 2>/dev/null | grep design= || true
done

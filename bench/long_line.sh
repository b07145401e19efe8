#!/usr/bin/env bash
# Memory of the real window (offscreen) when the server sends one huge line without a line end
# (velkor-chat-sim --long-line), then one ordinary line: the peak resident memory, and the
# resident memory 1.5 s after the ordinary line was shown, against a run without the long line.
# Usage: bash bench/long_line.sh [build folder] [bytes, default 50000000]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
bytes=${2:-50000000}
scripts/build.sh "$build_dir" velkor-chat-sim velkor-burst-bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
marker="END OF LONG LINE 73"
printf '2359 Q1END End> %s\n' "$marker" >"$work/last.txt"

source bench/sim-bench-lib.sh
run_one() { # long-line bytes -> one line of figures
    local long=()
    [ "$1" -gt 0 ] && long=(--long-line "$1")
    bench_against_sim "$build_dir" "$work/sim.log" pieces "$marker" --transcript "$work/last.txt" \
        --burst 1 --rate 0 --once "${long[@]}"
}

field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p"; }
printf '%-24s %9s %8s %10s\n' run shown_s peak_mb settled_mb
for size in 0 "$bytes"; do
    figures=$(run_one "$size")
    printf '%-24s %9s %8s %10s\n' "long line of $size bytes" "$(field shown_s <<<"$figures")" \
        "$(field peak_mb <<<"$figures")" "$(field settled_mb <<<"$figures")"
done

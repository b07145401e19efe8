#!/usr/bin/env bash
# Bursts of chat traffic from velkor-chat-sim into the real window (offscreen), through the
# chat view as it is (pieces, laid out once per frame) and as it was (whole page rendered at
# every cut), and into a reader that only counts bytes. Prints the median of RUNS runs (default
# 3) for each burst and design, and the ratios.
#   1: 20,000 chat lines and DX spots (about 1.5 MB), as fast as the client takes them
#   2: the same, every line its own write
#   3: one line of 1 MiB, then 1,000 ordinary lines
# Usage: [SPOTS=open] [DESIGNS="pieces"] bash bench/burst.sh [build folder]   (SPOTS=open: the
# DX spots window is shown during each burst of the window's designs; closed by default;
# DESIGNS: which of pieces, whole and count to run, all three by default; BENCH_NO_BUILD=1
# runs the binaries already in the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
runs=${RUNS:-3}
if [ -z "${BENCH_NO_BUILD:-}" ]; then
    scripts/build.sh "$build_dir" velkor-chat-sim velkor-burst-bench >/dev/null
fi
designs=${DESIGNS:-pieces whole count}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
marker="END OF BURST 73"

python3 - "$work" "$marker" <<'PY'
import random, sys
work, marker = sys.argv[1], sys.argv[2]
random.seed(7)
calls = ["DL7ZQM Juergen", "G4XQJ Nigel", "OK1ZVW Petr", "SM5QXT Lars", "PA3XKV Kees",
         "I2WPX Marco", "F6DKQ Alain", "EA3GHZ Jordi", "OH2BNX Mika", "SP9QRT Adam"]
texts = ["good morning all, 144.300 is quiet here", "any EME tonight on 432?",
         "tropo is up to the north, 59 both ways", "thanks for the QSO, 73",
         "QRV on 10368 in 5 minutes", "my skeds: 1296 at 1900 UTC", "meteor scatter pings only"]
def line(i):
    t = f"{(i // 60) % 24:02d}{i % 60:02d}"
    if i % 7 == 0:
        return (f"{t}Z DX de {random.choice(calls).split()[0]}: "
                f"{random.choice(['144300.0', '432100.0', '1296200.0'])} "
                f"{random.choice(calls).split()[0]} {random.choice(['EME', 'tropo', 'MS'])} JO62")
    return f"{t} {random.choice(calls)}> {random.choice(texts)} ({i})"
with open(f"{work}/lines.txt", "w") as f:
    for i in range(19999):
        f.write(line(i) + "\n")
    f.write(f"2359 Q1END End> {marker}\n")
with open(f"{work}/long.txt", "w") as f:
    f.write(("1234 EA3GHZ Jordi> " + "a very long line without end " * 36200)[:1 << 20] + "\n")
    for i in range(999):
        f.write(line(i) + "\n")
    f.write(f"2359 Q1END End> {marker}\n")
PY

source bench/sim-bench-lib.sh
run_one() { # burst design -> one line of figures
    local lines=$1 merge=$2 transcript=$3 design=$4
    bench_against_sim "$build_dir" "$work/sim.log" "$design" "$marker" --transcript "$transcript" \
        --burst "$lines" --merge "$merge" --rate 0 --once
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p"; }

printf '%-34s %-7s %9s %7s %8s %9s\n' burst design shown_s cpu_s peak_mb stall_ms
bursts=("20,000 lines, large writes|20000|400|$work/lines.txt"
        "20,000 lines, one write each|20000|1|$work/lines.txt"
        "1 MiB line, then 1,000 lines|1001|1|$work/long.txt")
for burst in "${bursts[@]}"; do
    IFS='|' read -r name lines merge transcript <<<"$burst"
    declare -A shown=()
    for design in $designs; do
        : >"$work/results"
        for _ in $(seq "$runs"); do
            run_one "$lines" "$merge" "$transcript" "$design" >>"$work/results"
        done
        s=$(field shown_s <"$work/results" | median)
        c=$(field cpu_s <"$work/results" | median)
        m=$(field peak_mb <"$work/results" | median)
        t=$(field longest_stall_ms <"$work/results" | median)
        shown[$design]=$s
        printf '%-34s %-7s %9s %7s %8s %9s\n' "$name" "$design" "$s" "$c" "$m" "$t"
    done
    [ -n "${shown[pieces]:-}" ] && [ -n "${shown[whole]:-}" ] && [ -n "${shown[count]:-}" ] &&
    awk -v p="${shown[pieces]}" -v w="${shown[whole]}" -v c="${shown[count]}" \
        'BEGIN { printf "%-34s whole/pieces %.1fx, pieces/count %.1fx\n", "", w / p, p / c }'
done

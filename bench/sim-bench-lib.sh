# Sourced by the benchmark scripts: bench_against_sim BUILD_DIR LOG DESIGN MARKER SIM-ARGS...
# starts velkor-chat-sim on a free port of 127.0.0.1 with SIM-ARGS, runs velkor-burst-bench
# (DESIGN, waiting for MARKER) against it, prints the bench's line of figures and stops the
# simulator. With SPOTS=open the window shows its DX spots window during the burst; BENCH_ARGS
# are more arguments for velkor-burst-bench.
bench_against_sim() {
    local build_dir=$1 log=$2 design=$3 marker=$4
    shift 4
    "$build_dir/bin/velkor-chat-sim" --port 0 "$@" >"$log" 2>&1 &
    local sim=$!
    local port=""
    for _ in $(seq 50); do
        port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$log")
        [ -n "$port" ] && break
        sleep 0.1
    done
    "$build_dir/bin/velkor-burst-bench" --port "$port" --marker "$marker" --design "$design" \
        --spots "${SPOTS:-closed}" ${BENCH_ARGS:-}
    kill "$sim" 2>/dev/null || true
    wait "$sim" 2>/dev/null || true
}

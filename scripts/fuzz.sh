#!/usr/bin/env bash
# Runs the fuzz targets of fuzz/ (libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Builds them into build-sanitize/ (scripts/build-sanitized.sh), then runs each TARGET
# (incoming, login, ini_text, port_rule, spots; default all) for SECONDS (default 20) over the seed corpus in
# fuzz/corpus/<target>/ and the inputs found by earlier runs. The seed corpus is never written:
# new inputs go to build-sanitize/fuzz/<target>/corpus/, and an input that makes a target fail
# goes to build-sanitize/fuzz/<target>/crash-* (rerun it with build-sanitize/bin/fuzz_<target>
# FILE). scripts/test.sh --full runs every target for 20 s; to search longer by hand, for
# example an hour on the incoming path on both cores:
#
#   scripts/fuzz.sh 3600 incoming            # or: FUZZ_JOBS=2 scripts/fuzz.sh 3600 incoming
#
# Exit status 1 when any target found a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
    sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'
    exit 0
fi
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(incoming login ini_text port_rule spots)
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${FUZZ_JOBS:-1}

scripts/build-sanitized.sh "${targets[@]/#/fuzz_}"

declare -A max_len=([incoming]=4096 [login]=512 [ini_text]=4096 [port_rule]=256 [spots]=1024)
failed=()
for target in "${targets[@]}"; do
    work="$build_dir/fuzz/$target"
    mkdir -p "$work/corpus"
    log="$work/last-run.log"
    status=0
    # One input at a time per job; each job gets the whole time.
    "$build_dir/bin/fuzz_$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
        -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$work/" \
        -jobs="$jobs" -workers="$jobs" "$work/corpus" "fuzz/corpus/$target" >"$log" 2>&1 ||
        status=$?
    # Each job writes fuzz-N.log into the working folder: gathered here, then removed.
    cat fuzz-*.log >>"$log" 2>/dev/null || true
    rm -f fuzz-*.log
    runs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{s += $2} END {print s + 0}')
    corpus=$(find "$work/corpus" -type f | wc -l)
    if [ $status -ne 0 ]; then
        failed+=("$target")
        echo "fuzz: $target FAILED after $runs runs; see $log and $work/crash-*" >&2
        grep -m 5 -E "^fuzz_|ERROR|SUMMARY" "$log" >&2 || true
    else
        echo "fuzz: $target: $runs runs in ${seconds}s, no failure ($corpus inputs found so far)"
    fi
done
[ ${#failed[@]} -eq 0 ]

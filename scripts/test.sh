#!/usr/bin/env bash
# Builds everything and runs every test with the services the tests need (a private D-Bus
# session with an unlocked secret service, a PulseAudio server with a null sink); then the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target for
# VELKOR_FUZZ_SECONDS (default 20) each. VELKOR_SKIP_SANITIZERS=1 leaves those two out.
#
# The tests build into build-test/ (BUILD_DIR), with warnings as errors: a folder of their own,
# so that this run and scripts/build.sh (the demo, the package) never rebuild each other's
# objects. On a busy machine the tests wait longer for what must happen: VELKOR_TEST_TIME_FACTOR
# (tests/support/test_time.h), chosen from the load before each run when not set.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase-lib.sh
build_dir=${BUILD_DIR:-build-test}
factor_given=${VELKOR_TEST_TIME_FACTOR:-}

# Sets VELKOR_TEST_TIME_FACTOR for the build (CTest's limits) and the run that follow.
choose_time_factor() {
    if [ -z "$factor_given" ]; then
        VELKOR_TEST_TIME_FACTOR=$(scripts/test-time-factor.sh)
    fi
    export VELKOR_TEST_TIME_FACTOR
    echo "   time limits of the tests: x$VELKOR_TEST_TIME_FACTOR (load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores)"
}

# Runs ctest in the test services, then names every skipped test with its reason.
run_tests() { # build_dir ctest-arguments...
    local dir=$1 status=0
    shift
    scripts/with-test-services.sh ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" \
        --output-junit "$PWD/$dir/test-report.xml" "$@" || status=$?
    scripts/print-skipped.sh "$dir/test-report.xml" || true
    return $status
}

choose_time_factor
phase_start build "building everything into $build_dir/ with warnings as errors (about 15 min on 2 cores from scratch, seconds when up to date)"
VELKOR_WERROR=ON scripts/build.sh "$build_dir"
phase_end

phase_start tests "running every test in $build_dir/ (about 5 min on 2 cores)"
run_tests "$build_dir" "$@"
phase_end

if [ -z "${VELKOR_SKIP_SANITIZERS:-}" ]; then
    # test-sanitized.sh and fuzz.sh print their own phases.
    if [ -z "$factor_given" ]; then unset VELKOR_TEST_TIME_FACTOR; fi
    scripts/test-sanitized.sh
    phase_start fuzz "each of the 5 fuzz targets for ${VELKOR_FUZZ_SECONDS:-20} s (about 1 min)"
    scripts/fuzz.sh "${VELKOR_FUZZ_SECONDS:-20}"
    phase_end
fi

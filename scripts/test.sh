#!/usr/bin/env bash
# The test command.
#   scripts/test.sh [CTEST-ARGUMENTS...]
#       builds the program, the tools and the tests once into build-test/ (BUILD_DIR), with
#       warnings as errors and for the tests alone (scripts/build.sh's VELKOR_QUICK_BUILD: -O1,
#       no debugging information, the test files compiled eight at a time), and runs every
#       ordinary test with the services the tests need (a private D-Bus session with an
#       unlocked secret service and the accessibility bus, a PulseAudio server with a null
#       sink): the window, package, screen-reader and sound tests included.
#   scripts/test.sh --full [CTEST-ARGUMENTS...]
#       that (with the benchmarks built too), then every test again built with
#       AddressSanitizer and UndefinedBehaviorSanitizer (scripts/test-sanitized.sh, into
#       build-sanitize/), then each fuzz target for VELKOR_FUZZ_SECONDS (default 20;
#       scripts/fuzz.sh). Installs what it lacks first (scripts/setup.sh --full).
#   scripts/test.sh --long [CTEST-ARGUMENTS...]
#       only what --full adds: .ci/run runs the first half, then this.
#   scripts/test.sh --configure
#       only configures build-test/ as the first line builds it, compiling nothing: the compile
#       database that clang-tidy reads (.ci/run runs it before the build).
# CTEST-ARGUMENTS (for example -R Settings, -L ui, -LE package) choose the tests of both the
# ordinary and the sanitized run; a choice that selects no test fails the run (ctest's
# --no-tests=error), so a mistyped label or -R never passes for having run nothing.
#
# build-test/ is a folder of its own, so that this run and scripts/build.sh (the demo, the
# package) never rebuild each other's objects. On a busy machine the tests wait longer for what
# must happen: VELKOR_TEST_TIME_FACTOR (tests/support/test_time.h), chosen from the load before
# each run when not set.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase-lib.sh
ordinary=true
long=false
configure_only=false
case "${1:-}" in
--configure)
    configure_only=true
    shift
    ;;
--full)
    long=true
    shift
    ;;
--long)
    ordinary=false
    long=true
    shift
    ;;
esac
build_dir=${BUILD_DIR:-build-test}
factor_given=${VELKOR_TEST_TIME_FACTOR:-}

# Builds into build_dir for the tests alone, with warnings as errors: the benchmarks too when
# $1 is ON; the targets named after it, or everything.
build_for_tests() { # ON|OFF [targets... | --configure]
    VELKOR_QUICK_BUILD=ON VELKOR_WERROR=ON VELKOR_BUILD_BENCH=$1 \
        scripts/build.sh "$build_dir" "${@:2}"
}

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
    scripts/with-test-services.sh ctest --test-dir "$dir" --output-on-failure --no-tests=error \
        -j "$(nproc)" --output-junit "$PWD/$dir/test-report.xml" "$@" || status=$?
    scripts/print-skipped.sh "$dir/test-report.xml" || true
    return $status
}

if [ "$configure_only" = true ]; then
    build_for_tests OFF --configure
    exit
fi

if [ "$long" = true ]; then
    # Before the long build, not after it: clang and its runtimes, which only this part uses.
    scripts/setup.sh --full
fi

if [ "$ordinary" = true ]; then
    choose_time_factor
    # The benchmarks are built by the full run only: no test runs them.
    if [ "$long" = true ]; then
        what="everything, the benchmarks too,"
        bench=ON
    else
        what="the program, the tools and the tests"
        bench=OFF
    fi
    phase_start build "building $what into $build_dir/ with warnings as errors (about 1.5 min on 2 cores from scratch, seconds when up to date)"
    build_for_tests "$bench"
    phase_end

    phase_start tests "running every test in $build_dir/ (about 1 min on 2 cores)"
    run_tests "$build_dir" "$@"
    phase_end
elif [ "$long" = true ]; then
    # The first half ran before (.ci/run): the benchmarks still have to compile.
    phase_start bench-build "building the benchmarks into $build_dir/ with warnings as errors (seconds after the test build)"
    build_for_tests ON
    phase_end
fi

if [ "$long" = true ]; then
    # test-sanitized.sh prints its own phases and chooses its own time factor.
    if [ -z "$factor_given" ]; then unset VELKOR_TEST_TIME_FACTOR; fi
    scripts/test-sanitized.sh "$@"
    phase_start fuzz "each of the 5 fuzz targets for ${VELKOR_FUZZ_SECONDS:-20} s (about 2 min)"
    scripts/fuzz.sh "${VELKOR_FUZZ_SECONDS:-20}"
    phase_end
fi

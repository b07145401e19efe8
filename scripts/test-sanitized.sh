#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (clang, into
# build-sanitize/) and runs them all, the windowed ones too, inside the test services, with
# leak checking on. Any sanitizer report fails the test it happened in. Extra arguments go to
# ctest (for example -L core); arguments that select no test fail the run. The tests' time
# limits are three times longer here, and times VELKOR_TEST_TIME_FACTOR, chosen from the load
# when not set (scripts/test-time-factor.sh).
# The package tests (label package) are left out: a .deb of sanitizer builds checks nothing
# that the ordinary run's .deb does not, and making it is the slowest test of all.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase-lib.sh
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
export VELKOR_TEST_TIME_FACTOR=${VELKOR_TEST_TIME_FACTOR:-$(scripts/test-time-factor.sh)}
echo "   time limits of the tests: x$VELKOR_TEST_TIME_FACTOR, and x3 for the sanitizers (load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores)"

phase_start sanitizer-build "building everything again with clang, AddressSanitizer and UndefinedBehaviorSanitizer into $build_dir/ (about 2.5 min on 2 cores from scratch)"
scripts/build-sanitized.sh
phase_end

phase_start sanitizer-tests "running every test but the package tests under the sanitizers (about 1.5 min on 2 cores)"
suppressions=$(pwd)/scripts/lsan-suppressions.txt
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0
# ctest heeds only the last -LE it is given: a label exclusion of the caller's joins this one.
exclude='^package$'
callers_exclude=
arguments=()
while [ $# -gt 0 ]; do
    case $1 in
    -LE | --label-exclude)
        [ $# -ge 2 ] || {
            echo "test-sanitized: $1 needs a regular expression" >&2
            exit 2
        }
        exclude="$exclude|$2"
        callers_exclude="${callers_exclude:+$callers_exclude|}$2"
        shift 2
        ;;
    *)
        arguments+=("$1")
        shift
        ;;
    esac
done
# A choice of the caller's that picks package tests alone (-L package) picks nothing here, which
# is no fault; one that picks no test at all fails below, as in the ordinary run.
count_tests() { ctest --test-dir "$build_dir" -N "$@" 2>/dev/null | sed -n 's/^Total Tests: //p'; }
if [ "$(count_tests -LE "$exclude" "${arguments[@]}")" = 0 ] &&
    [ "$(count_tests ${callers_exclude:+-LE "$callers_exclude"} "${arguments[@]}")" != 0 ]; then
    echo "test-sanitized: every test chosen is a package test, which this run leaves out"
    phase_end
    exit 0
fi
status=0
scripts/with-test-services.sh ctest --test-dir "$build_dir" --output-on-failure --no-tests=error \
    -j "$(nproc)" --output-junit "$PWD/$build_dir/test-report.xml" -LE "$exclude" \
    "${arguments[@]}" || status=$?
scripts/print-skipped.sh "$build_dir/test-report.xml" || true
phase_end
exit $status

#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (clang, into
# build-sanitize/) and runs them all, the windowed ones too, inside the test services, with
# leak checking on. Any sanitizer report fails the test it happened in. Extra arguments go to
# ctest (for example -R core).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
scripts/build-sanitized.sh
suppressions=$(pwd)/scripts/lsan-suppressions.txt
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0
scripts/with-test-services.sh ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"

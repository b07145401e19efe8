#!/usr/bin/env bash
# Builds everything and runs every test with the services the tests need (a private D-Bus
# session with an unlocked secret service, a PulseAudio server with a null sink); then the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target for
# VELKOR_FUZZ_SECONDS (default 20) each. VELKOR_SKIP_SANITIZERS=1 leaves those two out.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
VELKOR_WERROR=ON scripts/build.sh "$build_dir" # our own build stays free of warnings
scripts/with-test-services.sh ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
if [ -z "${VELKOR_SKIP_SANITIZERS:-}" ]; then
    scripts/test-sanitized.sh
    scripts/fuzz.sh "${VELKOR_FUZZ_SECONDS:-20}"
fi

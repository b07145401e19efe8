#!/usr/bin/env bash
# What a screen reader says during busy chat traffic, and how fast keys reach it
# (bench/orca_busy.py): built into build-test/, run in the test services on a display of its
# own.
# Usage: bash bench/orca_busy.sh [HITS|ALL] [SECONDS]   (defaults: HITS, 60)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-test}
cmake --build "$build_dir" --target velkor-client velkor-chat-sim velkor-set-password >/dev/null
bin=$build_dir/bin
scripts/with-test-services.sh tests/accessibility/with-accessibility-display.sh /usr/bin/python3 \
    bench/orca_busy.py "$bin/velkor-client" "$bin/velkor-set-password" "$bin/velkor-chat-sim" \
    "${1:-HITS}" "${2:-60}"

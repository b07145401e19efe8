#!/usr/bin/env bash
# The real window (offscreen) with rigctld and rotctld (hamlib's dummies on 127.0.0.1) set as
# its radio and rotator: the longest stall of its event loop while both are polled every
# second, after rotctld is killed, and after it is started again (bench/station/main.cpp).
# Usage: bash bench/station.sh [build folder] [seconds per phase, default 8]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
scripts/build.sh "$build_dir" velkor-station-bench >/dev/null
"$build_dir/bin/velkor-station-bench" "${2:-8}" 2> >(grep -v -e 'This plugin does not support' -e XDG_RUNTIME_DIR >&2)

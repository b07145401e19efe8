#!/usr/bin/env bash
# Prints how much longer the tests should wait on this machine now (VELKOR_TEST_TIME_FACTOR,
# see tests/support/test_time.h): 1 on a quiet machine, and one more for each time the load of
# the last minute fills the cores again, up to 4. With an argument N, never less than N.
set -euo pipefail
floor=${1:-1}
read -r load _ </proc/loadavg
cores=$(nproc)
awk -v load="$load" -v cores="$cores" -v floor="$floor" 'BEGIN {
    factor = int(load / cores) + 1
    if (factor > 4) factor = 4
    if (factor < floor) factor = floor
    print factor
}'

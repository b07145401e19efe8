#!/usr/bin/env bash
# Start-up of the real program under Xvfb with the test services (session bus, secret
# service, audio server): time from process start to the first paint of the window having
# been flushed, and resident memory at that moment. The program runs from a folder of its
# own with its page file and sound, as installed; a probe plugin ends it after that paint.
# Prints each run and the median of RUNS runs (default 15; the first run warms the caches
# and is not counted).
# Usage: bash bench/startup.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath -m "${1:-build}")
export RUNS=${RUNS:-15}
if [ -z "${VELKOR_SERVICES_INNER:-}" ]; then
    scripts/build.sh "$build_dir" velkor-client velkorstartupprobe >/dev/null
    exec scripts/with-test-services.sh bash "$0" "$build_dir"
fi

work=$(mktemp -d)
display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
cp "$build_dir/bin/velkor-client" "$build_dir/bin/VelkorClient.html" "$build_dir/bin/warning.wav" \
    "$work/"

DISPLAY=$display QT_PLUGIN_PATH="$build_dir/bench-plugins" \
    QT_QPA_GENERIC_PLUGINS=velkorstartupprobe python3 - "$work/velkor-client" <<'PY'
import os, statistics, subprocess, sys, time
program, runs = sys.argv[1], int(os.environ["RUNS"])
shown, rss = [], []
for run in range(runs + 1):
    start = time.monotonic_ns()
    out = subprocess.run([program], capture_output=True, text=True, timeout=30).stdout
    fields = dict(f.split("=") for f in out.split())
    ms = (int(fields["first_paint_ns"]) - start) / 1e6
    mb = int(fields["rss_kb"]) / 1024
    print(f"run {run}: shown after {ms:.0f} ms, {mb:.1f} MB resident" + (" (warm-up)" if run == 0 else ""))
    if run:
        shown.append(ms)
        rss.append(mb)
print(f"median of {runs}: shown after {statistics.median(shown):.0f} ms "
      f"(min {min(shown):.0f}, max {max(shown):.0f}), {statistics.median(rss):.1f} MB resident")
PY

#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a layer above its own. The layers, lowest
# first: core < display, settings < connection < session < platform < ui < desktop < app.
# display and settings stand side by side: neither may include the other. Every folder of src/
# must have a rank here, every quoted include must name its header from src/ ("layer/...", the
# layer one of these), and no include may climb with "..": a path that leaves its folder could
# reach any layer unseen. tests/ may include anything; tools/, bench/ and fuzz/ may include any
# layer, but not the tests' harness (tests/support/: GoogleTest and the tests' wait limits,
# "support/..." or GoogleTest's own headers), so that their programs and the stand-ins they share
# build without it.
#   scripts/check-layers.sh [SOURCE_ROOT]   check SOURCE_ROOT/src (default: this checkout)
#   scripts/check-layers.sh --self-test     also prove on a scratch copy that a planted upward
#                                           include, a sideways one, an include with ".." and
#                                           one from no known layer, and the harness included
#                                           from tools/, are found
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Prints one line per forbidden include; returns 1 when there is any. One grep and one awk over
# the whole tree: the machines this runs on are busy.
check() {
    local root=$1 found=0
    [ -d "$root/src" ] || {
        echo "check-layers: no folder $root/src" >&2
        return 2
    }
    (cd "$root" && grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' src || true) |
        awk '
        BEGIN {
            rank["core"] = 0; rank["display"] = 1; rank["settings"] = 1; rank["connection"] = 2
            rank["session"] = 3; rank["platform"] = 4; rank["ui"] = 5; rank["desktop"] = 6
            rank["app"] = 7
            found = 0
        }
        {
            # src/LAYER/[GROUP/]file:LINE:#include "OTHER/header.h"
            split($0, part, ":")
            split(part[1], path, "/")
            layer = path[2]
            where = part[1] ":" part[2]
            text = substr($0, length(part[1]) + length(part[2]) + 3)
            sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", text)
            quoted = substr(text, 1, 1) == "\""
            text = substr(text, 2)
            sub(/[">].*$/, "", text)
            if (!(layer in rank)) {
                if (!(layer in unknown)) {
                    print "src/" layer ": no known layer (add it to scripts/check-layers.sh)"
                    unknown[layer] = 1
                }
                found = 1
                next
            }
            if (text ~ /(^|\/)\.\.(\/|$)/) {
                print where ": the include " text " climbs with .. (name it from src/)"
                found = 1
                next
            }
            slash = index(text, "/")
            included = slash > 0 ? substr(text, 1, slash - 1) : ""
            if (quoted && !(included in rank)) {
                print where ": the include " text " names no layer (name it from src/: layer/...)"
                found = 1
                next
            }
            if ((included in rank) && included != layer && rank[included] >= rank[layer]) {
                print where ": layer " layer " includes " included " (a layer above or beside it)"
                found = 1
            }
        }
        END { exit found }' || found=1
    # The tests' harness outside tests/.
    local harness
    harness=$(cd "$root" && for folder in tools bench fuzz; do
        [ -d "$folder" ] || continue
        grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
            '^[[:space:]]*#[[:space:]]*include[[:space:]]*("support/|<(gtest|gmock)/)' "$folder" ||
            true
    done)
    if [ -n "$harness" ]; then
        printf '%s\n' "$harness" | sed 's/$/ (the tests'"'"' harness belongs to tests\/ alone)/'
        found=1
    fi
    return $found
}

self_test() {
    local scratch status=0
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' RETURN
    mkdir -p "$scratch/src/core" "$scratch/src/display" "$scratch/src/settings" "$scratch/src/ui"
    printf '#include "core/a.h"\n#include <string>\n' >"$scratch/src/display/b.h"
    printf '#include "settings/c.h"\n#include "display/b.h"\n' >"$scratch/src/ui/d.cpp"
    printf '#pragma once\n' >"$scratch/src/core/a.h"
    printf '#include "core/a.h"\n' >"$scratch/src/settings/c.h"
    if ! check "$scratch" >/dev/null; then
        echo "check-layers self-test: a clean tree was refused" >&2
        status=1
    fi
    printf '#include "ui/d.h"\n' >>"$scratch/src/core/a.h" # upward
    if check "$scratch" >/dev/null; then
        echo "check-layers self-test: an upward include was not found" >&2
        status=1
    fi
    printf '#pragma once\n' >"$scratch/src/core/a.h"
    printf '  #  include "settings/c.h"\n' >>"$scratch/src/display/b.h" # sideways
    if check "$scratch" >/dev/null; then
        echo "check-layers self-test: a sideways include was not found" >&2
        status=1
    fi
    printf '#include "core/a.h"\n' >"$scratch/src/display/b.h"
    local climb
    for climb in '"../ui/d.h"' '"core/../ui/d.h"' '"a.h"'; do
        printf '#pragma once\n#include %s\n' "$climb" >"$scratch/src/core/a.h"
        if check "$scratch" >/dev/null; then
            echo "check-layers self-test: the include $climb was not found" >&2
            status=1
        fi
    done
    printf '#pragma once\n' >"$scratch/src/core/a.h"
    mkdir -p "$scratch/tools/x"
    printf '#include "core/a.h"\n' >"$scratch/tools/x/y.cpp"
    if ! check "$scratch" >/dev/null; then
        echo "check-layers self-test: a tool that includes a layer was refused" >&2
        status=1
    fi
    for climb in '"support/test_time.h"' '<gtest/gtest.h>'; do
        printf '#include %s\n' "$climb" >"$scratch/tools/x/y.cpp"
        if check "$scratch" >/dev/null; then
            echo "check-layers self-test: the include $climb in tools/ was not found" >&2
            status=1
        fi
    done
    [ $status -eq 0 ] && echo "check-layers self-test: passed"
    return $status
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
    shift
fi
root=${1:-$here/..}
if check "$root"; then
    echo "check-layers: no include goes up or sideways between the layers of src/, and none reaches the tests' harness from tools/, bench/ or fuzz/"
else
    echo "check-layers: move the code or the interface into the lower layer (or inject it from above); the layers are listed at the top of scripts/check-layers.sh" >&2
    exit 1
fi

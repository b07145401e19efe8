#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every file of src/ that the build compiles
# (and the headers of src/ they include); fails on any warning. Needs only a configured build
# folder's compile_commands.json (scripts/build.sh BUILD_DIR --configure writes it, without
# compiling anything): no file of src/ includes a generated file.
#   scripts/check-tidy.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_dir=${1:-build}
clang_tidy=${CLANG_TIDY:-clang-tidy}
command -v "$clang_tidy" >/dev/null || {
    echo "check-tidy: $clang_tidy is missing; run: bash scripts/setup.sh --full" >&2
    exit 2
}
database=$build_dir/compile_commands.json
[ -f "$database" ] || {
    echo "check-tidy: no $database; run: bash scripts/build.sh $build_dir" >&2
    exit 2
}
# The sources of src/ in the database (the build's own generated files live outside src/).
mapfile -t files < <(sed -nE 's|^[[:space:]]*"file": "('"$root"'/src/[^"]*)",?$|\1|p' "$database" |
    sort -u)
[ ${#files[@]} -gt 0 ] || {
    echo "check-tidy: $database names no file of $root/src" >&2
    exit 2
}
# A few files to each clang-tidy, as many at once as there are cores; a header that several
# files include is reported once.
status=0
report=$(printf '%s\0' "${files[@]}" |
    xargs -0 -n 4 -P "$(nproc)" "$clang_tidy" -p "$build_dir" --quiet \
        --header-filter="^$root/src/" 2>&1) || status=$?
findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' <<<"$report" | sort -u || true)
if [ -n "$findings" ]; then
    printf '%s\n' "$findings" >&2
    echo "check-tidy: $(wc -l <<<"$findings") findings in src/; fix them, or for a name kept on" \
        "purpose extend the IgnoredRegexp options in .clang-tidy (and docs/glossary.md)." \
        "Rerun: bash scripts/check-tidy.sh $build_dir" >&2
    exit 1
fi
if [ $status -ne 0 ]; then
    printf '%s\n' "$report" >&2
    echo "check-tidy: $clang_tidy failed (status $status)" >&2
    exit 2
fi
echo "check-tidy: no findings in ${#files[@]} files of src/ and their headers"

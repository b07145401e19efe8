#!/usr/bin/env bash
# Fails when a C++ file of src/, tools/, tests/, bench/ or fuzz/ differs from what clang-format
# makes of it with the project's .clang-format. --fix reformats those files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || {
    echo "check-format: $clang_format is missing; run: bash scripts/setup.sh --full" >&2
    exit 2
}
mapfile -d '' files < <(find src tools tests bench fuzz -type f \
    \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 | sort -z)
if [ "${1:-}" = "--fix" ]; then
    "$clang_format" -i "${files[@]}"
    exit 0
fi
# One run over every file (fast on a busy machine); the files it names are the ones that differ.
status=0
report=$("$clang_format" --dry-run --Werror "${files[@]}" 2>&1) || status=$?
mapfile -t differ < <(sed -nE \
    's/^(.*):[0-9]+:[0-9]+: (warning|error): .*\[-Wclang-format-violations\]$/\1/p' <<<"$report" |
    sort -u)
if [ $status -ne 0 ] && [ ${#differ[@]} -eq 0 ]; then
    printf '%s\n' "$report" >&2
    echo "check-format: $clang_format failed (status $status)" >&2
    exit 2
fi
if [ ${#differ[@]} -gt 0 ]; then
    printf 'check-format: differs from .clang-format: %s\n' "${differ[@]}" >&2
    echo "check-format: to fix, run: clang-format -i ${differ[*]}" >&2
    echo "check-format: (or every file at once: bash scripts/check-format.sh --fix)" >&2
    exit 1
fi
echo "check-format: all ${#files[@]} files match .clang-format"

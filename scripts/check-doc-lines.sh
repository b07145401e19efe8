#!/usr/bin/env bash
# Fails when a line reference of the developers' pages no longer holds what it names. A
# reference is a path (with a folder, or a source file's ending) and a line, then the name of
# what is defined there, as two code spans (the name may wrap onto the next line):
#     `src/core/chat/line_hold.cpp:7` `LineHold::Take`
# It holds when that line of the file defines the name: the name followed by "(", "{" or "="
# on a line that is no call or declaration (it does not end with ";", unless it sets a value),
# with a class's own name left out for a member defined inside its class; in a CMake file, the
# command whose first word is the name (function(NAME ...), add_executable(NAME ...)). A
# path:line without a name after it is refused too, since nothing could check it.
#   scripts/check-doc-lines.sh [FILE.md...]     check these pages (default: docs/*.md, README.md)
#   scripts/check-doc-lines.sh --fix [FILE...]  also write the line found into each reference
#                                               whose name is defined once in its file
#   scripts/check-doc-lines.sh --self-test      prove on a scratch page that a reference that
#                                               holds passes, and a moved one, a call, a missing
#                                               name and a missing file are found
set -euo pipefail
cd "$(dirname "$0")/.."


# Prints the numbers of the lines of FILE that define NAME (see above), one a line.
definitions() {
    local file=$1 name=$2 short=${2##*::} cmake=0
    case $file in
    *CMakeLists.txt | *.cmake) cmake=1 ;;
    esac
    awk -v full="$name" -v short="$short" -v cmake=$cmake '
        function defines(line, name,    at, before, after, rest) {
            at = index(line, name)
            while (at > 0) {
                before = at > 1 ? substr(line, at - 1, 1) : ""
                rest = substr(line, at + length(name))
                after = rest
                sub(/^[[:space:]]*/, "", after)
                if (before !~ /[A-Za-z0-9_:.>~]/ && after ~ /^[({=]/) {
                    if (after ~ /^=/ && after !~ /^==/) {
                        return 1 # a constant or a variable given its value
                    }
                    if (line !~ /;[[:space:]]*$/ && line !~ /^[[:space:]]*(return|if|while|for|switch)[[:space:](]/) {
                        return 1
                    }
                }
                line = rest
                at = index(line, name)
            }
            return 0
        }
        # CMake: a function, a macro or a target is defined by the command that names it first.
        cmake {
            if (match($0, /^[[:space:]]*[A-Za-z_]+\([[:space:]]*[A-Za-z0-9_.-]+/)) {
                first = substr($0, RSTART, RLENGTH)
                sub(/^[^(]*\([[:space:]]*/, "", first)
                if (first == full) {
                    print NR
                }
            }
            next
        }
        {
            # Only the code: a line comment would name what it does not define.
            text = $0
            sub(/^[[:space:]]*(\/\/|#).*$/, "", text)
            if (defines(text, full) || (short != full && defines(text, short))) {
                print NR
            }
        }' "$file"
}

# Prints DOCLINE, PATH, LINE and NAME (empty when there is none), tab-separated, for each
# reference of the page; the name may stand at the start of the next line.
references() {
    awk '
        { text[NR] = $0 }
        END {
            for (n = 1; n <= NR; n++) {
                rest = text[n]
                while (match(rest, /`[A-Za-z0-9_.\/+-]+:[0-9]+`/)) {
                    ref = substr(rest, RSTART + 1, RLENGTH - 2)
                    rest = substr(rest, RSTART + RLENGTH)
                    after = rest
                    if (after ~ /^[[:space:]]*$/ && n < NR) {
                        after = text[n + 1] # the name wrapped onto the next line
                    }
                    name = ""
                    if (match(after, /^[[:space:]]*`[^`]+`/)) {
                        name = substr(after, RSTART, RLENGTH)
                        sub(/^[[:space:]]*`/, "", name)
                        sub(/(\(\))?`$/, "", name)
                    }
                    colon = match(ref, /:[0-9]+$/)
                    path = substr(ref, 1, colon - 1)
                    if (path !~ /\// && path !~ /\.(cpp|cc|h|hpp|sh|py|cmake|txt)$/) {
                        continue # a host and port, not a file
                    }
                    printf "%d\t%s\t%s\t%s\n", n, substr(ref, 1, colon - 1), substr(ref, colon + 1), name
                }
            }
        }' "$1"
}

# Checks the pages named, with paths from the current folder; FIX=1 mends the moved ones.
check() {
    local fix=$1 doc docline path line name at status=0 checked=0
    shift
    for doc in "$@"; do
        [ -f "$doc" ] || {
            echo "check-doc-lines: no file $doc" >&2
            return 2
        }
        while IFS=$'\t' read -r docline path line name; do
            checked=$((checked + 1))
            local where="$doc:$docline: $path:$line"
            if [ -z "$name" ]; then
                echo "$where names nothing after it (write \`$path:$line\` \`Function\`)" >&2
                status=1
                continue
            fi
            if [ ! -f "$path" ]; then
                echo "$where \`$name\`: no file $path (moved?)" >&2
                status=1
                continue
            fi
            local found=()
            mapfile -t found < <(definitions "$path" "$name")
            for at in "${found[@]}"; do
                [ "$at" = "$line" ] && continue 2
            done
            if [ ${#found[@]} -eq 0 ]; then
                echo "$where \`$name\`: not defined in $path (renamed or moved?)" >&2
            else
                echo "$where \`$name\`: not at line $line; defined at line ${found[*]}" >&2
                if [ "$fix" -eq 1 ] && [ ${#found[@]} -eq 1 ]; then
                    sed -i "${docline}s|\`$path:$line\`|\`$path:${found[0]}\`|" "$doc"
                    echo "  fixed: now $path:${found[0]}" >&2
                    continue
                fi
            fi
            status=1
        done < <(references "$doc")
    done
    if [ $status -eq 0 ]; then
        echo "check-doc-lines: all $checked line references hold what they name"
    fi
    return $status
}

# shellcheck disable=SC2016 # the backquotes below are the scratch page's code spans
self_test() {
    local scratch status=0
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' RETURN
    mkdir -p "$scratch/src"
    printf '%s\n' '#include "a.h"' '' 'int Thing::Do(int n) {' '    return Helper(n);' '}' \
        >"$scratch/src/a.cpp"
    try() { # EXPECTED-STATUS PAGE-TEXT...
        local expected=$1 got=0
        shift
        printf '%s\n' "$@" >"$scratch/page.md"
        (cd "$scratch" && check 0 page.md) >/dev/null 2>&1 || got=$?
        if [ "$got" -ne "$expected" ]; then
            echo "check-doc-lines self-test: status $got, not $expected, for: $*" >&2
            status=1
        fi
    }
    try 0 'Step: `src/a.cpp:3` `Thing::Do` does it.'
    try 0 'Step: `src/a.cpp:3`' '  `Thing::Do` wrapped onto the next line.'
    try 0 'A host, `chat.example.org:23`, is no reference.'
    try 1 'Moved: `src/a.cpp:1` `Thing::Do`.'
    try 1 'A call: `src/a.cpp:4` `Helper`.'
    try 1 'No name: `src/a.cpp:3`.'
    try 1 'No file: `src/b.cpp:3` `Thing::Do`.'
    printf '%s\n' 'Moved: `src/a.cpp:1` `Thing::Do`.' >"$scratch/page.md"
    (cd "$scratch" && check 1 page.md) >/dev/null 2>&1 || true
    if ! grep -q 'src/a.cpp:3' "$scratch/page.md"; then
        echo "check-doc-lines self-test: --fix did not move the reference to line 3" >&2
        status=1
    fi
    [ $status -eq 0 ] && echo "check-doc-lines self-test: passed"
    return $status
}

fix=0
case "${1:-}" in
--self-test)
    self_test
    exit
    ;;
--fix)
    fix=1
    shift
    ;;
esac
if [ $# -eq 0 ]; then
    set -- docs/*.md README.md
fi
status=0
check "$fix" "$@" || status=$?
if [ $status -ne 0 ]; then
    echo "check-doc-lines: fix the references above (bash scripts/check-doc-lines.sh --fix moves those whose function is defined once in its file)" >&2
fi
exit $status

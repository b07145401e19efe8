#!/usr/bin/env bash
# Copies into FOLDER every DLL that the Windows programs and plugins named after it need and
# that Windows itself does not have: it walks their imports (x86_64-w64-mingw32-objdump -p),
# then the imports of each DLL it found, and looks each name up in the Qt for Windows folder
# and the MinGW-w64 runtime folders (and the folders of VELKOR_WINDOWS_DLL_PATH, separated by
# ":", such as hamlib's). Names found in none of them are the system's own.
#   scripts/windows-dlls.sh QT_PREFIX FOLDER FILE...
set -euo pipefail
qt_prefix=$1
folder=$2
shift 2
search=("$qt_prefix/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
IFS=: read -r -a extra <<<"${VELKOR_WINDOWS_DLL_PATH:-}"
search+=("${extra[@]}")

imports() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

declare -A seen=()
queue=("$@")
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
        key=${name,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        for dir in "${search[@]}"; do
            if [ -f "$dir/$name" ]; then
                cp -u "$dir/$name" "$folder/$name"
                queue+=("$dir/$name")
                echo "$name"
                break
            fi
        done
    done < <(imports "$file")
done

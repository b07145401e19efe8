#!/usr/bin/env bash
# The Windows programs' resources, read back from the files a user gets (the portable zip's
# folder and the installer) with wrestool and icotool (icoutils):
#   - velkor-client.exe and velkor-set-password.exe carry the program's icon with every size of
#     resources/windows/velkor-client.ico, under the name Qt's windows take it by (IDI_ICON1),
#     and a version resource: the product name, the version of CMakeLists.txt, their own
#     file name and a description;
#   - the installer carries the same icon and the version too.
#   tests/windows/resources_check.sh FOLDER SETUP.exe
set -euo pipefail
cd "$(dirname "$0")/../.."
folder=$1
setup=$2
version=$(sed -n 's/^project(velkor-client VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
expected_icon=$(icotool --list resources/windows/velkor-client.ico | sed 's/--index=[0-9]* //')
status=0
fail() {
    echo "resources check: $*" >&2
    status=1
}

# The strings of a file's version resource as "Name=value" lines.
version_strings() { # FILE
    wrestool --extract --raw --type=16 "$1" | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
        tr -c '[:print:]' '\n' | awk 'NF { print }' |
        awk '/^(ProductName|ProductVersion|FileDescription|FileVersion|OriginalFilename)$/ {
                 name = $0; next }
             name != "" { print name "=" $0; name = "" }'
}
# The sizes of a file's icon group, as icotool lists them.
icon_sizes() { # FILE [NAME]
    local name=()
    [ -n "${2:-}" ] && name=(--name="$2")
    wrestool --extract --type=14 "${name[@]}" "$1" >"$work/icon.ico"
    icotool --list "$work/icon.ico" | sed 's/--index=[0-9]* //'
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check_icon() { # FILE [NAME]
    local sizes
    sizes=$(icon_sizes "$@") || true
    [ "$sizes" = "$expected_icon" ] ||
        fail "$(basename "$1") does not carry the program's icon; its icon: ${sizes:-none}"
}
check_value() { # FILE STRINGS NAME VALUE
    grep -qxF "$3=$4" <<<"$2" || fail "$(basename "$1"): $3 is not \"$4\"; the strings: $2"
}

for program in velkor-client velkor-set-password; do
    file=$folder/$program.exe
    check_icon "$file" IDI_ICON1
    strings=$(version_strings "$file")
    check_value "$file" "$strings" ProductName "Velkor Chat Client"
    check_value "$file" "$strings" ProductVersion "$version"
    check_value "$file" "$strings" FileVersion "$version"
    check_value "$file" "$strings" OriginalFilename "$program.exe"
    grep -q '^FileDescription=Velkor Chat Client' <<<"$strings" ||
        fail "$program.exe has no file description; the strings: $strings"
done
check_icon "$setup"
strings=$(version_strings "$setup")
check_value "$setup" "$strings" ProductName "Velkor Chat Client"
check_value "$setup" "$strings" ProductVersion "$version"

if [ "$status" -eq 0 ]; then
    echo "resources check: both programs and the installer carry the icon" \
        "($(wc -l <<<"$expected_icon") sizes) and version $version"
fi
exit $status

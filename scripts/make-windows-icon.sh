#!/usr/bin/env bash
# Renders the Windows icon of the programs, resources/windows/velkor-client.ico, from the icon's
# scalable drawing, resources/icons/hicolor/scalable/apps/velkor-client.svg: the sizes that
# Explorer, the Start menu, the taskbar and the title bar ask for at 100-200 % scaling, from
# 16 to 256 pixels, the 256 one stored as PNG as Windows expects. The executables
# (resources/windows/velkor-client.rc) and the installer carry it. Run it again after changing
# the drawing. Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -euo pipefail
cd "$(dirname "$0")/.."
svg=resources/icons/hicolor/scalable/apps/velkor-client.svg
out=resources/windows/velkor-client.ico
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=()
for size in 16 20 24 32 40 48 64; do
    rsvg-convert --width "$size" --height "$size" "$svg" >"$work/$size.png"
    sizes+=("$work/$size.png")
done
rsvg-convert --width 256 --height 256 "$svg" >"$work/256.png"
icotool --create --output="$out" "${sizes[@]}" --raw="$work/256.png"
icotool --list "$out"

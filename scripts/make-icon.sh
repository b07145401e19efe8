#!/usr/bin/env bash
# Draws the program's icon, resources/velkor-client.png: 32 x 32 pixels in 16 colours, a
# speech bubble with an antenna mast sending waves. Run it again after changing the drawing.
# The desktop icon theme gets the same drawing from resources/icons/ (scripts/make-theme-icons.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/velkor-client.png
# Drawn at 4x and scaled down, then reduced to a 16-colour palette.
convert -size 128x128 xc:none \
    -fill '#1f3f8f' -stroke '#0b1f4f' -strokewidth 4 \
    -draw 'roundrectangle 6,10 122,94 18,18' \
    -draw 'polygon 30,90 22,122 62,92' \
    -stroke none -fill '#1f3f8f' -draw 'rectangle 28,84 60,93' \
    -stroke '#ffffff' -strokewidth 7 -fill none \
    -draw 'line 64,42 64,84' -draw 'line 64,84 48,84' -draw 'line 64,84 80,84' \
    -fill '#ffffff' -stroke none -draw 'circle 64,38 64,30' \
    -stroke '#ffd23f' -strokewidth 5 -fill none \
    -draw 'arc 50,24 78,52 -40,40' -draw 'arc 50,24 78,52 140,220' \
    -stroke '#ff7a3c' \
    -draw 'arc 32,6 96,70 -38,38' -draw 'arc 32,6 96,70 142,218' \
    -resize 32x32 -colors 16 -define png:color-type=3 -strip PNG8:"$out"
identify "$out"

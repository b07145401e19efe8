#!/usr/bin/env bash
# Renders the icon theme's sizes of the program's icon from its scalable drawing,
# resources/icons/hicolor/scalable/apps/velkor-client.svg, into resources/icons/hicolor/, the
# folder tree that is installed under share/icons/hicolor. Run it again after changing the
# drawing. Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" scalable/apps/velkor-client.svg |
        convert - -strip "${size}x${size}/apps/velkor-client.png"
    identify "${size}x${size}/apps/velkor-client.png"
done

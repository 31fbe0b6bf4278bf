#!/usr/bin/env bash
# Renders the application icon packaging/icons/tamblor.svg into the PNG sizes
# that desktop menus ask for (packaging/icons/NxN/tamblor.png, committed).
# Run it again after changing the SVG. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" tamblor.svg -o "${size}x${size}/tamblor.png"
done

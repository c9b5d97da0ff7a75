#!/usr/bin/env bash
# Redraws res/MAINICON.ico from res/kubrel.svg. Run it after changing the SVG and commit both.
# Needs rsvg-convert (librsvg2-bin) because this ImageMagick build has no SVG reader.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rsvg-convert -w 32 -h 32 res/kubrel.svg -o "$tmp/icon.png"
# An ICO with 16 colours has only a 1-bit mask, so alpha is cut before quantising.
convert "$tmp/icon.png" -depth 8 -channel A -threshold 50% +channel +dither -colors 16 \
  -type PaletteAlpha res/MAINICON.ico
identify res/MAINICON.ico

#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG. The PNGs are kept in the repository so that
# building the program never needs librsvg; run this after changing the SVG and keep the
# results (needs rsvg-convert, Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
name=io.github.quarvel.Quarvel
for size in 48 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" "$name.svg" --output "${size}x${size}/$name.png"
done

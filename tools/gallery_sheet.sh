#!/bin/sh
# Draws docs/gallery.png: every gallery pointer's glyphconv proof, brought back to 1:1
# (the proof draws at four times), labelled, four to a row. Needs ImageMagick.
set -eu
glyphconv=${1:?usage: gallery_sheet.sh path/to/glyphconv [OUTPUT.png]}
root=$(cd "$(dirname "$0")/.." && pwd)
output=${2:-$root/docs/gallery.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for file in "$root"/data/gallery/*.BIN; do
    name=$(basename "$file" .BIN)
    "$glyphconv" "$file" --proof "$work/$name.png"
    # Nearest-neighbour sampling keeps every pixel as the driver draws it.
    convert "$work/$name.png" -sample 25% "$work/$name.png"
done
montage "$work"/*.png -tile 4x -geometry +6+6 -background white -pointsize 10 \
    -set label '%t' -depth 8 "$output"
echo "wrote $output"

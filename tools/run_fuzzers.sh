#!/bin/bash
# Runs each libFuzzer target from the committed seed corpus, sharing the given seconds
# between them so the whole run takes as long as one target did.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each target: its name and its longest input. The file-load target stretches its
# inputs past the 64 KiB read buffer itself; glyphconv's readers take whole Xcursor
# files of both sizes; the font parser takes a font of 512 glyphs with its Unicode table.
targets=("fuzz_pointer_load 4096" "fuzz_file_load 4096" "fuzz_glyphconv_readers 8192"
         "fuzz_psf_font 16384")
share=$(( seconds / ${#targets[@]} ))
(( share > 0 )) || share=1
for entry in "${targets[@]}"; do
    read -r name max_len <<<"$entry"
    mkdir -p "$work/$name"
    cp "$root"/fuzz/corpus/* "$work/$name"/
    # The font parser starts from the real console font too, which is console-data's
    # and so is not copied into the tree.
    if [ "$name" = fuzz_psf_font ]; then
        gzip -dc /usr/share/consolefonts/default8x16.psf.gz >"$work/$name/default8x16.psf"
    fi
    "$build"/fuzz/"$name" -max_total_time="$share" -max_len="$max_len" -print_final_stats=1 \
        -artifact_prefix="$work/$name-" \
        "$work/$name" >"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log"; exit 1; }
    grep -E 'stat::number_of_executed_units|Done' "$work/$name.log" || true
    echo "$name: no crash in ${share}s"
done

#!/bin/bash
# Time and peak memory of glyphconv on every hostile file, measured from outside with
# /usr/bin/time: one line per file and option set, with the length of what it said.
# Usage: tools/hostile_figures.sh build/   (the build directory with glyphconv and
# glyph_hostile_files); TIMEOUT=SECONDS bounds each run (default 60).
set -euo pipefail
build=${1:?usage: hostile_figures.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/glyph_hostile_files" "$work" >/dev/null
printf '%-40s %-12s %8s %9s %6s %9s  %s\n' file options seconds peak_MB status err_bytes "first line"
for file in "$work"/*.*; do
    for options in "" "--crop auto"; do
        status=0
        # shellcheck disable=SC2086
        timeout "${TIMEOUT:-60}" /usr/bin/time -f '%e %M' -o "$work/time" \
            "$build/glyphconv" $options "$file" "$work/out.bin" 2>"$work/err" >/dev/null ||
            status=$?
        # time says first when the status was not 0; the figures are its last line.
        read -r seconds peak_kB < <(tail -n 1 "$work/time") || { seconds=-; peak_kB=0; }
        [ "$status" = 124 ] && seconds=">${TIMEOUT:-60}"
        printf '%-40s %-12s %8s %9.1f %6s %9s  %.90s\n' "$(basename "$file")" "${options:--}" \
            "$seconds" "$(awk "BEGIN { print $peak_kB / 1024 }")" "$status" "$(wc -c <"$work/err")" \
            "$(head -c 300 "$work/err" | head -n 1 | sed "s|$work/||")"
        rm -f "$work/out.bin"
    done
done

#!/bin/bash
# glyphconv over pointers nobody here wrote: every X bitmap of xbitmaps, every Xcursor
# file of three cursor themes and Adwaita, and every Windows .cur of lazarus-src. Each is
# converted as it is and, when it is too large, again with --crop auto and with --fit; the
# outcome (exact, approximated with the count, or refused with the reason) must match the
# table kept beside this script. With --update the table is written anew instead.
set -euo pipefail
glyphconv=${1:?usage: glyphconv_real_files.sh path/to/glyphconv [--update]}
mode=${2:-check}
table="$(cd "$(dirname "$0")" && pwd)/data/real_pointers.tsv"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Package, then a pattern its files must match to be a candidate.
sources=(
    "xbitmaps|^/usr/include/X11/bitmaps/"
    "dmz-cursor-theme|^/usr/share/icons/.*/cursors/"
    "xcursor-themes|^/usr/share/icons/.*/cursors/"
    "adwaita-icon-theme|^/usr/share/icons/.*/cursors/"
    "lazarus-src-2.2|\\.cur$"
)

outcome() {  # FILE [OPTIONS...]: one word and its detail
    local file=$1 status=0
    shift
    "$glyphconv" "$@" "$file" "$work/out.cur" 2>"$work/err" || status=$?
    if [ "$status" != 0 ]; then
        printf 'refused\t%s' "$(head -n 1 "$work/err" | sed "s|^glyphconv: $file: ||")"
    elif count=$(grep -o '[0-9]* pixels\? approximated' "$work/err" | head -n 1 | cut -d' ' -f1) &&
        [ -n "$count" ]; then
        printf 'approximated\t%s' "$count"
    else
        printf 'exact\t-'
    fi
}

{
    printf 'package\tfile\tas it is\tdetail\twith --crop auto\tdetail\twith --fit\tdetail\n'
    for source in "${sources[@]}"; do
        package=${source%%|*}
        pattern=${source#*|}
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
            echo "FAIL: $package is not installed (make test installs it)" >&2
            exit 1
        fi
        dpkg -L "$package" | grep -E "$pattern" | sort | while read -r file; do
            [ -f "$file" ] && [ ! -L "$file" ] || continue
            plain=$(outcome "$file")
            cropped="-	-"
            fitted="-	-"
            case "$plain" in *"down with --fit"*)
                cropped=$(outcome "$file" --crop auto)
                fitted=$(outcome "$file" --fit)
                ;;
            esac
            printf '%s\t%s\t%s\t%s\t%s\n' "$package" "$file" "$plain" "$cropped" "$fitted"
        done
    done
} >"$work/actual.tsv"

if [ "$mode" = --update ]; then
    cp "$work/actual.tsv" "$table"
fi
if ! diff -u "$table" "$work/actual.tsv" >"$work/diff"; then
    head -n 60 "$work/diff"
    echo "FAIL: glyphconv's outcomes on real files differ from $table"
    exit 1
fi

# Totals by source: as it is, then with --crop auto and with --fit for the ones too large.
awk -F'\t' 'NR > 1 {
        n[$1]++; plain[$1 FS $3]++
        final = ($5 == "-") ? $3 : $5; crop[$1 FS final]++
        final = ($7 == "-") ? $3 : $7; fit[$1 FS final]++
    }
    END {
        for (p in n) printf "%-20s %4d files: exact %3d, approximated %3d, refused %3d; with --crop auto: exact %3d, approximated %3d, refused %3d; with --fit: exact %3d, approximated %3d, refused %3d\n",
            p, n[p], plain[p FS "exact"], plain[p FS "approximated"], plain[p FS "refused"],
            crop[p FS "exact"], crop[p FS "approximated"], crop[p FS "refused"],
            fit[p FS "exact"], fit[p FS "approximated"], fit[p FS "refused"]
    }' "$table" | sort
echo "glyphconv real files: $(($(wc -l <"$table") - 1)) files as in the table"

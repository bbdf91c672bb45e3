#!/bin/bash
# Wine's user32 loads glyphconv's Windows cursors and animated cursors as a Windows
# program would (LoadImage at 16 x 16 and LoadCursorFromFile); the hot spot and both
# planes it makes of each file, and of each step of an animation with its rate, must be
# the pointer's own, word for word.
set -euo pipefail
# An animated cursor made elsewhere (the editor's W) can be added: FILE, its rate in
# 1/60 s and the .BIN files of its frames.
usage="usage: wine_reads_cursors.sh GLYPHCONV GALLERY_DIR [ANI RATE BIN...]"
glyphconv=${1:?$usage}
gallery=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

fail() {
    echo "FAIL: $*"
    exit 1
}
[ -x "$wine" ] || fail "$wine is missing (make test installs wine64 with the test packages)"
command -v x86_64-w64-mingw32-gcc >/dev/null ||
    fail "x86_64-w64-mingw32-gcc is missing (make test installs gcc-mingw-w64-x86-64-win32)"

# Wine keeps everything in folders of this test: the prefix, the home it would put menu
# entries in, and the temporary folder that holds the wine server's socket. Without a
# display it falls back to its driver that has no windows, which is all cursor loading
# needs; the .NET and HTML runtimes it would offer to install are switched off.
work=$(mktemp -d)
end() {
    # The server ends every Wine process of the prefix; a hung one must not keep it.
    timeout -k 2 10 "$wineserver" -k 2>/dev/null || true
    timeout -k 2 10 "$wineserver" -w 2>/dev/null || true
    rm -rf "$work"
}
trap end EXIT
mkdir "$work/home" "$work/tmp" "$work/files"
export WINEPREFIX="$work/prefix" HOME="$work/home" TMPDIR="$work/tmp" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

x86_64-w64-mingw32-gcc -std=c99 -municode -Wall -Wextra -Werror -O2 \
    -o "$work/cursor_probe.exe" "$here/wine/cursor_probe.c" -lgdi32 2>"$work/cc.log" ||
    fail "the probe did not compile: $(head -n 20 "$work/cc.log")"

# expected_words BIN [X,Y]: the hot spot and the 32 words a .BIN holds, as the probe
# prints them: "hot X Y and W... xor W...". The hot spot is the file's HOTSPOT line
# (1, 1 without one) unless given.
expected_words() {
    local rows hot
    rows=$(tr -d '\r' <"$1" | head -n 32)
    hot=${2:-$(tr -d '\r' <"$1" | sed -n '33s/^HOTSPOT \([0-9]*\) \([0-9]*\)$/\1,\2/p')}
    hot=${hot:-1,1}
    printf 'hot %s %s and' "${hot%,*}" "${hot#*,}"
    local i=0 row
    while read -r row; do
        [ "$i" = 16 ] && printf ' xor'
        printf ' %04X' "$((2#$row))"
        i=$((i + 1))
    done <<<"$rows"
    printf '\n'
}

# The table: each file Wine reads, the pointer it must show, and for an animated cursor
# its rate (in 1/60 s) and the pointer of every step. Every gallery pointer as a .cur
# (BLOCK and PENCIL have INVERTED pixels), one with its hot spot in the top right
# corner, and two animated cursors, which show their first frame where one picture is
# asked for.
names=() wants=() steps=()
convert_pointer() {
    "$glyphconv" "$@" 2>"$work/glyphconv.log" ||
        fail "glyphconv $*: $(head -n 5 "$work/glyphconv.log")"
}
for bin in "$gallery"/*.BIN; do
    name=$(basename "$bin" .BIN).cur
    convert_pointer "$bin" "$work/files/$name"
    names+=("$name")
    wants+=("$(expected_words "$bin")")
    steps+=("")
done
[ "${#names[@]}" -ge 10 ] || fail "only ${#names[@]} pointers in $gallery"
convert_pointer --hotspot 15,0 "$gallery/PENCIL.BIN" "$work/files/corner.cur"
names+=(corner.cur)
wants+=("$(expected_words "$gallery/PENCIL.BIN" 15,0)")
steps+=("")
# add_animation NAME DELAY_MS RATE BIN...: an animated cursor of these frames.
add_animation() {
    local name=$1 delay=$2 rate=$3 table bin
    shift 3
    convert_pointer --delay "$delay" "$@" "$work/files/$name"
    table=$rate
    for bin in "$@"; do table+="|$(expected_words "$bin")"; done
    names+=("$name")
    wants+=("$(expected_words "$1")")
    steps+=("$table")
}
add_animation wait.ani 100 6 "$gallery/WAIT.BIN" "$gallery/ARROW.BIN" "$gallery/HAND.BIN"
add_animation block.ani 250 15 "$gallery/BLOCK.BIN" "$gallery/CROSS.BIN"
if [ $# -gt 2 ]; then
    extra=$3 table=${4:?$usage}
    shift 4
    cp "$extra" "$work/files/"
    for bin in "$@"; do table+="|$(expected_words "$bin")"; done
    names+=("$(basename "$extra")")
    wants+=("$(expected_words "$1")")
    steps+=("$table")
fi

# Wine's first start makes the prefix; it takes seconds, so it has a timeout of its own.
started=$SECONDS
timeout -k 5 45 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 ||
    fail "wineboot failed or hung: $(tail -n 20 "$work/wineboot.log")"
booted=$SECONDS
(cd "$work/files" && timeout -k 5 30 "$wine" "$work/cursor_probe.exe" "${names[@]}") \
    >"$work/probe.out" 2>"$work/probe.err" ||
    fail "the probe failed or hung: $(tail -n 20 "$work/probe.err")"
tr -d '\r' <"$work/probe.out" >"$work/probe.txt"

# compare LABEL LINE WANT [SIZE]: LINE is the probe's "LABEL SIZE hot X Y and W... xor
# W..." and must hold WANT, of an image SIZE pixels wide where SIZE is given. A 32 x 32
# image (the size LoadCursorFromFile picks) is checked pixel square by pixel square by
# the probe, and its hot spot is twice ours.
compare() {
    local label=$1 line=$2 want=$3 size rest x y
    rest=${line#"$label" }
    size=$(grep -o -m 1 '[0-9]* hot ' <<<"$line" | cut -d ' ' -f 1 || true)
    size=${size:-${4:-16}}
    if [ "$size" = 32 ]; then
        read -r _ x y _ <<<"$want"
        want="hot $((x * 2)) $((y * 2)) ${want#hot * * }"
    fi
    [ "$rest" = "$size $want" ] && [ "$size" = "${4:-$size}" ] && return 0
    echo "$name: Wine made"
    echo "    ${line:-nothing}"
    echo "  where the pointer is"
    echo "    $label ${4:-$size} $want"
    return 1
}

# Each file's lines follow its name: one for each way of loading it, then for an
# animated cursor one for each of its steps.
failures=0 loads=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    block=$(awk -v head="file $name" '$0 == head { on = 1; next } /^file / { on = 0 } on' \
        "$work/probe.txt")
    compare LoadImage "$(grep '^LoadImage ' <<<"$block" || true)" "${wants[$i]}" 16 ||
        failures=$((failures + 1))
    compare LoadCursorFromFile "$(grep '^LoadCursorFromFile ' <<<"$block" || true)" \
        "${wants[$i]}" || failures=$((failures + 1))
    loads=$((loads + 2))
    [ -n "${steps[$i]}" ] || continue
    IFS='|' read -r -a frames <<<"${steps[$i]}"
    rate=${frames[0]} count=$((${#frames[@]} - 1))
    # The steps of both loaders' cursors: LoadImage's holds each frame's 16 x 16 image,
    # LoadCursorFromFile's the size it picks.
    for prefix in "image " ""; do
        [ "$(grep -c "^${prefix}step " <<<"$block")" = "$count" ] || {
            echo "$name: Wine shows $(grep -c "^${prefix}step " <<<"$block") ${prefix}steps" \
                "where there are $count"
            failures=$((failures + 1))
        }
        for step in $(seq 1 "$count"); do
            label="${prefix}step $step of $count rate $rate"
            size=""
            [ -n "$prefix" ] && size=16
            # shellcheck disable=SC2086
            compare "$label" "$(grep "^${prefix}step $step of " <<<"$block" || true)" \
                "${frames[$step]}" $size || failures=$((failures + 1))
            loads=$((loads + 1))
        done
    done
done
[ "$failures" = 0 ] || fail "$failures of $loads pictures differ"
echo "wine: ${#names[@]} files, each loaded both ways, and the animations' $((loads - 2 * ${#names[@]}))" \
    "steps show our hot spots, words and rates (prefix made in $((booted - started)) s," \
    "probe $((SECONDS - booted)) s)"

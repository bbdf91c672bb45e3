#!/bin/bash
# Wine's user32 loads glyphconv's Windows cursors and animated cursors as a Windows
# program would (LoadImage at 16 x 16 and LoadCursorFromFile); the hot spot and both
# planes it makes of each file must be the pointer's own, word for word.
set -euo pipefail
glyphconv=${1:?usage: wine_reads_cursors.sh GLYPHCONV GALLERY_DIR}
gallery=${2:?usage: wine_reads_cursors.sh GLYPHCONV GALLERY_DIR}
here=$(cd "$(dirname "$0")" && pwd)
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

fail() {
    echo "FAIL: $*"
    exit 1
}
[ -x "$wine" ] || fail "$wine is missing (make test installs wine64 with the test packages)"
command -v x86_64-w64-mingw32-gcc >/dev/null ||
    fail "x86_64-w64-mingw32-gcc is missing (make test installs gcc-mingw-w64-x86-64)"

# Wine keeps everything in folders of this test: the prefix, the home it would put menu
# entries in, and the temporary folder that holds the wine server's socket. Without a
# display it falls back to its driver that has no windows, which is all cursor loading
# needs; the .NET and HTML runtimes it would offer to install are switched off.
work=$(mktemp -d)
end() {
    # The server ends every Wine process of the prefix; a hung one must not keep it.
    timeout -k 5 20 "$wineserver" -k 2>/dev/null || true
    timeout -k 5 20 "$wineserver" -w 2>/dev/null || true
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

# The table: each file Wine reads, and the pointer it must show. Every gallery pointer
# as a .cur (BLOCK and PENCIL have INVERTED pixels), one with its hot spot in the top
# right corner, and two animated cursors, which show their first frame.
names=() wants=()
for bin in "$gallery"/*.BIN; do
    name=$(basename "$bin" .BIN).cur
    "$glyphconv" "$bin" "$work/files/$name" 2>>"$work/glyphconv.log"
    names+=("$name")
    wants+=("$(expected_words "$bin")")
done
[ "${#names[@]}" -ge 10 ] || fail "only ${#names[@]} pointers in $gallery"
"$glyphconv" --hotspot 15,0 "$gallery/PENCIL.BIN" "$work/files/corner.cur" 2>>"$work/glyphconv.log"
names+=(corner.cur)
wants+=("$(expected_words "$gallery/PENCIL.BIN" 15,0)")
"$glyphconv" --delay 100 "$gallery/WAIT.BIN" "$gallery/ARROW.BIN" "$gallery/HAND.BIN" \
    "$work/files/wait.ani" 2>>"$work/glyphconv.log"
names+=(wait.ani)
wants+=("$(expected_words "$gallery/WAIT.BIN")")
"$glyphconv" --delay 250 "$gallery/BLOCK.BIN" "$gallery/CROSS.BIN" \
    "$work/files/block.ani" 2>>"$work/glyphconv.log"
names+=(block.ani)
wants+=("$(expected_words "$gallery/BLOCK.BIN")")

# Wine's first start makes the prefix; it takes seconds, so it has a timeout of its own.
started=$SECONDS
timeout -k 5 90 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 ||
    fail "wineboot failed or hung: $(tail -n 20 "$work/wineboot.log")"
booted=$SECONDS
(cd "$work/files" && timeout -k 5 60 "$wine" "$work/cursor_probe.exe" "${names[@]}") \
    >"$work/probe.out" 2>"$work/probe.err" ||
    fail "the probe failed or hung: $(tail -n 20 "$work/probe.err")"
tr -d '\r' <"$work/probe.out" >"$work/probe.txt"

# Each file has three lines: its name, then one for each way of loading it. A 32 x 32
# image (the size LoadCursorFromFile picks) is checked pixel square by pixel square by
# the probe, and its hot spot is twice ours.
failures=0
for i in "${!names[@]}"; do
    name=${names[$i]} want=${wants[$i]}
    block=$(grep -A 2 -x -F "file $name" "$work/probe.txt" || true)
    for loader in LoadImage LoadCursorFromFile; do
        line=$(grep "^$loader " <<<"$block" || true)
        size=$(cut -d ' ' -f 2 <<<"$line")
        [[ "$size" =~ ^[0-9]+$ ]] || size=16
        expect=$want
        if [ "$size" = 32 ]; then
            read -r _ x y _ <<<"$want"
            expect="hot $((x * 2)) $((y * 2)) ${want#hot * * }"
        fi
        if [ "$loader" = LoadImage ] && [ "$size" != 16 ]; then
            echo "$name: LoadImage at 16 x 16 gave: ${line:-nothing}"
            failures=$((failures + 1))
        elif [ "${line#"$loader" "$size" }" != "$expect" ]; then
            echo "$name: $loader: Wine made"
            echo "    ${line:-nothing}"
            echo "  where the pointer is"
            echo "    $loader $size $expect"
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" = 0 ] || fail "$failures of $((${#names[@]} * 2)) loads differ"
echo "wine: ${#names[@]} files, each loaded both ways, show our hot spot and words" \
    "(prefix made in $((booted - started)) s, probe $((SECONDS - booted)) s)"

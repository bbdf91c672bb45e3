#!/bin/bash
# A real GW-BASIC (PC-BASIC) reads the editor's Basic Data files: with a line number
# put before each line, its READ gives back exactly the files' words as signed
# 16-bit integers, the values a program hands to the mouse driver.
set -euo pipefail
glyphconv=${1:?usage: basic_data_pcbasic.sh GLYPHCONV GUIDE.md}
guide=${2:?usage: basic_data_pcbasic.sh GLYPHCONV GUIDE.md}

fail() {
    echo "FAIL: $*"
    exit 1
}
command -v pcbasic >/dev/null ||
    fail "pcbasic is not installed (make test installs python3-pcbasic with the test packages)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"

# The default arrow as the guide shows it saved (another test holds the guide to the
# program), and rows at the edges of the signed range: -32768, 32767, -1, 0, 1 and
# every single bit.
sed -n '/<!-- sample:binary -->/,/<!-- end -->/{/^[01]\{16\}$/p}' "$guide" |
    sed 's/$/\r/' >"$work/ARROW.BIN"
[ "$(wc -l <"$work/ARROW.BIN")" = 32 ] || fail "no 32-row binary sample in $guide"
{
    for row in 1000000000000000 0111111111111111 1111111111111111 0000000000000000 \
        0000000000000001 1000000000000001 0101010101010101 1010101010101010; do
        printf '%s\r\n' "$row"
    done
    for bit in $(seq 0 15) $(seq 0 7); do
        row=""
        for column in $(seq 15 -1 0); do
            if [ "$column" = "$bit" ]; then row+=1; else row+=0; fi
        done
        printf '%s\r\n' "$row"
    done
} >"$work/EDGES.BIN"

for shape in ARROW EDGES; do
    "$glyphconv" "$work/$shape.BIN" "$work/$shape.BAS"
    # GW-BASIC takes only numbered lines, and reads a line number alone as "delete
    # that line", which fails on a line that does not exist: the blank line goes.
    awk '{ sub(/\r$/, "") } /^ *$/ { next } { n += 10; printf "%d %s\r\n", n, $0 }' \
        "$work/$shape.BAS" >"$work/$shape.GW"
    printf '%s\r\n' "1000 FOR I = 1 TO 32" "1010 READ W" "1020 PRINT W" "1030 NEXT I" \
        "1040 SYSTEM" >>"$work/$shape.GW"
    (cd "$work" && HOME="$work/home" timeout 30 pcbasic "$shape.GW" --interface=none \
        --output="$shape.OUT" </dev/null >"$shape.LOG" 2>&1) ||
        fail "pcbasic did not run $shape.GW: $(cat "$work/$shape.LOG")"

    # The words as the file writes them, "&H" and four digits, read as signed.
    expected=$(sed -n 's/^DATA &H\([0-9A-F]\{4\}\) : REM .*/\1/p' "$work/$shape.BAS" |
        while read -r hex; do
            value=$((16#$hex))
            [ "$value" -ge 32768 ] && value=$((value - 65536))
            echo "$value"
        done)
    read_back=$(tr -d '\r ' <"$work/$shape.OUT")
    [ "$(wc -l <<<"$expected")" = 32 ] || fail "$shape.BAS: expected 32 DATA words"
    [ "$read_back" = "$expected" ] ||
        fail "$shape: pcbasic read $(echo $read_back), the file holds $(echo $expected)"
    echo "$shape: pcbasic READ the 32 words: $(echo $read_back)"
done

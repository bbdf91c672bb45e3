#!/bin/bash
# The program-source exports run by real programs: GW-BASIC's DATA lines READ by
# PC-BASIC, and the Pascal unit compiled by Free Pascal for each of its branches
# against stand-ins for the DOS units (tests/data/pascal_stubs), whose function 9
# prints what it was handed. Both must give the hot spot and the 32 words of the
# editor's hexadecimal file.
set -euo pipefail
glyphconv=${1:?usage: exports_compilers.sh GLYPHCONV}
stubs="$(cd "$(dirname "$0")" && pwd)/data/pascal_stubs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in pcbasic fpc; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (make test installs it)"
done
mkdir "$work/home"

# Rows with every pen in several places, the edges of the signed range among them.
for i in $(seq 0 31); do
    row=""
    for x in $(seq 0 15); do row+=$(((x * 7 + i * 3 + x * i) % 5 > 1 ? 1 : 0)); done
    [ "$i" = 5 ] && row=1000000000000000
    [ "$i" = 20 ] && row=0111111111111111
    printf '%s\r\n' "$row"
done >"$work/SHAPE.BIN"
"$glyphconv" "$work/SHAPE.BIN" "$work/SHAPE.HEX"
words=$(sed 's/^&H//; s/\r$//' "$work/SHAPE.HEX")

# GW-BASIC: the lines as glyphconv writes them, and a reader after them.
"$glyphconv" --to gwbasic --hotspot 4,9 "$work/SHAPE.BIN" "$work/SHAPE.GW"
grep -qv '^[0-9]\+ [^ ]' "$work/SHAPE.GW" && fail "a line of SHAPE.GW is not a numbered statement"
printf '%s\r\n' "10 FOR I = 1 TO 34" "20 READ W" "30 PRINT W" "40 NEXT I" "50 SYSTEM" >>"$work/SHAPE.GW"
(cd "$work" && HOME="$work/home" timeout 30 pcbasic SHAPE.GW --interface=none \
    --output=SHAPE.OUT </dev/null >pcbasic.log 2>&1) ||
    fail "pcbasic did not run SHAPE.GW: $(cat "$work/pcbasic.log")"
expected=$(
    printf '4\n9\n'
    for hex in $words; do
        value=$((16#$hex))
        [ "$value" -ge 32768 ] && value=$((value - 65536))
        echo "$value"
    done
)
read_back=$(tr -d '\r ' <"$work/SHAPE.OUT")
[ "$read_back" = "$expected" ] ||
    fail "pcbasic READ $(echo $read_back), the pointer is $(echo $expected)"
echo "gwbasic: pcbasic READ the hot spot and the 32 words"

# Free Pascal: the go32v2 branch run, the real-mode branch compiled and called, and
# any other target given the words alone.
"$glyphconv" --to pascal --hotspot 4,9 "$work/SHAPE.BIN" "$work/arrow.pas"
printf 'program use;\nuses arrow;\nbegin\n  halt(arrow_set_pointer);\nend.\n' >"$work/use.pas"
printf 'program plain;\nuses arrow;\nbegin\n  halt(arrow_shape[0] - arrow_shape[0] + arrow_hot_x - 4);\nend.\n' \
    >"$work/plain.pas"
pascal() {  # NAME PROGRAM [OPTIONS...]: compiles and runs it, printing what it printed
    local name=$1 program=$2
    shift 2
    rm -rf "$work/units" && mkdir "$work/units"
    (cd "$work" && fpc -vew "$@" -Fu"$stubs" -FU"$work/units" -o"$work/$program" "$program.pas" \
        >"$work/fpc.log" 2>&1) || fail "fpc as $name: $(tail -n 20 "$work/fpc.log")"
    "$work/$program" || fail "fpc as $name: the program ended with status $?"
}
got=$(pascal go32v2 use -dGO32V2)
[ "$got" = "AX=9 BX=4 CX=9 $(echo $words)" ] || fail "fpc as go32v2: the driver got $got"
got=$(pascal "real mode" use -dMSDOS)
[ "$got" = "Intr 51 AX=9 BX=4 CX=9" ] || fail "fpc in real mode: the driver got $got"
got=$(pascal "another target" plain)
[ -z "$got" ] || fail "fpc for another target printed $got"
# A set of two in one unit, both called.
cp "$work/SHAPE.BIN" "$work/OTHER.BIN"
"$glyphconv" --hotspot 4,9 "$work/SHAPE.BIN" "$work/OTHER.BIN" "$work/arrow.pas"
printf 'program use;\nuses arrow;\nbegin\n  halt(SHAPE_set_pointer + OTHER_set_pointer);\nend.\n' >"$work/use.pas"
got=$(pascal "go32v2, a set" use -dGO32V2)
[ "$got" = "AX=9 BX=4 CX=9 $(echo $words)"$'\n'"AX=9 BX=4 CX=9 $(echo $words)" ] ||
    fail "fpc as go32v2 with a set: the driver got $got"
echo "pascal: Free Pascal built the go32v2 and real-mode branches and handed function 9 the pointer"

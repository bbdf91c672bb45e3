#!/bin/bash
# glyphconv's C header compiled for each DOS compiler it serves, by Debian's gcc and
# clang: each branch is chosen by that compiler's own predefined macros, built against
# stand-ins for its headers (tests/data/dos_c_stubs) and run against a DOS side that
# prints what the mouse driver's function 9 was handed; that must be the hot spot and
# the 32 words glyphconv writes in its hexadecimal file.
set -euo pipefail
glyphconv=${1:?usage: c_header_compilers.sh GLYPHCONV}
stubs="$(cd "$(dirname "$0")" && pwd)/data/dos_c_stubs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# Rows with every pen in several places, and a hot spot neither 0 nor the same twice.
for i in $(seq 0 31); do
    row=""
    for x in $(seq 0 15); do row+=$(((x * 7 + i * 3 + x * i) % 5 > 1 ? 1 : 0)); done
    printf '%s\r\n' "$row"
done >"$work/SHAPE.BIN"
"$glyphconv" --hotspot 4,9 "$work/SHAPE.BIN" "$work/arrow.h"
"$glyphconv" "$work/SHAPE.BIN" "$work/SHAPE.HEX"
expected="AX=9 BX=4 CX=9 $(sed 's/^&H//; s/\r$//' "$work/SHAPE.HEX" | tr '\n' ' ' | sed 's/ $//')"
cat >"$work/main.c" <<'C'
#include "arrow.h"
int main(void) { return arrow_set_pointer() == 0 ? 0 : 1; }
C

# Name, stand-in headers, the compiler's predefined macros, what follows function 9.
branches=(
    "Turbo C 2.0|turboc|-D__TURBOC__=0x0200 -D__MSDOS__|"
    "Microsoft C 6.0|turboc|-D_MSC_VER=600 -DM_I86 -D_M_I86|"
    "Open Watcom 16-bit|turboc|-D__WATCOMC__=1300 -D_M_I86 -D__I86__ -D__DOS__|"
    "DJGPP|djgpp|-D__DJGPP__=2 -D__GO32__|"
    "Open Watcom 32-bit|watcom|-D__WATCOMC__=1300 -D__386__ -D__DOS__|freed"
)
checked=0
for compiler in gcc clang; do
    command -v "$compiler" >/dev/null || fail "$compiler is not installed"
    for branch in "${branches[@]}"; do
        IFS='|' read -r name headers macros after <<<"$branch"
        # shellcheck disable=SC2086
        "$compiler" -std=c89 -pedantic -Wall -Wextra -Werror $macros -isystem "$stubs/$headers" \
            -I "$work" -o "$work/program" "$work/main.c" "$stubs/driver.c" 2>"$work/log" ||
            fail "$compiler as $name: $(head -n 20 "$work/log")"
        want=$expected${after:+$'\n'$after}
        got=$("$work/program") || fail "$compiler as $name: the call returned an error: $got"
        [ "$got" = "$want" ] ||
            fail "$compiler as $name: the driver got
$got
where the pointer is
$want"
        checked=$((checked + 1))
        # A program that takes only the hot spot builds as warning-free as one that
        # takes everything.
        printf '#include "arrow.h"\nint main(void) { return arrow_HOT_X; }\n' >"$work/hot.c"
        # shellcheck disable=SC2086
        "$compiler" -std=c89 -pedantic -Wall -Wextra -Werror $macros -isystem "$stubs/$headers" \
            -I "$work" -c -o "$work/hot.o" "$work/hot.c" 2>"$work/log" ||
            fail "$compiler as $name, only the hot spot used: $(head -n 20 "$work/log")"
    done
    cp "$work/SHAPE.BIN" "$work/OTHER.BIN"
    for source in "--hotspot 4,9 $work/SHAPE.BIN" "$work/SHAPE.BIN $work/OTHER.BIN" \
        "--delay 110 $work/SHAPE.BIN $work/OTHER.BIN"; do
        # shellcheck disable=SC2086
        "$glyphconv" $source "$work/unused.h"
        printf '#include "unused.h"\nint main(void) { return 0; }\n' >"$work/unused.c"
        "$compiler" -std=c89 -pedantic -Wall -Wextra -Werror -I "$work" -c -o "$work/unused.o" \
            "$work/unused.c" 2>"$work/log" ||
            fail "$compiler, nothing of glyphconv $source used: $(head -n 20 "$work/log")"
    done
    # Any other compiler gets the words and the hot spot, and no function.
    printf '#include "arrow.h"\nint main(void) { return arrow_shape[0] + arrow_HOT_X > 0 ? 0 : 1; }\n' \
        >"$work/plain.c"
    "$compiler" -std=c89 -pedantic -Wall -Wextra -Werror -I "$work" -o "$work/plain" \
        "$work/plain.c" 2>"$work/log" || fail "$compiler without DOS: $(head -n 20 "$work/log")"
    grep -q 'arrow_set_pointer' <("$compiler" -E -P -I "$work" "$work/plain.c" | grep -v '^ \*') &&
        fail "$compiler without DOS: the header defines arrow_set_pointer"
done
# An animated pointer's table of frames: each frame through the same call, under DJGPP.
"$glyphconv" --delay 110 --hotspot 4,9 "$work/SHAPE.BIN" "$work/SHAPE.BIN" "$work/arrow.h"
printf '#include "arrow.h"\nint main(void) { return arrow_set_frame(0) | arrow_set_frame(1); }\n' \
    >"$work/frames.c"
gcc -std=c89 -pedantic -Wall -Wextra -Werror -D__DJGPP__=2 -isystem "$stubs/djgpp" -I "$work" \
    -o "$work/frames" "$work/frames.c" "$stubs/driver.c" 2>"$work/log" ||
    fail "gcc as DJGPP with frames: $(head -n 20 "$work/log")"
[ "$("$work/frames")" = "$expected"$'\n'"$expected" ] ||
    fail "the frames' calls handed function 9: $("$work/frames")"
echo "C header: $checked builds of the five DOS branches handed function 9 the pointer: $expected"

#!/bin/bash
# glyphconv's Allegro 4 sprite compiled against Debian's liballegro4 and drawn by it as
# its mouse code draws a sprite (masked, over a red screen in memory, focus at the hot
# spot): the 16 x 16 pixels must be the pointer's pens. Allegro's X11 driver draws no
# software mouse over an X server without a pointer in its window, so no window.
set -euo pipefail
glyphconv=${1:?usage: allegro_sprite_xvfb.sh GLYPHCONV}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

for i in $(seq 0 31); do
    row=""
    for x in $(seq 0 15); do row+=$(((x * 7 + i * 3 + x * i) % 5 > 1 ? 1 : 0)); done
    printf '%s\r\n' "$row"
done >"$work/SHAPE.BIN"
"$glyphconv" --to allegro4 --hotspot 4,9 "$work/SHAPE.BIN" "$work/arrow.h" 2>/dev/null
# The pens as glyphconv shows them, INVERTED as the default policy makes them (BLACK),
# UNCHANGED as the red screen under them.
want=$("$glyphconv" --show --hotspot 4,9 "$work/SHAPE.BIN" | sed -n '2,17p' | tr -d ' \n' |
    tr '~.' '#R')

cat >"$work/check.c" <<'C'
#include <stdio.h>
#include "arrow.h"

/* The sprite drawn by Allegro's draw_sprite, the masked blit its mouse code draws the
 * sprite with, over a red screen of its own in memory. */
int main(void)
{
    char pens[257];
    int x, y, red, black, white;
    BITMAP *sprite, *screen_copy;
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(32);
    sprite = arrow_create_sprite();
    screen_copy = create_bitmap(64, 64);
    if (sprite == NULL || screen_copy == NULL) return 3;
    red = makecol(255, 0, 0);
    black = makecol(0, 0, 0);
    white = makecol(255, 255, 255);
    clear_to_color(screen_copy, red);
    draw_sprite(screen_copy, sprite, 30 - arrow_hot_x, 30 - arrow_hot_y);
    for (y = 0; y < 16; y++) {
        for (x = 0; x < 16; x++) {
            const int c = getpixel(screen_copy, 30 - arrow_hot_x + x, 30 - arrow_hot_y + y);
            pens[y * 16 + x] = c == black ? '#' : c == white ? 'O' : c == red ? 'R' : '?';
        }
    }
    pens[256] = 0;
    printf("%s\n", pens);
    destroy_bitmap(sprite);
    destroy_bitmap(screen_copy);
    return 0;
}
END_OF_MAIN()
C
# shellcheck disable=SC2046
cc -std=gnu99 -Wall -Werror -include errno.h -include stdlib.h -I "$work" -o "$work/check" \
    "$work/check.c" $(pkg-config --cflags --libs allegro) 2>"$work/cc.log" ||
    fail "the Allegro sprite did not compile: $(head -n 20 "$work/cc.log")"
got=$(timeout 30 "$work/check" </dev/null 2>"$work/run.log") ||
    fail "the Allegro program failed: $(tail -n 5 "$work/run.log")"
[ "$got" = "$want" ] || fail "Allegro drew
$(fold -w 16 <<<"$got")
where the pointer is
$(fold -w 16 <<<"$want")"
echo "allegro4: Allegro drew the sprite pen for pen, its mask colour transparent"

#!/bin/bash
# glyphconv's SDL cursor compiled against Debian's SDL2 and set as a window's cursor
# in an X server of our own; the X server's own picture of the cursor (XFixes) must
# show every pen of the pointer, and its hot spot. X cannot invert the screen under a
# cursor, so there SDL draws INVERTED pixels black, as its manual says.
set -euo pipefail
glyphconv=${1:?usage: sdl_cursor_xfixes.sh GLYPHCONV}
# shellcheck source=tests/xvfb_session.sh
source "$(cd "$(dirname "$0")" && pwd)/xvfb_session.sh"
open_session

for i in $(seq 0 31); do
    row=""
    for x in $(seq 0 15); do row+=$(((x * 7 + i * 3 + x * i) % 5 > 1 ? 1 : 0)); done
    printf '%s\r\n' "$row"
done >"$work/SHAPE.BIN"
"$glyphconv" --to sdl --hotspot 4,9 "$work/SHAPE.BIN" "$work/arrow.h"
# The pens as glyphconv shows them, one string of 256, INVERTED as SDL draws it on X.
want=$("$glyphconv" --hotspot 4,9 --show "$work/SHAPE.BIN" | sed -n '2,17p' | tr -d ' \n' | tr '~' '#')
[ "${#want}" = 256 ] || fail "glyphconv --show gave ${#want} pixels"

cat >"$work/check.c" <<'C'
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>
#include <string.h>
#include "arrow.h"

/* The X server's current cursor as 256 pens and its hot spot. */
static void Picture(Display *display, char *pens, int *hotX, int *hotY)
{
    XFixesCursorImage *image = XFixesGetCursorImage(display);
    int i;
    pens[0] = 0;
    if (image == NULL) return;
    if (image->width == 16 && image->height == 16) {
        for (i = 0; i < 256; i++) {
            unsigned long argb = image->pixels[i] & 0xFFFFFFFFul;
            pens[i] = (argb >> 24) == 0 ? '.' : (argb & 0xFFFFFF) == 0xFFFFFF ? 'O'
                    : (argb & 0xFFFFFF) == 0 ? '#' : '?';
        }
        pens[256] = 0;
    }
    *hotX = image->xhot;
    *hotY = image->yhot;
    XFree(image);
}

int main(int argc, char **argv)
{
    char pens[257];
    int hotX = -1, hotY = -1, tries;
    SDL_Window *window;
    SDL_Cursor *cursor;
    Display *display;
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
    display = XOpenDisplay(NULL);
    window = SDL_CreateWindow("cursor", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
    cursor = arrow_create_cursor();
    if (display == NULL || window == NULL || cursor == NULL) return 3;
    SDL_SetCursor(cursor);
    /* Until the pointer is over the window and the server shows the cursor. */
    for (tries = 0; tries < 500; tries++) {
        SDL_PumpEvents();
        SDL_WarpMouseInWindow(window, 32, 32);
        SDL_Delay(20);
        Picture(display, pens, &hotX, &hotY);
        if (strcmp(pens, argv[1]) == 0 && hotX == arrow_hot_x && hotY == arrow_hot_y) break;
    }
    printf("%s %d %d\n", pens, hotX, hotY);
    SDL_FreeCursor(cursor);
    SDL_DestroyWindow(window);
    XCloseDisplay(display);
    SDL_Quit();
    return 0;
}
C
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -Werror -I "$work" -o "$work/check" "$work/check.c" \
    $(pkg-config --cflags --libs sdl2 xfixes x11) 2>"$work/cc.log" ||
    fail "the SDL cursor did not compile: $(head -n 20 "$work/cc.log")"
start_xvfb 320x240x24 || fail "Xvfb did not start"
got=$(SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 timeout 30 "$work/check" "$want") ||
    fail "the SDL program failed"
[ "$got" = "$want 4 9" ] || fail "the X server shows
$(fold -w 16 <<<"${got% * *}")
hot spot ${got#* }, where the pointer is
$(fold -w 16 <<<"$want")
hot spot 4 9"
echo "sdl: the X server shows the SDL cursor pen for pen, hot spot 4, 9"

#!/bin/bash
# glyphconv's outputs read by programs no one here wrote: ImageMagick reads the PNG
# and the .cur, xsetroot takes the X bitmap pair, libXcursor loads the Xcursor file.
set -euo pipefail
glyphconv=${1:?usage: glyphconv_readers.sh path/to/glyphconv}
# shellcheck source=tests/xvfb_session.sh
source "$(cd "$(dirname "$0")" && pwd)/xvfb_session.sh"
work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# The editor's default arrow, as the editor saves it.
for row in 1001111111111111 1000111111111111 1010011111111111 1011001111111111 \
    1011100111111111 1011110011111111 1011111001111111 1011111100111111 1011111110011111 \
    1011111000001111 1011011011111111 1010101101111111 1001101101111111 1111110110111111 \
    1111110110111111 1111111000111111 0000000000000000 0010000000000000 0011000000000000 \
    0011100000000000 0011110000000000 0011111000000000 0011111100000000 0011111110000000 \
    0011111111000000 0011111000000000 0011011000000000 0010001100000000 0000001100000000 \
    0000000110000000 0000000110000000 0000000000000000; do
    printf '%s\r\n' "$row"
done >ARROW.BIN

# PNG: size, an alpha channel, transparent where UNCHANGED, black and white elsewhere.
"$glyphconv" --scale 4 ARROW.BIN arrow.png 2>/dev/null
[ "$(identify -format '%w %h' arrow.png)" = "64 64" ] || fail "png size"
[ "$(convert arrow.png -crop 1x1+0+0 -format '%[fx:int(255*a)]' info:)" = 0 ] || fail "png: UNCHANGED is transparent"
[ "$(convert arrow.png -crop 1x1+4+0 -format '%[fx:int(255*a)] %[fx:int(255*r)]' info:)" = "255 0" ] || fail "png: BLACK"
[ "$(convert arrow.png -crop 1x1+8+4 -format '%[fx:int(255*a)] %[fx:int(255*r)]' info:)" = "255 255" ] || fail "png: WHITE"

# And back: glyphconv reads its PNG, and the same picture as ImageMagick stores it (a
# palette PNG, a grey-and-alpha PNG, a Windows icon of 32-bit pixels), all exactly.
"$glyphconv" ARROW.BIN arrow16.png 2>/dev/null
"$glyphconv" arrow16.png --to bin - >want.bin
# glyphconv's own PNG at any scale, its hot spot in a text chunk ImageMagick reads too.
"$glyphconv" arrow.png --to bin - >scaled.bin || fail "png: the 64 x 64 picture of our own refused"
cmp -s want.bin scaled.bin || fail "png: the 64 x 64 picture read differently"
[ "$(identify -format '%[glyphconv]' arrow.png)" = "hot spot 1,1; scale 4" ] ||
    fail "png: ImageMagick finds no hot spot note: $(identify -format '%[glyphconv]' arrow.png)"
convert arrow16.png -type PaletteAlpha PNG8:palette.png
convert arrow16.png -type GrayscaleAlpha grey.png
convert arrow16.png arrow.ico
for picture in palette.png grey.png arrow.ico; do
    "$glyphconv" --strict "$picture" --to bin - >got.bin || fail "$picture refused"
    cmp -s want.bin got.bin || fail "$picture read differently"
done

# Windows cursor: two images, 16 and 32 pixels, hot spot 1,1 and 2,2 in the directory.
"$glyphconv" ARROW.BIN arrow.cur
[ "$(identify -format '%w ' arrow.cur)" = "16 32 " ] || fail "cur sizes: $(identify -format '%w ' arrow.cur)"
[ "$(od -An -tu2 -j10 -N4 arrow.cur | tr -s ' ')" = " 1 1" ] || fail "cur hot spot"
[ "$(od -An -tu2 -j26 -N4 arrow.cur | tr -s ' ')" = " 2 2" ] || fail "cur 32-pixel hot spot"
convert 'arrow.cur[0]' cur16.png
[ "$(convert cur16.png -crop 1x1+0+0 -format '%[fx:int(255*a)]' info:)" = 0 ] || fail "cur: UNCHANGED is transparent"
[ "$(convert cur16.png -crop 1x1+1+0 -format '%[fx:int(255*a)] %[fx:int(255*r)]' info:)" = "255 0" ] || fail "cur: BLACK"
[ "$(convert cur16.png -crop 1x1+2+1 -format '%[fx:int(255*a)] %[fx:int(255*r)]' info:)" = "255 255" ] || fail "cur: WHITE"

# X bitmap pair, taken by xsetroot in a real X server.
"$glyphconv" ARROW.BIN arrow.xbm 2>/dev/null
start_xvfb 320x240x24 || fail "Xvfb did not start"
xsetroot -cursor arrow.xbm arrow_mask.xbm || fail "xsetroot refused the pair"

# Xcursor, loaded by libXcursor: sizes, hot spots and pixels.
"$glyphconv" ARROW.BIN arrow.xcur 2>/dev/null
cat >load.c <<'C'
#include <X11/Xcursor/Xcursor.h>
#include <stdio.h>
int main(int argc, char **argv) {
    XcursorImages *images = XcursorFilenameLoadAllImages(argv[1]);
    if (!images || images->nimage != 2) return 2;
    XcursorImage *small = images->images[0], *large = images->images[1];
    if (small->width != 16 || small->xhot != 1 || small->yhot != 1) return 3;
    if (large->width != 32 || large->xhot != 2 || large->yhot != 2) return 4;
    if (small->pixels[0] != 0 || small->pixels[1] != 0xff000000u) return 5;
    if (small->pixels[16 + 2] != 0xffffffffu) return 6;
    if (large->pixels[2 * 32 * 1 + 4] != 0xffffffffu) return 7;
    XcursorImagesDestroy(images);
    return 0;
}
C
cc -o load load.c -lXcursor -lX11
./load arrow.xcur || fail "libXcursor: check $? failed"

# A name quoted in a message reaches the terminal as characters, never as the
# terminal's own escape sequence (here one that would retitle it).
status=0
"$glyphconv" $'no\e]2;pwned\a.BIN' x.hex 2>escape.log || status=$?
[ "$status" != 0 ] || fail "a missing input should fail"
if grep -q $'\e' escape.log; then fail "an escape reached the terminal: $(od -c escape.log | head -3)"; fi
grep -q 'no?\]2;pwned?\.BIN' escape.log || fail "the name should show with ? marks: $(cat escape.log)"

# A theme folder, found by libXcursor's own theme lookup under its role and an alias.
"$glyphconv" --theme "$work/themes/glyphtest" ARROW.BIN=left_ptr 2>/dev/null
cat >theme.c <<'C'
#include <X11/Xcursor/Xcursor.h>
int main(void) {
    XcursorImage *byRole = XcursorLibraryLoadImage("left_ptr", "glyphtest", 16);
    XcursorImage *byAlias = XcursorLibraryLoadImage("default", "glyphtest", 16);
    if (!byRole || !byAlias) return 2;
    if (byAlias->width != 16 || byAlias->xhot != 1 || byAlias->pixels[1] != 0xff000000u) return 3;
    return 0;
}
C
cc -o theme theme.c -lXcursor -lX11
XCURSOR_PATH="$work/themes" ./theme || fail "libXcursor did not find the theme's cursor: check $?"

# The diagonal arrows, the corners and the hands under the names Debian's themes give
# them: libXcursor finds each alias as its role's cursor, told by its hot spot.
roles="bd_double_arrow fd_double_arrow bottom_right_corner bottom_left_corner top_left_corner
    top_right_corner openhand closedhand"
pairs=()
x=0
for role in $roles; do
    "$glyphconv" --hotspot "$x,2" ARROW.BIN "$role.BIN" 2>/dev/null
    pairs+=("$role.BIN=$role")
    x=$((x + 1))
done
"$glyphconv" --theme "$work/themes/glyphroles" "${pairs[@]}" 2>/dev/null
cat >aliases.c <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <X11/Xcursor/Xcursor.h>
/* Each argument is NAME=X: the cursor the theme gives NAME has its hot spot at X, 2. */
int main(int argc, char **argv) {
    int i;
    for (i = 1; i < argc; i++) {
        char name[64];
        int x;
        XcursorImage *image;
        if (sscanf(argv[i], "%63[^=]=%d", name, &x) != 2) return 2;
        image = XcursorLibraryLoadImage(name, "glyphroles", 16);
        if (!image || (int)image->xhot != x || image->yhot != 2) {
            printf("%s\n", name);
            return 1;
        }
    }
    return 0;
}
C
cc -o aliases aliases.c -lXcursor -lX11
missing=$(XCURSOR_PATH="$work/themes" ./aliases bd_double_arrow=0 nwse-resize=0 size_fdiag=0 \
    fd_double_arrow=1 nesw-resize=1 size_bdiag=1 bottom_right_corner=2 se-resize=2 \
    bottom_left_corner=3 sw-resize=3 top_left_corner=4 nw-resize=4 top_right_corner=5 \
    ne-resize=5 openhand=6 grab=6 closedhand=7 grabbing=7) ||
    fail "libXcursor found no cursor of the theme's role for $missing"

# An animated Xcursor file: libXcursor plays both frames at 16 pixels, 80 ms each.
"$glyphconv" --delay 80 ARROW.BIN ARROW.BIN --hotspot 0,0 wait.xcur 2>/dev/null
cat >frames.c <<'C'
#include <X11/Xcursor/Xcursor.h>
int main(int argc, char **argv) {
    XcursorImages *frames = XcursorFilenameLoadImages(argv[1], 16);
    if (!frames || frames->nimage != 2) return 2;
    if (frames->images[0]->delay != 80 || frames->images[1]->delay != 80) return 3;
    if (frames->images[1]->width != 16 || frames->images[1]->xhot != 0) return 4;
    return 0;
}
C
cc -o frames frames.c -lXcursor -lX11
./frames wait.xcur || fail "libXcursor: the animated cursor's check $? failed"

echo "glyphconv real readers: png, cur, xbm, xcur, a theme and an animated xcur passed; messages safe for the terminal"

#!/bin/bash
# The real program in a real X server with an animation: `glyphmonger FILE` of an
# animated cursor shows its frames, W writes them as an animated cursor, an animated
# Xcursor and numbered binary files, and each is read back by its own consumer: Wine's
# user32 for the .ani, libXcursor for the .xcur, the editor's own start for the .BIN.
set -euo pipefail
binary=$(realpath "${1:?usage: window_animation_files.sh GLYPHMONGER GLYPHCONV GALLERY_DIR}")
glyphconv=$(realpath "${2:?usage: window_animation_files.sh GLYPHMONGER GLYPHCONV GALLERY_DIR}")
gallery=$(realpath "${3:?usage: window_animation_files.sh GLYPHMONGER GLYPHCONV GALLERY_DIR}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/xvfb_session.sh
source "$here/xvfb_session.sh"
open_session

shot() { import -window "$window" "$work/shot.png"; }
# The text of row 30 from column 42, where the frames' note stands, as lit pixels.
note_lit() {
    shot
    convert "$work/shot.png" -crop 160x16+328+464 -fill white +opaque black \
        -format "%[fx:int(mean*w*h)]" info:
}
focus() { xdotool windowfocus --sync "$window" 2>/dev/null || true; }
key() {
    focus
    xdotool key "$@"
}

frames=("$gallery/WAIT.BIN" "$gallery/ARROW.BIN" "$gallery/HAND.BIN")
"$glyphconv" --delay 150 "${frames[@]}" "$work/start.ani" 2>"$work/glyphconv.log" ||
    fail "glyphconv made no animated cursor: $(cat "$work/glyphconv.log")"

start_xvfb 1024x768x24
(cd "$work" && XDG_STATE_HOME="$work/state" exec "$binary" start.ani) >"$work/out.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared: $(cat "$work/out.log")"
focus
noted() { [ "$(note_lit)" -gt 20 ]; }
wait_until 5 noted || fail "row 30 shows no frame note for a file of three frames"
# The second frame shown: W writes them all whichever is shown.
key Next
write() {  # NAME FILE: W, the name typed, Enter, and the file there
    key w
    # shellcheck disable=SC2046
    key $(sed 's/./& /g; s/\./period/g' <<<"$1")
    key Return
    wait_until 5 test -s "$work/$2" || fail "W $1 wrote no $2"
}
write OUT.ANI OUT.ANI
write out.xcur out.xcur
write WALK.BIN WALK3.BIN
key q
status=0
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "the editor ended with status $status: $(cat "$work/out.log")"
[ ! -e "$work/state/glyphmonger" ] || [ -z "$(ls -A "$work/state/glyphmonger")" ] ||
    fail "the frames were written, yet the quit kept an image"

# The numbered files hold each frame's rows and hot spot as the gallery's do.
for i in 1 2 3; do
    cmp -s "$work/WALK$i.BIN" "${frames[$((i - 1))]}" ||
        fail "WALK$i.BIN is not $(basename "${frames[$((i - 1))]}"): $(diff <(tr -d '\r' <"$work/WALK$i.BIN") <(tr -d '\r' <"${frames[$((i - 1))]}") | head -5)"
done
[ ! -e "$work/WALK4.BIN" ] || fail "a fourth numbered file"

# libXcursor plays the three 16-pixel frames, 150 ms each, with each frame's hot spot.
cat >"$work/frames.c" <<'C'
#include <X11/Xcursor/Xcursor.h>
#include <stdio.h>
int main(int argc, char **argv) {
    XcursorImages *frames = XcursorFilenameLoadImages(argv[1], 16);
    if (!frames) return 2;
    printf("%d", frames->nimage);
    for (int i = 0; i < frames->nimage; ++i) {
        XcursorImage *f = frames->images[i];
        printf(" %ux%u@%u,%u/%u", f->width, f->height, f->xhot, f->yhot, f->delay);
    }
    printf("\n");
    XcursorImagesDestroy(frames);
    return 0;
}
C
cc -o "$work/frames" "$work/frames.c" -lXcursor -lX11
xcursor=$("$work/frames" "$work/out.xcur") || fail "libXcursor could not load out.xcur"
[ "$xcursor" = "3 16x16@7,7/150 16x16@0,0/150 16x16@5,1/150" ] ||
    fail "libXcursor shows $xcursor"

# Wine loads the .ani as a Windows program would: each step's words and hot spot, and
# the rate of 150 ms as 9 sixtieths of a second.
"$here/wine_reads_cursors.sh" "$glyphconv" "$gallery" "$work/OUT.ANI" 9 "${frames[@]}" \
    >"$work/wine.log" 2>&1 || fail "Wine: $(tail -n 12 "$work/wine.log")"
echo "in the window: an animated cursor's three frames started, written by W as .ani" \
    "(Wine read it), .xcur (libXcursor played it) and numbered .BIN files"

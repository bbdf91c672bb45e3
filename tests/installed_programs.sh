#!/bin/bash
# The installed programs, as a user gets them: `cmake --install` into a scratch
# DESTDIR, then, with the source tree and the build folder hidden behind empty
# folders (or, where that cannot be done, every file name looked up traced), glyphconv on a file, the editor started through its desktop entry under
# Xvfb (its first screen, window class and icon), the manual pages rendered with every
# --help option in them, the validators on the desktop files, and the completions.
set -euo pipefail

if [ "${1:-}" != --stage ]; then
    source_dir=$(realpath "${1:?usage: installed_programs.sh SOURCE_DIR BUILD_DIR}")
    build_dir=$(realpath "${2:?}")
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    DESTDIR="$stage/root" cmake --install "$build_dir" --prefix /usr >"$stage/install.log"
    # The checks run from copies, as their own files are in the tree that is hidden.
    cp "$0" "$stage/installed_programs.sh"
    cp "$source_dir/tests/xvfb_session.sh" "$stage/"
    if unshare --mount --propagation private true 2>/dev/null; then
        # Empty folders mounted over the trees, in a namespace of the test's own.
        unshare --mount --propagation private \
            "$stage/installed_programs.sh" --stage hide "$stage" "$source_dir" "$build_dir"
    elif strace -f -o /dev/null true 2>/dev/null; then
        # Where no namespace may be made (a container), every file name any program of
        # the run looks up is traced instead, and none may lie in the trees. It starts in
        # the stage, as the shell's look at its working folders (ctest's, in the build
        # folder) is none of the programs'.
        # Bash also looks at the folder it was in before (OLDPWD) as it starts.
        cd "$stage"
        unset OLDPWD
        strace -f -qq -e trace=%file,%process -o "$stage/trace" \
            "$stage/installed_programs.sh" --stage trace "$stage" "$source_dir" "$build_dir"
        # A name a call looks up, not an argument handed to the stage.
        touched=$(grep -E "(\(|AT_FDCWD, )\"($source_dir|$build_dir)(/|\")" "$stage/trace" |
            head -n 5 || true)
        if [ -n "$touched" ]; then
            echo "FAIL: the installed programs reached into the source tree:"
            echo "$touched"
            exit 1
        fi
    else
        echo "SKIP: neither a mount namespace nor strace to keep the source tree out of reach"
        exit 77
    fi
    exit
fi

mode=$2
stage=$3
if [ "$mode" = hide ]; then
    for hidden in "$4" "$5"; do
        [ -d "$hidden" ] && mount -t tmpfs -o ro,size=4k none "$hidden"
    done
    [ -z "$(ls -A "$4")" ] || { echo "FAIL: the source tree is still visible"; exit 1; }
fi

# shellcheck source=tests/xvfb_session.sh
source "$stage/xvfb_session.sh"
open_session
root=$stage/root
bin=$root/usr/bin
share=$root/usr/share
export XDG_STATE_HOME="$work/state"
cd "$work"

# A pointer file written by hand: the top half of the grid WHITE, the rest UNCHANGED.
for row in $(seq 16); do
    if [ "$row" -le 8 ]; then printf '0000000000000000\r\n'; else printf '1111111111111111\r\n'; fi
done >HALF.BIN
for row in $(seq 16); do
    if [ "$row" -le 8 ]; then printf '1111111111111111\r\n'; else printf '0000000000000000\r\n'; fi
done >>HALF.BIN

"$bin/glyphconv" HALF.BIN half.cur || fail "glyphconv could not write a cursor"
"$bin/glyphconv" half.cur BACK.BIN || fail "glyphconv could not read its cursor back"
cmp -s HALF.BIN BACK.BIN || fail "the cursor did not read back as the same pointer"
"$bin/glyphconv" --show HALF.BIN | grep -q 'OOOOOOOOOOOOOOOO' || fail "glyphconv --show drew no WHITE row"
"$bin/glyphmonger" --version | grep -q '^glyphmonger ' || fail "glyphmonger --version"

# The manual pages name every option that --help lists.
for program in glyphmonger glyphconv; do
    page=$share/man/man1/$program.1.gz
    [ -f "$page" ] || fail "no manual page $page"
    rendered=$(MANWIDTH=100 LC_ALL=C man -l "$page" 2>"$work/man.log")
    [ -s "$work/man.log" ] && fail "man warned about $program(1): $(cat "$work/man.log")"
    for option in $("$bin/$program" --help | grep -oE -- '--[a-z]+' | sort -u); do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$rendered" ||
            fail "$program(1) does not mention $option"
    done
done

# The desktop's files are what their validators accept.
desktop=$(echo "$share"/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
# With the network allowed: the description names no address that would need it.
appstreamcli validate "$share"/metainfo/*.metainfo.xml >"$work/appstream.log" ||
    fail "appstreamcli: $(cat "$work/appstream.log")"
cp -r "$share/mime" "$work/mime"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>"$work/mime.log" || fail "update-mime-database failed"
[ -s "$work/mime.log" ] && fail "update-mime-database: $(cat "$work/mime.log")"
for type in binary hex basic-data; do
    grep -q "text/x-glyphmonger-$type" "$work/mime/types" || fail "no MIME type for $type files"
done
# A binary pointer file is known by its content, whatever its name; other .bin files
# (firmware, disk images, text) and a pointer file named as text keep their own types.
head -c 576 /dev/urandom >firmware.bin
printf 'not a pointer\r\n' >notes.bin
cp HALF.BIN pointer.bin
cp HALF.BIN rows.txt
for expected in HALF.BIN:text/x-glyphmonger-binary pointer.bin:text/x-glyphmonger-binary \
    firmware.bin:application/octet-stream notes.bin:text/plain rows.txt:text/plain; do
    file=${expected%%:*}
    type=$(XDG_DATA_DIRS="$work:/usr/share" gio info -a standard::content-type "$file" |
        sed -n 's/^ *standard::content-type: //p')
    [ "$type" = "${expected#*:}" ] || fail "the desktop takes $file for $type, not ${expected#*:}"
done
for size in 16 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/glyphmonger.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not $size px"
done
# The scalable icon is the same picture: drawn at 256 px over grey it matches the
# 256 px PNG but for the renderer's smoothing of edges (under 1 pixel in 32).
hicolor=$share/icons/hicolor
convert -background '#808080' "$hicolor/scalable/apps/glyphmonger.svg" -flatten "$work/svg.png"
convert "$hicolor/256x256/apps/glyphmonger.png" -background '#808080' -flatten "$work/png.png"
differing=$(compare -metric AE -fuzz 30% "$work/svg.png" "$work/png.png" null: 2>&1 || true)
[ "${differing%%.*}" -lt 2048 ] 2>/dev/null ||
    fail "the scalable icon is not the 256 px picture ($differing pixels differ)"

# The editor, started as the desktop starts it: the entry's Exec line with the file.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "${exec_line% %f}" != "$exec_line" ] || fail "the entry's Exec takes no file: $exec_line"
start_xvfb 1024x768x24 || fail "Xvfb did not start"
(PATH="$bin:$PATH" exec ${exec_line/\%f/HALF.BIN}) >"$work/out.log" 2>"$work/err.log" &
app=$!
window=$(wait_for_window "$app") || fail "no window appeared: $(cat "$work/err.log")"
pixel_is() {
    import -window "$window" "$work/shot.png" 2>/dev/null
    [ "$(convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6)" = "$3" ]
}
# The WHITE swatch is on the first screen; grid cell (1,1) shows the file's WHITE.
wait_until 20 pixel_is 345 151 FFFFFF || fail "the first screen did not appear"
wait_until 20 pixel_is 305 305 55FFFF || fail "the editor screen has no UNCHANGED cell 16,16"
wait_until 20 pixel_is 25 25 FFFFFF || fail "the file given to the entry was not loaded"
xprop -id "$window" WM_CLASS | grep -q '= "glyphmonger", "glyphmonger"' ||
    fail "window class: $(xprop -id "$window" WM_CLASS)"
# The window's icon is the 64 px picture that glyphconv drew for the theme.
xprop -id "$window" -notype 32c _NET_WM_ICON | tr -d ' ' | cut -d= -f2 | tr ',' '\n' >"$work/icon.txt"
convert "$share/icons/hicolor/64x64/apps/glyphmonger.png" -depth 8 RGBA:- | od -An -v -tu1 -w4 |
    awk 'BEGIN {print 64; print 64}
         {a = $4; r = $1; g = $2; b = $3; if (a == 0) {r = g = b = 0}
          printf "%.0f\n", ((a * 256 + r) * 256 + g) * 256 + b}' >"$work/png.txt"
cmp -s "$work/icon.txt" "$work/png.txt" || fail "the window's icon is not the installed 64 px icon"
kill "$app"
wait_for_exit 30 || true
app=""

# Completion offers each program only the files it takes.
if [ -f /usr/share/bash-completion/bash_completion ]; then
    mkdir pick
    touch pick/ARROW.BIN pick/notes.txt pick/hand.cur
    complete_words() {
        bash -c 'source /usr/share/bash-completion/bash_completion
                 source "$1"; shift
                 COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
                 "_$1"; printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
            _ "$share/bash-completion/completions/$1" "$@"
    }
    [ "$(complete_words glyphmonger pick/)" = "pick/ARROW.BIN pick/hand.cur " ] ||
        fail "glyphmonger completes '$(complete_words glyphmonger pick/)'"
    [ "$(complete_words glyphconv pick/)" = "pick/ARROW.BIN pick/hand.cur " ] ||
        fail "glyphconv completes '$(complete_words glyphconv pick/)'"
    [ "$(complete_words glyphconv --invert '')" = "black checker fail keep shadow " ] ||
        fail "glyphconv --invert completes '$(complete_words glyphconv --invert '')'"
fi
echo "installed programs: work with the source tree out of reach"

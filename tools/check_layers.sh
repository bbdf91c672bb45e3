#!/bin/sh
# Each layer includes only itself and the layers below it, and each backend only the
# platform's core: model/ sees nothing but model/; platform/ sees model/, and none of
# its backends; each backend (every folder in platform/, such as sdl/) sees the
# platform's core and model/, never another backend; storage/ (files on the disk, with
# no screen, pointer or format) sees platform/ and model/; the formats in formats/ (one
# folder a format family) see storage/ and below; editor/ and its folders (the
# dialogs/ among them) see all of these; glyphconv sees the formats and below, never
# the editor; the two programs' entries (main.cpp, web/) see the editor and their own
# backend. No source outside
# src/platform/sdl/ (and the SDL backend's own tests) includes SDL.
set -e
cd "$(dirname "$0")/.."
status=0

# The project's own folders are those under src/; an include in angle brackets names
# one of them when its first part does (<editor/program.h>), and is the system's
# otherwise (<sys/stat.h>).
project_folder() { [ -d "src/${1%%/*}" ]; }

# The folders a set of files includes from: the part of each include before its last
# '/', quoted or in angle brackets.
included_dirs() {
    grep -hoE '#include[[:space:]]*["<][a-z_0-9/]+/[^"<>/]+[">]' "$@" 2>/dev/null \
        | sed -E 's/.*["<](.*)\/[^\/]*[">]/\1/' | sort -u \
        | while read -r dir; do project_folder "$dir" && echo "$dir"; done
}

checked=" "
# check NAME "FILES" "ALLOWED FOLDERS"
check() {
    name=$1
    files=$2
    allowed=$3
    checked="$checked$name "
    [ -n "$files" ] || return 0
    # shellcheck disable=SC2086
    for dir in $(included_dirs $files); do
        case " $allowed " in
            *" $dir "*) ;;
            *)
                echo "$name includes $dir/, which it may not:" >&2
                # shellcheck disable=SC2086
                grep -lE "#include[[:space:]]*[\"<]$dir/[^/\"<>]+[\">]" $files >&2
                status=1
                ;;
        esac
    done
}

# The files directly in a folder, not in its subfolders.
in_folder() { find "src/$1" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) | sort; }

check "src/model/" "$(in_folder model)" "model"
check "src/platform/" "$(in_folder platform)" "platform model"
# Every folder in src/platform/ is a backend, however new.
for backend in $(find src/platform -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort); do
    check "src/platform/$backend/" "$(in_folder "platform/$backend")" \
        "platform/$backend platform model"
done
check "src/storage/" "$(in_folder storage)" "storage platform model"
# The formats' folders: the registry and its shared readers, and one a format family,
# however new.
formats=$(find src/formats -type d -printf '%P\n' | sed 's|^|formats/|; s|/$||' | sort | tr '\n' ' ')
for folder in $formats; do
    check "src/$folder/" "$(in_folder "$folder")" "$formats storage platform model"
done
# The editor's folders: its screens and commands, and its dialogs, however new.
editor=$(find src/editor -type d -printf '%P\n' | sed 's|^|editor/|; s|/$||' | sort | tr '\n' ' ')
for folder in $editor; do
    check "src/$folder/" "$(in_folder "$folder")" "$editor $formats storage platform model"
done
check "src/glyphconv/" "$(in_folder glyphconv)" "glyphconv $formats storage platform model"
check "src/web/" "$(in_folder web)" "web $editor $formats storage platform platform/web model"
check "src/main.cpp" "src/main.cpp src/window_backend_choice.cpp" \
    "$editor $formats storage platform platform/sdl platform/x11 model"

# A folder of sources that no rule above names has no layer yet: it must be given one.
for folder in $(find src -mindepth 1 -type d | sort); do
    [ -n "$(in_folder "${folder#src/}")" ] || continue
    case "$checked" in
        *" $folder/ "*) ;;
        *)
            echo "$folder/ has no layer in tools/check_layers.sh" >&2
            status=1
            ;;
    esac
done

leaks=$(grep -rlE '#include[[:space:]]*[<"]SDL' src tests tools benchmarks fuzz 2>/dev/null \
    | grep -v '^src/platform/sdl/' | grep -v '^tests/sdl_' || true)
if [ -n "$leaks" ]; then
    echo "SDL included outside src/platform/sdl/:" >&2
    echo "$leaks" >&2
    status=1
fi
# The dialogs speak of pictures, windows and pens; glyphconv words what a reader
# advises with its own options, so no string literal under src/editor/dialogs/ names
# an option
# ("--crop"). Each line is read left to right as string literals, character literals,
# a line comment and other characters, so a "--" in a comment or in code is no match.
options=$(find src/editor/dialogs -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
    | xargs -0 perl -ne '
        while (/\G(?:"((?:[^"\\]|\\.)*)"|\x27(?:[^\x27\\]|\\.)*\x27|\/\/.*|.)/gs) {
            if (defined $1 && $1 =~ /--[a-z]/) { print "$ARGV:$.: $_"; last }
        }
        close ARGV if eof' || true)
if [ -n "$options" ]; then
    echo "a string under src/editor/dialogs/ names a command-line option (glyphconv words advice itself):" >&2
    echo "$options" >&2
    status=1
fi
[ "$status" = 0 ] && echo "layers: each includes only those below it, each backend only the platform's core; SDL only in src/platform/sdl/"
exit "$status"

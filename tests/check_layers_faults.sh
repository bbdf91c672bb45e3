#!/bin/bash
# The layer check catches what it guards against on a copy of the tree: an upward
# include in either form, a backend folder that is new, and a folder of sources that
# has no layer; the tree as it is passes.
set -euo pipefail
source_dir=$(realpath "${1:?usage: check_layers_faults.sh SOURCE_DIR}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# fault NAME EXPECTED_LINE FILE TEXT: on a fresh copy with TEXT written to FILE, the
# check fails and says EXPECTED_LINE (or, with an empty EXPECTED_LINE, passes).
fault() {
    local name=$1 expected=$2 file=$3 text=$4 copy output code=0
    copy=$work/$name
    mkdir -p "$copy/tools"
    cp -r "$source_dir/src" "$copy/"
    cp "$source_dir/tools/check_layers.sh" "$copy/tools/"
    if [ -n "$file" ]; then
        mkdir -p "$(dirname "$copy/$file")"
        printf '%s\n' "$text" >"$copy/$file"
    fi
    output=$("$copy/tools/check_layers.sh" 2>&1) || code=$?
    if [ -z "$expected" ]; then
        [ "$code" = 0 ] && return
    elif [ "$code" != 0 ] && grep -qxF "$expected" <<<"$output"; then
        return
    fi
    echo "FAIL ($name): status $code, expected '${expected:-a pass}', said:"
    echo "$output"
    status=1
}

fault as-it-is "" "" ""
fault system-header-in-angles "" src/model/extra.h '#include <sys/stat.h>'
fault quoted-upward "src/model/ includes editor/, which it may not:" \
    src/model/extra.h '#include "editor/program.h"'
fault angled-upward "src/model/ includes editor/, which it may not:" \
    src/model/extra.h '#include <editor/program.h>'
fault new-backend-upward "src/platform/xcb/ includes editor/, which it may not:" \
    src/platform/xcb/xcb_backend.cpp '#include <editor/program.h>'
fault backend-to-backend "src/platform/xcb/ includes platform/sdl/, which it may not:" \
    src/platform/xcb/xcb_backend.cpp '#include "platform/sdl/sdl_backend.h"'
fault folder-without-layer "src/gadgets/ has no layer in tools/check_layers.sh" \
    src/gadgets/gadget.cpp '#include "model/pen.h"'
[ "$status" = 0 ] && echo "layer check: catches upward includes in both forms, new backends and folders without a layer"
exit "$status"

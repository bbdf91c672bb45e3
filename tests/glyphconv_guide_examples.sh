#!/bin/bash
# The guide's worked examples of bringing in a pointer, run as written: every line
# "    $ COMMAND" in that section is run in one scratch directory, and what it prints
# (standard output and error together) must be the indented lines below it.
set -euo pipefail
glyphconv=${1:?usage: glyphconv_guide_examples.sh path/to/glyphconv}
guide="$(cd "$(dirname "$0")/.." && pwd)/docs/GUIDE.md"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$(cd "$(dirname "$glyphconv")" && pwd)/$(basename "$glyphconv")" "$work/bin/glyphconv"

# The section, up to the next heading of its level.
awk '/^## Bringing in a pointer you already have/ { on = 1; next } /^## / { on = 0 } on' \
    "$guide" >"$work/section"
examples=0
run() {  # runs the command held in $command and compares with $expected
    [ -n "${command:-}" ] || return 0
    examples=$((examples + 1))
    actual=$(cd "$work" && PATH="$work/bin:$PATH" bash -c "$command" 2>&1 || true)
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: the guide's example \$ $command"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | head -n 20
        exit 1
    fi
}
command=
expected=
while IFS= read -r line; do
    case "$line" in
    "    \$ "*)
        run
        command=${line#    \$ }
        expected=
        ;;
    "    "*)
        [ -n "$command" ] && expected+=${expected:+$'\n'}${line#    }
        ;;
    *)
        run
        command=
        ;;
    esac
done <"$work/section"
run
[ "$examples" -ge 4 ] || { echo "FAIL: only $examples examples found in the guide"; exit 1; }
echo "glyphconv guide examples: $examples commands print what the guide shows"

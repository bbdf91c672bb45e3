#!/bin/sh
# Each layer includes only itself and the layers below it, and SDL stays inside its
# backend: model/ sees nothing but model/; platform/ sees model/; files/ sees model/
# and platform/; editor/ sees all three. No source outside src/platform/sdl/ (and
# the SDL backend's own tests) includes SDL.
set -e
cd "$(dirname "$0")/.."
status=0

check() {
    layer=$1
    allowed=$2
    found=$(grep -rhoE '#include[[:space:]]*"[a-z_]+/' "src/$layer" 2>/dev/null \
        | sed -E 's/.*"([a-z_]+)\//\1/' | sort -u)
    for dir in $found; do
        case " $allowed " in
            *" $dir "*) ;;
            *)
                echo "src/$layer/ includes $dir/, which it may not:" >&2
                grep -rlE "#include[[:space:]]*\"$dir/" "src/$layer" >&2
                status=1
                ;;
        esac
    done
}

check model "model"
check platform "platform model"
check files "files platform model"
check editor "editor files platform model"

leaks=$(grep -rlE '#include[[:space:]]*[<"]SDL' src tests tools benchmarks fuzz 2>/dev/null \
    | grep -v '^src/platform/sdl/' | grep -v '^tests/sdl_' || true)
if [ -n "$leaks" ]; then
    echo "SDL included outside src/platform/sdl/:" >&2
    echo "$leaks" >&2
    status=1
fi
[ "$status" = 0 ] && echo "layers: each includes only those below it; SDL only in src/platform/sdl/"
exit "$status"

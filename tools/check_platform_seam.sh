#!/bin/sh
# SDL stays inside its backend: no other source file may include it.
set -e
cd "$(dirname "$0")/.."
leaks=$(grep -rlE '#include[[:space:]]*[<"]SDL' src tests tools benchmarks fuzz 2>/dev/null \
    | grep -v '^src/platform/sdl/' | grep -v '^tests/sdl_' || true)
if [ -n "$leaks" ]; then
    echo "SDL included outside src/platform/sdl/:" >&2
    echo "$leaks" >&2
    exit 1
fi
echo "platform seam: SDL only in src/platform/sdl/"

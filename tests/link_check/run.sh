#!/bin/sh
# Configures and builds the link check in a directory of its own.
set -e
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:?usage: run.sh BUILD_DIR}
cmake -S "$source_dir/tests/link_check" -B "$work" -DGLYPH_SOURCE_DIR="$source_dir" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work" -j "$(nproc)" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; exit 1; }
echo "each library links alone with only what it declares"

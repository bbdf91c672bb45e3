#!/bin/bash
# Runs each libFuzzer target for a while from the committed seed corpus.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/fuzz/corpus/* "$work"/
"$build"/fuzz/fuzz_pointer_load -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$work/" \
    "$work" >"$work/log" 2>&1 || { tail -n 40 "$work/log"; exit 1; }
grep -E 'stat::number_of_executed_units|Done' "$work/log" || true
echo "fuzz_pointer_load: no crash in ${seconds}s"

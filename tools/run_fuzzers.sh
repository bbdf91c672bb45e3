#!/bin/bash
# Runs each libFuzzer target from the committed seed corpus, the given seconds shared
# between them: the editor's load, then glyphconv's readers and format detection.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
targets=(fuzz_pointer_load fuzz_glyphconv_readers)
share=$((seconds / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    cp "$root"/fuzz/corpus/* "$work/$target"/
    "$build/fuzz/$target" -max_total_time="$share" -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$work/$target-" \
        "$work/$target" >"$work/$target.log" 2>&1 || { tail -n 40 "$work/$target.log"; exit 1; }
    grep -E 'stat::number_of_executed_units|Done' "$work/$target.log" || true
    echo "$target: no crash in ${share}s"
done

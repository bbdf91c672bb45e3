#!/bin/sh
# Pointer files belong in tests/data, examples, docs, the gallery built into the programs
# (data/gallery) and the fuzzers' seed corpus
# (fuzz/corpus) only: one anywhere else is a stray that shows up in L's listing when the
# editor runs from the clone. A pointer file is one named like a format glyphconv
# reads, or one that holds the binary format's 32 rows of 16 '0'/'1' characters.
set -e
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files)
else
    files=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||')
fi
strays=$(echo "$files" | grep -vE '^(tests/data|examples|docs|fuzz/corpus|data/gallery)/' | while read -r file; do
    [ -f "$file" ] || continue
    if echo "$file" | grep -qiE '\.(bin|hex|bas|cur|ico|ani|xbm|xcur)$' ||
        [ "$(head -c 4096 "$file" | grep -cE "^[01]{16}$(printf '\r')?\$")" -ge 32 ]; then
        echo "$file"
    fi
done)
if [ -n "$strays" ]; then
    echo "pointer files outside tests/data, examples, docs, fuzz/corpus and data/gallery:" >&2
    echo "$strays" >&2
    exit 1
fi
echo "pointer files: only in tests/data, examples, docs, fuzz/corpus and data/gallery"

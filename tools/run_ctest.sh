#!/bin/sh
# Runs a build's tests and prints only the summary and the tests skipped, by name, or
# everything about the tests that failed. Extra arguments go to ctest.
build=${1:?usage: run_ctest.sh BUILD_DIR [CTEST_ARGS...]}
shift
log="$build/ctest.log"
if (cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@") >"$log" 2>&1; then
    # A skip is no pass: each one is named, with the reason ctest was given.
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\*\*\*Skipped.*/skipped: \1/p' "$log"
    grep -E 'tests passed|Total Test time' "$log"
else
    grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' "$log" | tail -n 200
    exit 1
fi

#!/bin/sh
# Runs a build's tests and prints only the summary and the tests skipped, each by name
# with the reason it gave, or everything about the tests that failed. Extra arguments
# go to ctest.
build=${1:?usage: run_ctest.sh BUILD_DIR [CTEST_ARGS...]}
shift
log="$build/ctest.log"
if (cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@") >"$log" 2>&1; then
    # A skip is no pass: each one is named, with the reason the test printed (googletest's
    # line after "Skipped", else the test's last line).
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\*\*\*Skipped.*/\1/p' "$log" |
        while read -r name; do
            reason=$(awk -v name="$name" '
                $0 ~ "^[0-9]+/[0-9]+ Testing: " && $3 == name { inside = 1; next }
                inside && /^<end of output>/ { exit }
                inside && after_skipped { reason = $0; after_skipped = 0; fixed = 1 }
                inside && /: Skipped$/ { after_skipped = 1 }
                inside && !fixed && NF && !/^-+$/ && !/^Output:/ { reason = $0 }
                END { print reason }' "$build/Testing/Temporary/LastTest.log")
            echo "skipped: $name ($reason)"
        done
    grep -E 'tests passed|Total Test time' "$log"
else
    grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' "$log" | tail -n 200
    exit 1
fi

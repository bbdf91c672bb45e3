#!/bin/sh
# Prints the directory `make run` starts the editor in: the directory make was
# started from, or ~/Glyphmonger (created) when that is inside the source tree, so
# that pointer files never land among the sources.
set -e
root=$(cd "${1:?usage: pointer_directory.sh ROOT STARTED_FROM}" && pwd -P)
started=$(cd "${2:?}" && pwd -P)
case "$started/" in
    "$root"/*)
        dir="${HOME:?HOME is not set}/Glyphmonger"
        mkdir -p "$dir"
        echo "$dir"
        ;;
    *) echo "$started" ;;
esac

#!/bin/bash
# Plays file_size_limit.lua under each limit on the size of a file that the game may write, as `ulimit -f` sets it in
# KB, which the script reads from "limit" in its data folder.
set -u
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for limit in 900 80; do
    mkdir -p "$work/$limit"
    echo "$limit" >"$work/$limit/limit"
    (ulimit -f "$limit" && exec "$driver" "$(dirname "$0")/file_size_limit.lua" --data-dir "$work/$limit" "${@:2}") ||
        exit 1
done

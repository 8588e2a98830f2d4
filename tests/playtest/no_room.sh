#!/bin/bash
# Plays no_room.lua with the data folder's Temp on a small file system of its own, mounted in a namespace of this
# process alone. Where the system allows no such namespace, the test is skipped.
set -u
driver=$1
script=$(dirname "$0")/no_room.lua
. "$(dirname "$0")/namespaces.sh"
mkdir "$work/data/Temp"
unshare --user --map-root-user --mount bash -c '
    mount -t tmpfs -o size=1m calverin-test "$1/Temp" || { echo "No small file system here."; exit 77; }
    "$2" "$3" --data-dir "$1" "${@:4}"' - "$work/data" "$driver" "$script" "${@:2}"

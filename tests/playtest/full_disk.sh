#!/bin/bash
# Plays a script of full_disk/ with the data folder on a small file system of its own and the save's folder Internal in it
# on another, mounted in a namespace of this process alone, which the script fills (`FillData`) and empties at the
# moments that it means to test. Where the system allows no such namespace, the test is skipped.
set -u
driver=$1
script=$2
. "$(dirname "$0")/namespaces.sh"
unshare --user --map-root-user --mount bash -c '
    mount -t tmpfs -o size=4m calverin-test "$1" && mkdir "$1/Internal" &&
        mount -t tmpfs -o size=4m calverin-test "$1/Internal" || { echo "No small file system here."; exit 77; }
    "$2" "$3" --data-dir "$1" "${@:4}"' - "$work/data" "$driver" "$script" "${@:3}"

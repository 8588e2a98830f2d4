#!/bin/bash
# Plays stuck_disk.lua for a returning player whose save lies on a small file system of its own, mounted in a namespace
# of this process alone: with "read-only" it is mounted again for reading only once the save is there, with "full" a
# filler takes all the room that the save left. Where the system allows no such namespace, the test is skipped. The
# options of the mount are left out of the remount: in the namespace of an ordinary user they hold its uid and gid, which
# the kernel refuses there.
set -u
driver=$1
mode=$2
. "$(dirname "$0")/namespaces.sh"
mkdir "$work/data/Internal"
unshare --user --map-root-user --mount bash -c '
    internal=$1/Internal
    mount -t tmpfs -o size=2m calverin-test "$internal" || { echo "No small file system here."; exit 77; }
    "$2" "$3/stuck_disk_save.lua" --data-dir "$1" || exit 1
    case $4 in
        read-only) mount --options-mode=ignore -o remount,ro "$internal" || exit 1 ;;
        full) dd if=/dev/zero of="$internal/filler" bs=4k 2>/dev/null; [ -s "$internal/filler" ] || exit 1 ;;
        *) echo "No such mode: $4"; exit 2 ;;
    esac
    "$2" "$3/stuck_disk.lua" --data-dir "$1" "${@:5}"' - "$work/data" "$driver" "$(dirname "$0")" "$mode" "${@:3}"

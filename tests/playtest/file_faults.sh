#!/bin/bash
# Plays file_faults/in_play.lua for the kind of fault that it is given, which the script reads as FAULT_KIND: a full
# disk as full_disk.sh plays its scripts, a file mounted over itself in namespaces of the game's own as mounted.sh
# does, every other kind as other_user.sh does, as an ordinary user whom file modes stop. It runs them rather than
# becoming them, so that its folder is removed when they end.
set -u
driver=$1
kind=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/in_play_$kind.lua
{ echo "FAULT_KIND = \"$kind\""; cat "$here/file_faults/in_play.lua"; } >"$script"
chmod 644 "$script"
chmod 755 "$work"
if [ "$kind" = full ]; then
    "$here/full_disk.sh" "$driver" "$script" "${@:3}"
elif [ "$kind" = mounted_read_only ]; then
    "$here/mounted.sh" "$driver" "$script" "${@:3}"
else
    "$here/other_user.sh" "$driver" "$script" "${@:3}"
fi

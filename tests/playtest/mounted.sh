#!/bin/bash
# Plays a script with the game in namespaces of its own, a user's and a mount's, where the script may mount a file of the
# data folder over itself to be read only (`MountDataReadOnly`), as a sandbox mounts one. Where the system allows no
# such namespace, the test is skipped.
set -u
driver=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
unshare --user --map-root-user --mount true 2>/dev/null || { echo "No mount namespace here."; exit 77; }
unshare --user --map-root-user --mount "$driver" "$script" --data-dir "$work/data" "${@:3}"

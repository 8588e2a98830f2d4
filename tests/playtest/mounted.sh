#!/bin/bash
# Plays a script with the game in namespaces of its own, a user's and a mount's, where the script may mount a file of the
# data folder over itself to be read only (`MountDataReadOnly`), as a sandbox mounts one. Where the system allows no
# such namespace, the test is skipped.
set -u
driver=$1
script=$2
. "$(dirname "$0")/namespaces.sh"
unshare --user --map-root-user --mount "$driver" "$script" --data-dir "$work/data" "${@:3}"

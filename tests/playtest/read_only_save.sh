#!/bin/bash
# Plays read_only_save.lua as an ordinary user, whom file modes stop where they do not stop root: run as root, it takes
# the user nobody.
set -u
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
as_user=()
if [ "$(id -u)" = 0 ]; then
    chown 65534:65534 "$work"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_user[@]}" "$driver" "$(dirname "$0")/read_only_save.lua" --data-dir "$work/data" "${@:2}"

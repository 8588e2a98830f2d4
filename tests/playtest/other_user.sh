#!/bin/bash
# Plays a script of other_user/ as an ordinary user, whom file modes stop where they do not stop root: run as root, it takes
# the user nobody. The checkout may lie where nobody may not enter, such as in root's home, so nobody plays a copy of
# the driver, of the pack and of the scripts that it reads, laid out as in the build folder.
set -u
driver=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
as_user=()
if [ "$(id -u)" = 0 ]; then
    build=$(dirname "$(dirname "$driver")")
    mkdir -p "$work/copy/bin" "$work/copy/source/tests/playtest"
    # A build with shared libraries keeps them beside the programs, and the copy takes them along.
    shopt -s nullglob
    libraries=("$(dirname "$driver")"/lib*.so)
    shopt -u nullglob
    cp "$driver" "${libraries[@]}" "$work/copy/bin/" &&
        cp -R "$build/pack" "$work/copy/pack" &&
        cp -R "$(dirname "$0")/lib" "$work/copy/source/tests/playtest/lib" &&
        cp "$script" "$work/copy/" || exit 1
    chmod -R a+rX "$work/copy"
    driver=$work/copy/bin/$(basename "$driver")
    script=$work/copy/$(basename "$script")
    chown 65534:65534 "$work"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_user[@]}" "$driver" "$script" --data-dir "$work/data" "${@:3}"

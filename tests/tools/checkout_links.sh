#!/bin/bash
# make removes the links in the user's cache folder whose checkouts are gone, and keeps those of checkouts that are
# there and whatever else lies beside them; a checkout under a "#" gets its own link on the same run. The Makefile is
# copied into folders of the test's own, one plain and one under a "#".
set -u
makefile=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache
links=$XDG_CACHE_HOME/calverin/checkouts
status=0
mkdir -p "$links" "$work/kept checkout" "$work/plain" "$work/marked #1"
cp "$makefile" "$work/plain/Makefile"
cp "$makefile" "$work/marked #1/Makefile"

for folder in "$work/plain" "$work/marked #1"; do
    rm -rf "${links:?}"/*
    mkdir -p "$work/gone checkout"
    ln -s "$work/gone checkout" "$links/0123456789abcdef"
    ln -s "$work/kept checkout" "$links/fedcba9876543210"
    echo "not a link" >"$links/notes"
    rm -rf "$work/gone checkout"
    make -C "$folder" --no-print-directory folder >"$work/make.log" 2>&1 ||
        { echo "make folder failed in $folder:" >&2; cat "$work/make.log" >&2; status=1; continue; }
    left=$(cd "$links" && for entry in *; do
        if [ -L "$entry" ]; then echo "$entry -> $(readlink "$entry")"; else echo "$entry"; fi
    done)
    expected="fedcba9876543210 -> $work/kept checkout"$'\n'"notes"
    [ "$folder" = "$work/plain" ] ||
        expected="$(printf '%s\n' "$(cd "$folder" && pwd -P | sha256sum | cut -c1-16) -> $folder" "$expected" | sort)"
    [ "$left" = "$expected" ] ||
        { printf 'After make in %s the cache folder holds\n%s\nand not\n%s\n' "$folder" "$left" "$expected" >&2; status=1; }
done
exit $status

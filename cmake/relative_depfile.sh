#!/bin/sh
# relative_depfile.sh FOLDER RELATIVE COMMAND...: runs the compiler's COMMAND, then renames FOLDER in the dependency
# file that it wrote (-MF FILE) to RELATIVE. Ninja cannot read every path in a dependency file: it takes a name for
# two at an apostrophe, and at the other marks that are not part of a plain name, and would rebuild what depends on
# them at every build. Below the checkout they become relative to the build folder, as ccache makes them where it can.
set -u
folder=$1
relative=$2
shift 2
depfile=""
next=""
for argument; do
    [ -z "$next" ] || depfile=$argument
    next=""
    [ "$argument" != -MF ] || next=1
done
"$@" || exit
[ -n "$depfile" ] && [ -f "$depfile" ] || exit 0
# How the compilers write the folder there, as patterns of sed: "$" doubled, a space and "#" behind a backslash, and a
# tab behind one too (g++) or as it stands (clang).
escape() { sed 's/\$/$$/g; s/[ #]/\\&/g; s/[][\.*^$/]/\\&/g'; }
escaped_tab=$(printf '%s/\n' "$folder" | sed 's/\t/\\&/g' | escape)
plain_tab=$(printf '%s/\n' "$folder" | escape)
# RELATIVE written there as the compilers write a path (it holds the folder's name where the build folder lies outside
# it), then for sed.
replacement=$(printf '%s/\n' "$relative" | sed 's/\$/$$/g; s/[ #]/\\&/g' | sed 's/[\&/]/\\&/g')
exec sed -i -e "s/$escaped_tab/$replacement/g" -e "s/$plain_tab/$replacement/g" "$depfile"

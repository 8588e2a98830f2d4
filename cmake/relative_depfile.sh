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
# How the compilers write the folder there, as a pattern of sed: "$" doubled, a space and "#" behind a backslash.
pattern=$(printf '%s/\n' "$folder" | sed 's/\$/$$/g; s/[ #]/\\&/g; s/[][\.*^$/]/\\&/g')
exec sed -i "s/$pattern/$(printf '%s/\n' "$relative" | sed 's/[\&/]/\\&/g')/g" "$depfile"

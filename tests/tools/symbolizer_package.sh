#!/bin/bash
# The package list gives the sanitizers their symbolizer: Debian's sanitizers of clang N call on
# /usr/bin/llvm-symbolizer-N by that path, and without it every sanitized program ends its output with a warning. The
# package that holds it must be named in the list, or be one that a named package depends on: the installer takes no
# recommendations, and clang only recommends it.
set -u
list=$1
compiler=$2
version=$("$compiler" -dumpversion 2>/dev/null) || { echo "$compiler cannot be run: the sanitized build needs it." >&2; exit 1; }
symbolizer=/usr/bin/llvm-symbolizer-${version%%.*}
owner=$(dpkg-query -S "$symbolizer" 2>/dev/null | sed -n '1s/:.*//p')
if [ -z "$owner" ]; then
    echo "No package here holds $symbolizer, which the sanitizers of $compiler $version need: $list names none." >&2
    exit 1
fi

# What the list installs: its packages and, through Depends and Pre-Depends, each first alternative that is installed
# or that an installed package provides, as the packages stand here.
installs=$(dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
    awk -F '\t' -v named="$(sed 's/#.*//' "$list")" '
    function bare(name) { sub(/\(.*/, "", name); gsub(/[ \t]/, "", name); sub(/:.*/, "", name); return name }
    $1 ~ /^.i/ {
        installed[$2] = 1
        depends[$2] = depends[$2] ", " $4
        n = split($3, provided, ",")
        for (i = 1; i <= n; i++) if (!(bare(provided[i]) in provider)) provider[bare(provided[i])] = $2
    }
    END {
        count = split(named, queue, /[ \t\n]+/)
        for (head = 1; head <= count; head++) {
            package = queue[head]
            if (package == "" || package in seen) continue
            seen[package] = 1
            print package
            n = split(depends[package], wants, ",")
            for (i = 1; i <= n; i++) {
                m = split(wants[i], alternatives, "|")
                for (j = 1; j <= m; j++) {
                    name = bare(alternatives[j])
                    if (name in installed) { queue[++count] = name; break }
                    if (name in provider) { queue[++count] = provider[name]; break }
                }
            }
        }
    }')
if ! grep -qxF -- "$owner" <<<"$installs"; then
    echo "$list does not install $owner, which holds $symbolizer for the sanitizers of $compiler $version." >&2
    exit 1
fi

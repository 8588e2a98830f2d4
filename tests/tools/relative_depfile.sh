#!/bin/bash
# The compiler's wrapper that makes the dependency files name a checkout's files relative to the build folder, for each
# compiler given and a checkout whose path holds the marks that the compilers escape, or that Ninja splits a name at: a
# build that changes nothing builds nothing, and a changed header rebuilds what includes it.
set -u
wrapper=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
checkout="$work/Bob's	games & #1 (y)/calverin"
# Ninja's own quoting of the paths in its file: "$" doubled, a space and ":" behind a "$".
escaped=$(printf '%s\n' "$checkout" | sed 's/\$/$$/g; s/[ :]/$&/g')
for compiler; do
    rm -rf "$checkout/build" && mkdir -p "$checkout/build"
    printf '#include "h.h"\nint main() { return kValue; }\n' >"$checkout/a.cpp"
    printf 'constexpr int kValue = 0;\n' >"$checkout/h.h"
    cat >"$checkout/build/build.ninja" <<NINJA
rule cc
  command = "$wrapper" "\$folder" .. $compiler -MD -MF \$out.d -c "\$folder/a.cpp" -o \$out
  depfile = \$out.d
  deps = gcc
folder = $escaped
build a.o: cc $escaped/a.cpp
NINJA
    (cd "$checkout/build" && ninja) >"$work/first.log" 2>&1 || { cat "$work/first.log" >&2; status=1; continue; }
    deps=$(ninja -C "$checkout/build" -t deps | sed -n 's/^    //p')
    if ! grep -qx "../h.h" <<<"$deps"; then
        printf 'With %s the object does not depend on ../h.h but on:\n%s\n' "$compiler" "$deps" >&2
        status=1
    fi
    again=$(ninja -C "$checkout/build" -n)
    grep -q "no work to do" <<<"$again" || { echo "With $compiler a build that changed nothing builds: $again" >&2; status=1; }
    touch -d '+1 minute' "$checkout/h.h"
    again=$(ninja -C "$checkout/build" -n)
    grep -q "a.o" <<<"$again" || { echo "With $compiler a changed header rebuilds nothing: $again" >&2; status=1; }
done
exit $status

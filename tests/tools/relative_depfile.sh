#!/bin/bash
# The compiler's wrapper that makes the dependency files name a checkout's files relative to the build folder, for each
# compiler given: under a checkout whose path holds the marks that the compilers escape, or that Ninja splits a name
# at, with the build folder in it, and under one with a space and a "#" with the build folder outside it, a build that
# changes nothing builds nothing, and a changed header rebuilds what includes it.
set -u
wrapper=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# checks CHECKOUT BUILD RELATIVE COMPILER: the build of one object in BUILD, whose path to CHECKOUT is RELATIVE.
checks() {
    local checkout=$1 build=$2 relative=$3 compiler=$4 escaped deps again
    rm -rf "$build" && mkdir -p "$build"
    printf '#include "h.h"\nint main() { return kValue; }\n' >"$checkout/a.cpp"
    printf 'constexpr int kValue = 0;\n' >"$checkout/h.h"
    # Ninja's own quoting of the paths in its file: "$" doubled, a space and ":" behind a "$".
    escaped=$(printf '%s\n' "$checkout" | sed 's/\$/$$/g; s/[ :]/$&/g')
    cat >"$build/build.ninja" <<NINJA
rule cc
  command = "$wrapper" "\$folder" "\$relative" $compiler -MD -MF \$out.d -c "\$folder/a.cpp" -o \$out
  depfile = \$out.d
  deps = gcc
folder = $escaped
relative = $(printf '%s\n' "$relative" | sed 's/\$/$$/g; s/[ :]/$&/g')
build a.o: cc $escaped/a.cpp
NINJA
    (cd "$build" && ninja) >"$work/first.log" 2>&1 || { cat "$work/first.log" >&2; status=1; return; }
    deps=$(ninja -C "$build" -t deps | sed -n 's/^    //p')
    if ! grep -qxF "$relative/h.h" <<<"$deps"; then
        printf 'With %s in %s the object does not depend on %s/h.h but on:\n%s\n' "$compiler" "$build" "$relative" \
            "$deps" >&2
        status=1
    fi
    again=$(ninja -C "$build" -n)
    grep -q "no work to do" <<<"$again" ||
        { echo "With $compiler in $build a build that changed nothing builds: $again" >&2; status=1; }
    touch -d '+1 minute' "$checkout/h.h"
    again=$(ninja -C "$build" -n)
    grep -q "a.o" <<<"$again" || { echo "With $compiler in $build a changed header rebuilds nothing: $again" >&2; status=1; }
}

inside="$work/Bob's	games & #1 (y)/calverin"
outside="$work/My games #2/calverin"
mkdir -p "$inside" "$outside"
for compiler; do
    checks "$inside" "$inside/build" .. "$compiler"
    checks "$outside" "$work/build" "../My games #2/calverin" "$compiler"
done
exit $status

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

# Ninja's own quoting of the paths in its file: "$" doubled, a space and ":" behind a "$".
for_ninja() { sed 's/\$/$$/g; s/[ :]/$&/g'; }
# The shell's within double quotes, where the command of the rule takes the paths.
in_quotes() { sed 's/[\\"`$]/\\&/g'; }

# checks CHECKOUT BUILD RELATIVE COMPILER: the build of one object in BUILD, whose path to CHECKOUT is RELATIVE.
checks() {
    local checkout=$1 build=$2 relative=$3 compiler=$4 deps again
    rm -rf "$build" && mkdir -p "$build"
    printf '#include "h.h"\nint main() { return kValue; }\n' >"$checkout/a.cpp"
    printf 'constexpr int kValue = 0;\n' >"$checkout/h.h"
    cat >"$build/build.ninja" <<NINJA
rule cc
  command = "$wrapper" "\$folder" "\$relative" $compiler -MD -MF \$out.d -c "\$folder/a.cpp" -o \$out
  depfile = \$out.d
  deps = gcc
folder = $(printf '%s\n' "$checkout" | in_quotes | for_ninja)
relative = $(printf '%s\n' "$relative" | in_quotes | for_ninja)
build a.o: cc $(printf '%s\n' "$checkout" | for_ninja)/a.cpp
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
# The compilers double a "$" in a dependency file.
priced="$work/games at \$5 \$HOME/calverin"
outside="$work/My games #2/calverin"
mkdir -p "$inside" "$priced" "$outside"
for compiler; do
    checks "$inside" "$inside/build" .. "$compiler"
    checks "$priced" "$priced/build" .. "$compiler"
    checks "$outside" "$work/build" "../My games #2/calverin" "$compiler"
done
exit $status

#!/bin/bash
# build_folders.sh [CHECKOUT]: the build, from clones of the checkout's commit in folders whose names hold an
# apostrophe, a space and a "$", with a "#" too, and in plain ones, all on one compiler cache of their own that starts
# empty. In each, `make configure` and a few targets: the engine's base, and the pack where a path holds an apostrophe.
# Every clone's dependency records name files that exist and none of another clone, a build that changes nothing
# compiles nothing, and a header changed in one clone recompiles there what includes it. The second of two plain clones
# takes all it compiles from the cache of the first, and so does the clone under a "#", which builds through a link in
# the user's cache folder and runs the tests of the base there. Where that link's path would hold a "#" as well, make
# refuses in one line, before anything is built.
set -u
checkout=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CCACHE_DIR=$work/cache
# Where make keeps the links to checkouts whose paths CMake cannot build under.
export XDG_CACHE_HOME=$work/home-cache
status=0
fail() {
    echo "$1" >&2
    status=1
}

clone() {
    mkdir -p "$(dirname "$1")"
    git clone --quiet --no-checkout "$checkout" "$1" &&
        git -C "$1" fetch --quiet "$checkout" HEAD && git -C "$1" checkout --quiet --detach FETCH_HEAD
}

# builds CLONE TARGET...: builds the targets in the clone, keeping the output in CLONE.log.
builds() {
    local folder=$1
    shift
    (cd "$folder" && make configure && cmake --build build/release --target "$@") >"$folder.log" 2>&1 ||
        { fail "In $folder the build of $* failed:"; tail -n 20 "$folder.log" >&2; return 1; }
}

# The link through which make builds a checkout whose path holds a "#", or nothing.
link() {
    local entry
    for entry in "$XDG_CACHE_HOME"/calverin/checkouts/*; do
        [ -L "$entry" ] && [ "$(readlink "$entry")" = "$1" ] && echo "$entry"
    done
}

compiles() { grep -c "Building CXX object" "$1.log"; }

# Every file that the clone's objects depend on exists, and none lies in another clone.
own_dependencies() {
    local folder=$1 path found=0 own
    own=$(link "$folder")
    while IFS= read -r path; do
        found=1
        case $path in
        "$folder"/* | "${own:-$folder}"/*) ;;
        "$work"/*) fail "In $folder an object depends on $path, of another clone." && return ;;
        /*) ;;
        *) path=$folder/build/release/$path ;;
        esac
        [ -e "$path" ] || { fail "In $folder an object depends on $path, which does not exist." && return; }
    done < <(ninja -C "$folder/build/release" -t deps | sed -n 's/^    //p' | sort -u)
    [ $found = 1 ] || fail "In $folder no object has its dependencies recorded."
}

# checks CLONE TARGET...: the clone builds the targets, records its own dependencies, builds nothing more when nothing
# has changed, and recompiles what includes a header that has.
checks() {
    local folder=$1
    builds "$@" || return
    first_misses=$(ccache --print-stats | sed -n 's/^cache_miss\t//p')
    own_dependencies "$folder"
    builds "$@" || return
    [ "$(compiles "$folder")" = 0 ] || fail "In $folder a build that changed nothing compiled $(compiles "$folder") objects."
    echo "// a change" >>"$folder/src/base/sha256.h"
    builds "$@" || return
    [ "$(compiles "$folder")" != 0 ] || fail "In $folder a changed header recompiled nothing."
}

plain=$work/plain
marked="$work/Bob's games/x\$y #1 'q'/calverin"
for folder in "$plain/first" "$plain/second" "$work/Bob's games/calverin game" "$work/Bob's games/second" \
    "$work/x\$y 1/calverin" "$marked"; do
    clone "$folder" || { fail "Cannot clone into $folder." && exit 1; }
done
# The odd ones first, so that the plain ones find what they left in the cache.
checks "$work/Bob's games/calverin game" base pack
checks "$work/Bob's games/second" base
checks "$work/x\$y 1/calverin" base
checks "$plain/first" base
ccache --zero-stats >/dev/null
checks "$plain/second" base
[ "${first_misses:-1}" = 0 ] || fail "The second plain clone missed the cache ${first_misses:-?} times, not 0."

ccache --zero-stats >/dev/null
checks "$marked" base
[ "${first_misses:-1}" = 0 ] || fail "The clone under a \"#\" missed the cache ${first_misses:-?} times, not 0."
[ -n "$(link "$marked")" ] || fail "The clone under a \"#\" was not built through a link in $XDG_CACHE_HOME."
if builds "$marked" base_tests; then
    (cd "$marked" && tools/run-tests build/release --tests-regex '^base_tests$') >"$marked.log" 2>&1 ||
        { fail "Under a folder with a \"#\" the base's tests failed:"; tail -n 20 "$marked.log" >&2; }
fi

refused="$work/x\$y #2/calverin"
clone "$refused" || fail "Cannot clone into $refused."
XDG_CACHE_HOME="$work/cache #2" make -C "$refused" --no-print-directory build >"$refused.log" 2>&1
code=$?
if [ $code = 0 ] || [ "$(wc -l <"$refused.log")" != 1 ] || ! grep -qF "\"$refused\"" "$refused.log" ||
    [ -e "$refused/build" ] || [ -e "$work/cache #2" ]; then
    fail "Where the link would lie under a \"#\" too, make ended with $code and said other than one line naming the folder, or built:"
    cat "$refused.log" >&2
fi
exit $status

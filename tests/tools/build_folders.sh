#!/bin/bash
# build_folders.sh [CHECKOUT]: the build, from clones of the checkout's commit in folders whose names hold an
# apostrophe, a space and a "$", and in plain ones, all on one compiler cache of their own that starts empty. In each,
# `make configure` and a few targets: the engine's base, and the pack where a path holds an apostrophe. Every clone's
# dependency records name files that exist and none of another clone, a build that changes nothing compiles nothing,
# and a header changed in one clone recompiles there what includes it. The second of two plain clones takes all it
# compiles from the cache of the first. A folder with a "#" is refused in one line, before anything is built.
set -u
checkout=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CCACHE_DIR=$work/cache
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

compiles() { grep -c "Building CXX object" "$1.log"; }

# Every file that the clone's objects depend on exists, and none lies in another clone.
own_dependencies() {
    local folder=$1 path found=0
    while IFS= read -r path; do
        found=1
        case $path in
        "$folder"/*) ;;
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
for folder in "$plain/first" "$plain/second" "$work/Bob's games/calverin game" "$work/Bob's games/second" \
    "$work/x\$y 1/calverin"; do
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

refused="$work/x\$y #1/calverin"
clone "$refused" || fail "Cannot clone into $refused."
make -C "$refused" --no-print-directory build >"$refused.log" 2>&1
code=$?
if [ $code = 0 ] || [ "$(wc -l <"$refused.log")" != 1 ] || ! grep -qF "\"$refused\"" "$refused.log" ||
    [ -e "$refused/build" ]; then
    fail "Under a folder with a \"#\" make ended with $code and said other than one line naming the folder, or built:"
    cat "$refused.log" >&2
fi
exit $status

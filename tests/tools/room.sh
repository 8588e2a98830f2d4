#!/bin/bash
# room.sh CHECKOUT: `.ci/run` and `make test` say in one line how much room they need where, and `.ci/run` stops there,
# before anything is built, where a file system has too little: the temporary folder, the clone, or both on one file
# system that holds either but not the two; the temporary folder of `make test` must hold more for more jobs. The file
# systems are small ones of the test's own, mounted in a namespace of this process alone, with a copy of the two
# scripts as the clone, and a make that only says that it ran. Where the system allows no such namespace, the test is
# skipped.
set -u
checkout=$1
if [ $# = 1 ]; then
    unshare --user --map-root-user --mount true 2>/dev/null || { echo "No mount namespace here."; exit 77; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    unshare --user --map-root-user --mount "$0" "$checkout" "$work"
    exit
fi
work=$2
status=0
for size in small:100m middle:1g large:100g shared:5g; do
    mkdir -p "$work/${size%:*}"
    mount -t tmpfs -o "size=${size#*:}" calverin-test "$work/${size%:*}" || { echo "No small file system here."; exit 77; }
done
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "make $*" >>"%s"\nexit 1\n' "$work/make.log" >"$work/bin/make"
chmod +x "$work/bin/make"
export PATH=$work/bin:$PATH CCACHE_DIR=$work/large/ccache CALVERIN_CONTENT_CACHE=$work/large/content

# The jobs, the command, the temporary folder, the clone, and the file system that must be too small, or nothing. The
# tests of other users take room in the temporary folder for each job.
cases=(
    "1|.ci/run|$work/small/tmp|$work/large/clone|$work/small"
    "1|.ci/run|$work/large/tmp|$work/small/clone|$work/small"
    "1|.ci/run|$work/shared/tmp|$work/shared/clone|$work/shared"
    "1|tools/room test build/release|$work/small/tmp|$work/large/clone|$work/small"
    "4|tools/room test build/release|$work/middle/tmp|$work/large/clone|"
    "15|tools/room test build/release|$work/middle/tmp|$work/large/clone|$work/middle"
    "1|.ci/run|$work/large/tmp|$work/large/clone|"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r jobs command temporary clone short <<<"$entry"
    rm -rf "$work/small"/* "$work/middle"/* "$work/large"/* "$work/shared"/* "$work/make.log"
    mkdir -p "$temporary" "$clone/.ci" "$clone/tools"
    cp "$checkout/.ci/run" "$clone/.ci/run"
    cp "$checkout/tools/room" "$clone/tools/room"
    # shellcheck disable=SC2086
    (cd "$clone" && TMPDIR=$temporary JOBS=$jobs $command) >"$work/out.log" 2>&1
    code=$?
    out=$(cat "$work/out.log")
    what="$command at $jobs jobs with the temporary folder $temporary and the clone $clone"
    if [ "$(wc -l <"$work/out.log")" != 1 ] || [[ $out != *"GB in the temporary folder $temporary"* ]] ||
        [[ $out != *"GB in the clone $clone"* ]]; then
        echo "$what said other than one line of what it needs where:" >&2
        cat "$work/out.log" >&2
        status=1
    elif [ -n "$short" ] && { [ $code = 0 ] || [ -e "$work/make.log" ] || [[ $out != *"Make room on $short"* ]]; }; then
        echo "$what ended with $code, ran make or did not name $short as too small:" >&2
        cat "$work/out.log" "$work/make.log" 2>/dev/null >&2
        status=1
    elif [ -z "$short" ] && { [[ $out == *"Make room"* ]] || { [ "$command" = .ci/run ] &&
        [ "$(cat "$work/make.log" 2>/dev/null)" != "make check-format" ]; } || { [ "$command" != .ci/run ] &&
        [ $code != 0 ]; }; }; then
        echo "$what ended with $code, found too little room or did not go on to make:" >&2
        cat "$work/out.log" "$work/make.log" 2>/dev/null >&2
        status=1
    fi
done
exit $status

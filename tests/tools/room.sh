#!/bin/bash
# room.sh CHECKOUT: `.ci/run` and `make test` say in one line how much room they need where, and `.ci/run` stops there,
# before anything is built, where a file system has too little: the temporary folder, the clone, or both on one file
# system that holds either but not the two; the temporary folder of `make test` must hold more for more jobs. Both stop
# in one line before that where the temporary folder is not there or may not be written, and, as root, whose tests
# switch to another user, where it or a folder above it lets no other user in; an ordinary user's own closed folder
# serves. The file systems are small ones of the test's
# own, mounted in a namespace of mounts of this process alone (for a user other than root, also in one of users, where
# it is root with no other user to switch to), with a copy of the two scripts as the clone, and a make that only says
# that it ran. Where the system allows no such namespace, the test is skipped.
set -u
checkout=$1
if [ $# = 1 ]; then
    namespace=(unshare --mount)
    [ "$(id -u)" = 0 ] || namespace=(unshare --user --map-root-user --mount)
    "${namespace[@]}" true 2>/dev/null || { echo "No mount namespace here."; exit 77; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # Other users reach the temporary folders below it.
    chmod 755 "$work"
    "${namespace[@]}" "$0" "$checkout" "$work"
    exit
fi
work=$2
status=0
for size in small:100m middle:1g large:100g shared:5g; do
    mkdir -p "$work/${size%:*}"
    mount -t tmpfs -o "size=${size#*:}" calverin-test "$work/${size%:*}" || { echo "No small file system here."; exit 77; }
done
mkdir -p "$work/bin" "$work/log"
# Written by whichever user runs the scripts.
chmod 1777 "$work/log"
printf '#!/bin/sh\necho "make $*" >>"%s"\nexit 1\n' "$work/log/make.log" >"$work/bin/make"
chmod 755 "$work/bin/make"
export PATH=$work/bin:$PATH CCACHE_DIR=$work/large/ccache CALVERIN_CONTENT_CACHE=$work/large/content

# attempt USER JOBS COMMAND TEMPORARY CLONE: runs COMMAND as USER (root, or nobody) from a fresh copy of the scripts
# at CLONE, with TMPDIR at TEMPORARY, which is there; what it said in `out`, its status in `code`.
attempt() {
    local user=$1 jobs=$2 command=$3 temporary=$4 clone=$5 as=()
    [ "$user" = root ] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    rm -f "$work/log/make.log"
    mkdir -p "$clone/.ci" "$clone/tools"
    cp "$checkout/.ci/run" "$clone/.ci/run"
    cp "$checkout/tools/room" "$clone/tools/room"
    # shellcheck disable=SC2086
    (cd "$clone" && TMPDIR=$temporary JOBS=$jobs "${as[@]}" $command) >"$work/out.log" 2>&1
    code=$?
    out=$(cat "$work/out.log")
    what="$command as $user at $jobs jobs with the temporary folder $temporary and the clone $clone"
}
empty_file_systems() { rm -rf "$work/small"/* "$work/middle"/* "$work/large"/* "$work/shared"/*; }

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
    empty_file_systems
    mkdir -p "$temporary"
    attempt root "$jobs" "$command" "$temporary" "$clone"
    if [ "$(wc -l <"$work/out.log")" != 1 ] || [[ $out != *"GB in the temporary folder $temporary"* ]] ||
        [[ $out != *"GB in the clone $clone"* ]]; then
        echo "$what said other than one line of what it needs where:" >&2
        cat "$work/out.log" >&2
        status=1
    elif [ -n "$short" ] && { [ $code = 0 ] || [ -e "$work/log/make.log" ] || [[ $out != *"Make room on $short"* ]]; }; then
        echo "$what ended with $code, ran make or did not name $short as too small:" >&2
        cat "$work/out.log" "$work/log/make.log" 2>/dev/null >&2
        status=1
    elif [ -z "$short" ] && { [[ $out == *"Make room"* ]] || { [ "$command" = .ci/run ] &&
        [ "$(cat "$work/log/make.log" 2>/dev/null)" != "make check-format" ]; } || { [ "$command" != .ci/run ] &&
        [ $code != 0 ]; }; }; then
        echo "$what ended with $code, found too little room or did not go on to make:" >&2
        cat "$work/out.log" "$work/log/make.log" 2>/dev/null >&2
        status=1
    fi
done

# Only root, outside a namespace of users that holds it alone, has other users to switch to.
if ! awk '$1 <= 65534 && 65534 < $1 + $3 { found = 1 } END { exit !found }' /proc/self/uid_map; then
    echo "No other user here: the temporary folder that other users may not enter was not tried."
    exit $status
fi
# The user, the command, the temporary folder, the modes of its parent (- to leave it) and of itself (none where it is
# not there, or link:MODE where it is a link to a folder of that mode), what the one line must hold, and whether make goes on. The tests make their folders in the temporary
# folder, which they must be able to write in; those that switch user make theirs open to all, and the other user must
# be able to enter it and each folder above it. An ordinary user switches to none.
cases=(
    "root|.ci/run|$work/large/missing|-|none|.ci/run makes its tests' files in the temporary folder $work/large/missing, which is not there: set TMPDIR|no"
    "nobody|tools/room test build/release|$work/large/read_only|-|555|make test makes its tests' files in the temporary folder $work/large/read_only, which user nobody may not write in: set TMPDIR|no"
    "root|.ci/run|$work/large/closed|-|700|.ci/run runs tests as another user, who may not enter the temporary folder $work/large/closed: set TMPDIR to a folder that every user may enter, as /tmp (of mode 1777)|no"
    "root|tools/room test build/release|$work/large/shut/tmp|700|1777|may not enter the temporary folder $work/large/shut/tmp, since $work/large/shut lets no other user in: set TMPDIR|no"
    "root|tools/room test build/release|$work/large/shut/link|700|link:1777|may not enter the temporary folder $work/large/shut/link, since $work/large/shut lets no other user in: set TMPDIR|no"
    "root|tools/room test build/release|$work/large/link|-|link:700|may not enter the temporary folder $work/large/link: set TMPDIR|no"
    "root|tools/room test build/dev|$work/large/closed|-|700|make test PRESET=dev runs tests as another user, who may not enter|no"
    "root|.ci/run|$work/small/open|-|1777|Make room on $work/small (or set TMPDIR to a folder elsewhere that every user may enter|no"
    "root|.ci/run|$work/large/open|-|1777|GB in the temporary folder $work/large/open|yes"
    "root|tools/room test build/release|$work/large/open|-|711|GB in the temporary folder $work/large/open|yes"
    "nobody|.ci/run|$work/large/own|-|700|GB in the temporary folder $work/large/own|yes"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r user command temporary parent_mode mode expected goes_on <<<"$entry"
    empty_file_systems
    [ "$parent_mode" = - ] || { mkdir -p "$(dirname "$temporary")" && chmod "$parent_mode" "$(dirname "$temporary")"; }
    if [[ $mode == link:* ]]; then
        mkdir -p "$work/large/target"
        chmod "${mode#link:}" "$work/large/target"
        ln -s "$work/large/target" "$temporary"
    elif [ "$mode" != none ]; then
        mkdir -p "$temporary"
        chmod "$mode" "$temporary"
        [ "$user" = root ] || chown 65534:65534 "$temporary"
    fi
    attempt "$user" 1 "$command" "$temporary" "$work/large/clone"
    what="$command as $user with the temporary folder $temporary of mode $mode"
    if [ "$(wc -l <"$work/out.log")" != 1 ] || [[ $out != *"$expected"* ]]; then
        echo "$what said other than one line that holds \"$expected\":" >&2
        cat "$work/out.log" >&2
        status=1
    elif [ "$goes_on" = no ] && { [ $code = 0 ] || [ -e "$work/log/make.log" ]; }; then
        echo "$what ended with $code or ran make:" >&2
        cat "$work/out.log" "$work/log/make.log" 2>/dev/null >&2
        status=1
    elif [ "$goes_on" = yes ] && { [[ $out == *"may not enter"* ]] || { [ "$command" = .ci/run ] &&
        [ "$(cat "$work/log/make.log" 2>/dev/null)" != "make check-format" ]; } || { [ "$command" != .ci/run ] &&
        [ $code != 0 ]; }; }; then
        echo "$what ended with $code, was refused or did not go on to make:" >&2
        cat "$work/out.log" "$work/log/make.log" 2>/dev/null >&2
        status=1
    fi
done
exit $status

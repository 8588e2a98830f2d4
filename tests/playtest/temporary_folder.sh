#!/bin/bash
# The level editor keeps its data in a folder of its own for temporary files, in the folder that TMPDIR names, and
# removes it at its end, when asked to end as when it is closed; a TMPDIR that names no folder is refused in one line
# that names it, by the editor, by the play-test driver, which keeps its files there too, and by the content tool.
set -u
bin=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME=$work/home XDG_DATA_HOME=
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
level=$bin/../pack/Streaming/LevelData/Level_0_1.data
status=0

fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$2" >&2
    status=1
}

# played TMPDIR FOLDER: plays the level until its board is shown, with its data folder in FOLDER, then asks the editor
# to end. A signal before the editor runs its frames ends it as a kill does, which leaves the folder: then it is played
# again, with a longer wait.
played() {
    local temporary=$1 folder=$2 code=143 wait
    for wait in 1 3 9; do
        rm -rf "$folder"/*
        (cd "$work" && TMPDIR=$temporary exec "$bin/calverin-editor" "$level") >"$work/out.log" 2>&1 &
        pid=$!
        for _ in $(seq 1200); do
            grep -q "Show game field" "$work/out.log" && break
            kill -0 $pid 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$(ls -A "$folder")" ] ||
            fail "No data folder was made in $folder for TMPDIR \"$temporary\"." "$work/out.log"
        sleep $wait
        kill -TERM $pid
        wait $pid
        code=$?
        pid=
        [ $code = 143 ] || break
    done
    [ $code = 0 ] || fail "The editor ended with status $code for TMPDIR \"$temporary\"." "$work/out.log"
    [ -z "$(ls -A "$folder")" ] || fail "The editor left its data in $folder: $(ls -A "$folder")"
}

odd="$work/it's #\$ my temp ä"
mkdir -p "$odd" "$work/relative"
played "$odd" "$odd"
played relative "$work/relative"

expected="Can't make a temporary folder in $work/missing, which TMPDIR names: there is no such folder"
touch "$work/script.lua"
# The content tool keeps its cache there when it has no folder of its own for it.
for program in calverin-editor calverin-playtest calverin-pack; do
    arguments=("$level")
    [ $program = calverin-playtest ] && arguments=("$work/script.lua")
    [ $program = calverin-pack ] && arguments=(build --pack "$work/pack")
    (cd "$work" && TMPDIR=$work/missing timeout 60 env -u CALVERIN_CONTENT_CACHE -u XDG_CACHE_HOME HOME="$work/none" \
        "$bin/$program" "${arguments[@]}") >"$work/missing.log" 2>&1
    code=$?
    if [ $code -lt 1 ] || [ $code -gt 125 ] || [ "$(wc -l <"$work/missing.log")" != 1 ] ||
        ! grep -qF -- "$expected" "$work/missing.log"; then
        fail "$program was not refused in one line for a TMPDIR that names no folder: exit status $code." \
            "$work/missing.log"
    fi
done
exit $status

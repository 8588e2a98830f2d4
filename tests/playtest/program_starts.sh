#!/bin/bash
# Starts the game's own program without a display, in both languages, and sees its start-up succeed with no error line.
# A data folder that cannot be made is refused in one line.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$2" >&2
    exit 1
}

"$game" --size huge 2>"$work/bad.log" && fail "A bad argument was accepted."

touch "$work/file"
"$game" --data-dir "$work/file" 2>"$work/file.log"
status=$?
[ $status -ge 1 ] && [ $status -le 125 ] && [ "$(wc -l <"$work/file.log")" = 1 ] &&
    grep -q "Can't create the data folder" "$work/file.log" ||
    fail "A data folder that cannot be made was not refused in one clear line: exit status $status." "$work/file.log"

for language in en ru; do
    log="$work/$language.log"
    "$game" --data-dir "$work/$language" --size 640x360 --lang $language 2>"$log" &
    pid=$!
    timeout 300 grep -q -m1 "#OnStartupCompleted" <(tail -n +1 -F --pid=$pid "$log" 2>/dev/null)
    kill $pid
    wait $pid
    status=$?
    [ $status = 0 ] || fail "The game did not end in order ($language): exit status $status." "$log"
    grep -q "#OnStartupCompleted completed" "$log" || fail "Start-up did not succeed ($language)." "$log"
    grep -q "^error" "$log" && fail "Start-up logged an error ($language)." "$log"
done
exit 0

#!/bin/bash
# Starts the game's own program without a display, in both languages, and sees its start-up succeed with no error line.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "$1" >&2
    cat "$work/log" >&2
    exit 1
}

"$game" --size huge 2>"$work/log" && fail "A bad argument was accepted."

for language in en ru; do
    "$game" --data-dir "$work/$language" --size 640x360 --lang $language 2>"$work/log" &
    pid=$!
    timeout 300 grep -q -m1 "#OnStartupCompleted" <(tail -n +1 -F --pid=$pid "$work/log")
    kill $pid
    wait $pid || fail "The game did not end in order ($language)."
    grep -q "#OnStartupCompleted completed" "$work/log" || fail "Start-up did not succeed ($language)."
    grep -q "^error" "$work/log" && fail "Start-up logged an error ($language)."
done
exit 0

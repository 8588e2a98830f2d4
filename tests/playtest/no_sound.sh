#!/bin/bash
# Starts the game's own program where no sound card can be found and reads what it prints: one line that says there
# will be no sound, with nothing of the sound library's and none of the game's log, which goes to its file with the
# developer's notes.
set -u
game=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT
# The sound library is asked for a card that no machine has, so that the search fails here as where there is none.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ALSA_CARD=calverin_no_card
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0

fail() {
    echo "$1" >&2
    cat "${2:-$work/game.log}" >&2
    exit 1
}

"$game" --data-dir "$work/data" --size 640x360 2>"$work/game.log" &
pid=$!
# The device is opened for the first sound, which the launch screen plays once start-up is done, and its notes come
# before it has shown.
timeout 300 grep -q -m1 "UIController#OnApplicationStarted" <(tail -n +1 -F --pid=$pid "$work/data/calverin.log" 2>/dev/null)
kill $pid
wait $pid
pid=

[ "$(wc -l <"$work/game.log")" = 1 ] && grep -q "^warning: There will be no sound: " "$work/game.log" ||
    fail "A start without sound printed more than the one line that there is no sound."
grep -q "^warning: There will be no sound: " "$work/data/calverin.log" &&
    grep -q "^warning: .*AnimatedWithAnimator has not mixing control support" "$work/data/calverin.log" ||
    fail "The game's log did not keep the line of no sound and the developer's notes." "$work/data/calverin.log"
exit 0

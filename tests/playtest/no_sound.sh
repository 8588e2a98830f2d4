#!/bin/bash
# Starts the game's own program where no sound card can be found and reads what it prints: its own log lines, and one
# line that says there will be no sound, with nothing of the sound library's and no note of the pool's.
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
    cat "$work/game.log" >&2
    exit 1
}

"$game" --data-dir "$work/data" --size 640x360 2>"$work/game.log" &
pid=$!
# The device is opened for the first sound, which the launch screen plays once start-up is done.
timeout 300 grep -q -m1 "There will be no sound" <(tail -n +1 -F --pid=$pid "$work/game.log" 2>/dev/null)
kill $pid
wait $pid
pid=

[ "$(grep -c "There will be no sound" "$work/game.log")" = 1 ] || fail "The game did not say once that there is no sound."
# Every other line is one of the game's log, stamped with its time and frame.
others=$(grep -v "^warning: There will be no sound: " "$work/game.log" |
    grep -cvE '^((warning|error): )?(\[[A-Z]+\] )?\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:.]+, [0-9]+\] ')
[ "$others" = 0 ] || fail "A start without sound printed $others lines that are not the game's log."
! grep -q "Subpool for type" "$work/game.log" || fail "A start printed the pool's note."
exit 0

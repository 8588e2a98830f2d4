#!/bin/bash
# Starts the game's own program without a display, in both languages, and sees its start-up succeed with no error line
# in its log and no line in the terminal. A data folder that cannot be made is refused in one line.
set -u
game=$1
work=$(mktemp -d)
pid=
. "$(dirname "$0")/free_display.sh"
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; release_display; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# In a sanitized build the leak check lists at exit which of its suppressions it used: no line of the game's. A leak it
# finds is still told, and fails the one-line checks.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0

fail() {
    echo "$1" >&2
    [ -n "${2:-}" ] && cat "$2" >&2
    exit 1
}

"$game" --size huge 2>"$work/bad.log" && fail "A bad argument was accepted."

# Refused in one line that names what is wrong: exit status, log, what the line must hold.
refused() {
    local status=$1 log=$2 expected=$3
    [ $status -ge 1 ] && [ $status -le 125 ] && [ "$(wc -l <"$log")" = 1 ] && grep -qF -- "$expected" "$log"
}

touch "$work/file"
"$game" --data-dir "$work/file" 2>"$work/file.log"
status=$?
refused $status "$work/file.log" "Can't use the data folder $work/file: No folder in the place of $work/file" ||
    fail "A data folder that cannot be made was not refused in one clear line: exit status $status." "$work/file.log"

HOME="$work/home" XDG_DATA_HOME="" timeout 60 "$game" --data-dir "" --size 640x360 2>"$work/empty.log"
status=$?
refused $status "$work/empty.log" "--data-dir" && [ ! -e "$work/home" ] ||
    fail "An empty data folder was not refused: exit status $status." "$work/empty.log"

# A display that exists in name only is refused in one line of the game's own, before any library of a driver speaks.
hold_free_display 99
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=":$display" timeout 60 "$game" --data-dir \
    "$work/nodisplay" --size 640x360 2>"$work/nodisplay.log"
status=$?
refused $status "$work/nodisplay.log" "calverin: No display is available" ||
    fail "A display without a server was not refused in one line: exit status $status." "$work/nodisplay.log"

release_display

# A Wayland display that cannot be found, beside an X display that can, starts the game on the X one without a line of
# the Wayland library. The server takes a number that no other has, and writes it once it can be reached.
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/xvfb.display" 2>"$work/xvfb.log" &
    server=$!
    for _ in $(seq 100); do
        [ -s "$work/xvfb.display" ] && break
        sleep 0.1
    done
    read -r x_display <"$work/xvfb.display" || { kill $server; fail "The X server did not start." "$work/xvfb.log"; }
    env -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-9 DISPLAY=":$x_display" "$game" --data-dir \
        "$work/x11" --size 640x360 2>"$work/x11.log" &
    pid=$!
    timeout 300 grep -q -m1 "#OnStartupCompleted" <(tail -n +1 -F --pid=$pid "$work/x11/calverin.log" 2>/dev/null)
    kill $pid
    wait $pid
    pid=
    kill $server
    wait $server
    grep -q "#OnStartupCompleted completed" "$work/x11/calverin.log" && ! grep -q "XDG_RUNTIME_DIR" "$work/x11.log" ||
        fail "A game with an X display beside a Wayland one that cannot be found did not start quietly." "$work/x11.log"
fi

# Without a home in the environment the save lies in the account's home, never under the folder that the game starts in;
# an account that names no home is refused in one line. Root plays such an account from a copy of the game, since the
# checkout may lie where others may not enter.
if [ "$(id -u)" = 0 ]; then
    # A build with shared libraries keeps them beside the programs, and the copy takes them along.
    shopt -s nullglob
    libraries=("$(dirname "$game")"/lib*.so)
    shopt -u nullglob
    mkdir -p "$work/nobody/start" && cp "$game" "${libraries[@]}" "$work/nobody/" && chmod -R a+rwX "$work/nobody" &&
        chmod 755 "$work"
    (cd "$work/nobody/start" && env -u HOME -u XDG_DATA_HOME setpriv --reuid=54321 --regid=54321 --clear-groups \
        timeout 60 "$work/nobody/calverin" --size 640x360) 2>"$work/nohome.log"
    status=$?
    refused $status "$work/nohome.log" "Can't find the home folder" && [ -z "$(ls -A "$work/nobody/start")" ] ||
        fail "An account without a home was not refused in one clear line: exit status $status." "$work/nohome.log"
    # A data folder that is there, under one that the user may not search, is refused by what keeps it away.
    mkdir -p "$work/nobody/locked/data" && chmod 700 "$work/nobody/locked"
    setpriv --reuid=54321 --regid=54321 --clear-groups timeout 60 "$work/nobody/calverin" --data-dir \
        "$work/nobody/locked/data" --size 640x360 2>"$work/locked.log"
    status=$?
    refused $status "$work/locked.log" "Can't search the folder $work/nobody/locked" ||
        fail "A data folder that may not be reached was not refused by its cause: exit status $status." "$work/locked.log"
fi

# Waits until the log of the game that `pid` names, in the data folder `folder`, has a line that holds `text`.
await_in_log() {
    local folder=$1 text=$2
    timeout 300 grep -q -m1 "$text" <(tail -n +1 -F --pid=$pid "$folder/calverin.log" 2>/dev/null)
}

# Starts the game in the background on a data folder, with the terminal's lines in `log`, and waits until its start-up
# has ended; sets `pid`.
start_in_background() {
    local folder=$1 log=$2
    "$game" --data-dir "$folder" --size 640x360 2>"$log" &
    pid=$!
    await_in_log "$folder" "#OnStartupCompleted"
}

# A file named Internal is told on a first start too, and no save begins beside it, which would hide the one that the
# folder holds once it is put back.
mkdir -p "$work/internal" && touch "$work/internal/Internal"
"$game" --data-dir "$work/internal" --size 640x360 2>"$work/internal.log" &
pid=$!
await_in_log "$work/internal" "ConnectionErrorHandler"
kill $pid
wait $pid
pid=
grep -qF "No folder in the place of $work/internal/Internal" "$work/internal/calverin.log" &&
    [ ! -e "$work/internal/calverin.sqlite" ] ||
    fail "A data folder whose Internal is a file was not told, or a save began beside it." "$work/internal/calverin.log"

# A second game on the data folder of a running one is refused and leaves it alone; a killed game leaves no lock.
start_in_background "$work/shared" "$work/first.log"
first=$pid
timeout 60 "$game" --data-dir "$work/shared" --size 640x360 2>"$work/second.log"
status=$?
refused $status "$work/second.log" "in use by another running game" ||
    fail "A second game on one data folder was not refused in one line: exit status $status." "$work/second.log"
# It is refused before it opens a window: where none can be opened, the refusal is still what it says.
SDL_VIDEODRIVER=none timeout 60 "$game" --data-dir "$work/shared" --size 640x360 2>"$work/windowless.log"
status=$?
refused $status "$work/windowless.log" "in use by another running game" ||
    fail "A second game on one data folder was not refused before its window: exit status $status." "$work/windowless.log"
kill -0 $first 2>/dev/null || fail "The first game did not stay." "$work/first.log"
[ ! -e "$work/shared/calverin.previous.log" ] || fail "A refused game moved the running one's log aside."
kill -KILL $first
wait $first 2>/dev/null
start_in_background "$work/shared" "$work/after_kill.log"
kill $pid
wait $pid
pid=
grep -q "#OnStartupCompleted completed" "$work/shared/calverin.log" ||
    fail "The game did not start on the folder of a killed one." "$work/shared/calverin.log"

# Ends the game that `pid` names by SIGTERM, and waits for it at most 30 s; sets `status`, 124 for a game that stayed.
end_in_time() {
    kill $pid
    for _ in $(seq 150); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.2
    done
    kill -0 $pid 2>/dev/null && status=124 || { wait $pid; status=$?; }
    pid=
}

# A pipe where the save's journal belongs holds the start at the alert that names it, not in SQLite's wait for a
# writer, and SIGTERM ends the game in order.
start_in_background "$work/pipe" "$work/pipe_first.log"
end_in_time
mkfifo "$work/pipe/Internal/calverin.sqlite-journal"
"$game" --data-dir "$work/pipe" --size 640x360 2>"$work/pipe.log" &
pid=$!
await_in_log "$work/pipe" "ConnectionErrorHandler"
end_in_time
[ $status = 0 ] && grep -qF "No file in the place of $work/pipe/Internal/calverin.sqlite-journal" \
    "$work/pipe/calverin.log" ||
    fail "A pipe for the save's journal was not told, or the game did not end in order: exit status $status." \
        "$work/pipe/calverin.log"

for language in en ru; do
    log="$work/$language.log"
    "$game" --data-dir "$work/$language" --size 640x360 --lang $language 2>"$log" &
    pid=$!
    await_in_log "$work/$language" "UIController#OnApplicationStarted"
    kill $pid
    wait $pid
    status=$?
    pid=
    [ $status = 0 ] || fail "The game did not end in order ($language): exit status $status." "$log"
    grep -q "#OnStartupCompleted completed" "$work/$language/calverin.log" ||
        fail "Start-up did not succeed ($language)." "$work/$language/calverin.log"
    grep -q "^error" "$work/$language/calverin.log" && fail "Start-up logged an error ($language)." "$work/$language/calverin.log"
    [ -s "$log" ] && fail "Start-up printed to the terminal ($language)." "$log"
done
exit 0

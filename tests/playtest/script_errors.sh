#!/bin/bash
# A script that names what the driver does not know fails with a message that names it and what may stand there.
set -u
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

expect_refused() {
    local call=$1 message=$2
    echo "$call" >"$work/script.lua"
    if "$driver" "$work/script.lua" >"$work/out.log" 2>&1; then
        echo "$call was accepted." >&2
        status=1
    elif ! grep -qF "$message" "$work/out.log"; then
        echo "$call did not say: $message" >&2
        cat "$work/out.log" >&2
        status=1
    fi
}

expect_refused 'PressKey("Space")' 'There is no key "Space": use one of Backquote, Backspace, Down, Enter, Escape, Tab, Up.'
expect_refused 'SetServerFault("/", "Slow")' 'There is no server fault "Slow": use one of Cut, None, ServerError, Stall, Trickle.'
# A script's message is told with its controls escaped, so that it can neither colour the terminal nor end the line.
expect_refused 'error("a\27[31mred\nline")' 'FAILED: script.lua:1: a\x1b[31mred\nline'
exit $status

#!/bin/bash
# The editor's program answers its help, and a missing or bad file with one line and a failing status, before it
# opens a window.
set -u
editor=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    cat "$work/err" >&2
    exit 1
}

# Runs the editor, and checks its status and that its error output is exactly one line holding the text.
expect() {
    local want=$1 text=$2
    shift 2
    "$editor" "$@" >"$work/out" 2>"$work/err"
    local status=$?
    [ $status -eq "$want" ] || fail "calverin-editor $* ended with $status, not $want."
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "calverin-editor $* wrote more than one line."
    grep -q -- "$text" "$work/err" || fail "calverin-editor $* did not say \"$text\"."
}

"$editor" --help >"$work/out" 2>"$work/err" || fail "--help failed."
grep -q "FILE" "$work/out" || fail "--help does not name the file."

echo "no level here" >"$work/bad.data"
expect 2 "FILE is required"
expect 1 "Cannot read $work/missing.data: No such file" "$work/missing.data"
expect 1 "is not a level file" "$work/bad.data"
expect 2 "--seed" "$work/bad.data" --seed many
exit 0

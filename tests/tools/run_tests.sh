#!/bin/bash
# The runner of the tests names each skipped test with the reason that it gave, and ends as ctest does: here a small
# project of its own has one test that passes, one that fails and one that is skipped, saying why.
set -u
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(Tiny NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "echo Fine.")
add_test(NAME fails COMMAND sh -c "echo Wrong.; exit 1")
add_test(NAME no/room COMMAND sh -c "echo Working.; echo 'No <mount> & \"namespace\" here.'; exit 77")
set_tests_properties(no/room PROPERTIES SKIP_RETURN_CODE 77)
END
cmake -S "$work" -B "$work/build" -G Ninja >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
"$runner" "$work/build" --output-on-failure >"$work/out.log" 2>&1
status=$?
expected=$(printf 'Skipped, and why:\n\tno/room: No <mount> & "namespace" here.')
if [ $status = 0 ] || [ "$(tail -n 2 "$work/out.log")" != "$expected" ]; then
    echo "The runner ended with $status, where a test failed, or did not end on the reason for the skipped one:" >&2
    cat "$work/out.log" >&2
    exit 1
fi

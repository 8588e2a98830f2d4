#!/bin/bash
# The runner of the tests names each skipped test with the reason that it gave, and ends as ctest does: here a small
# project of its own has one test that passes, one that fails and one that is skipped, saying why. A second run has a
# test that passes and leaves a folder in its temporary folder, which the runner names and removes, and then fails.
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

cat >"$work/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(Tiny NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "echo Fine.")
add_test(NAME leaves COMMAND sh -c "mktemp -d >${CMAKE_BINARY_DIR}/left")
END
rm -rf "$work/build"
cmake -S "$work" -B "$work/build" -G Ninja >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
"$runner" "$work/build" >"$work/out.log" 2>&1
status=$?
left=$(cat "$work/build/left" 2>/dev/null)
case $left in
*/calverin-tests.*/tmp.*) ;;
*)
    echo "The test that leaves a folder made it in ${left:-nothing}, not in a temporary folder of the run's own." >&2
    [ -z "$left" ] || rm -rf "$left"
    exit 1
    ;;
esac
if [ $status = 0 ] || [ -e "$left" ] || [ -e "$(dirname "$left")" ] ||
    ! grep -qx "$(printf '\t%s' "$(basename "$left")")" "$work/out.log"; then
    echo "The runner ended with $status after a test left $left, which it did not name and remove:" >&2
    cat "$work/out.log" >&2
    exit 1
fi

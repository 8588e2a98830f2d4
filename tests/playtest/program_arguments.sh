#!/bin/bash
# Every program answers a bad argument, or a file that it cannot take, with one line of its own that names what is
# wrong and an exit status from 1 to 125, and at once: a pipe is never waited on and an endless device never read.
set -u
bin=$1
work=$(mktemp -d)
. "$(dirname "$0")/free_display.sh"
trap 'release_display; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME=$work/home XDG_DATA_HOME=
# In a sanitized build the leak check lists at exit which of its suppressions it used, such as those of the X library
# that a display in name only reaches: no line of the program's.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
mkfifo "$work/pipe"
mkdir "$work/folder"
level=$bin/../pack/Streaming/LevelData/Level_0_1.data
touch "$work/script.lua"
status=0

# A program that reads an endless device runs out of this much memory rather than the machine's. The sanitizers'
# shadow memory needs more address space than that from the start.
memory=4000000
grep -qa AddressSanitizer "$bin/calverin" && memory=unlimited

# refused EXPECTED PROGRAM ARGUMENTS...: the line must hold EXPECTED. The program runs under `launcher`, if one is set.
launcher=()
refused() {
    local expected=$1 program=$2
    shift 2
    (ulimit -v $memory && exec "${launcher[@]}" timeout -k 5 30 "$bin/$program" "$@") >"$work/out.log" 2>&1
    local code=$?
    if [ $code -lt 1 ] || [ $code -gt 125 ] || [ $code = 124 ] || [ "$(wc -l <"$work/out.log")" != 1 ] ||
        ! grep -qF -- "$expected" "$work/out.log"; then
        echo "$program $* was not refused in one line that holds \"$expected\": exit status $code." >&2
        cat "$work/out.log" >&2
        status=1
    fi
}

TWICE="given more than once"
SIZE="--size: must be WIDTHxHEIGHT"
refused "--size: $TWICE" calverin --size 640x360 --size 800x600
refused "$SIZE" calverin --size huge
refused "$SIZE" calverin --size 100x100
refused "$SIZE" calverin --size 640x360x2
refused "--fullscreen: takes no value" calverin --fullscreen=3
refused "--console: takes no value" calverin --console=yes
refused "--lang" calverin --lang de
refused "--bogus" calverin --bogus
# Every other option of the game, each with what does not fit its kind: a missing or empty value, a value given twice,
# text where a number belongs, a fraction, a sign, a side out of range, and a folder where a file lies.
NOFOLDER="No folder in the place of $work/script.lua"
refused "--data-dir: 1 required DIR missing" calverin --data-dir
refused "--data-dir: must not be empty" calverin --data-dir ""
refused "--data-dir: $TWICE" calverin --data-dir "$work/a" --data-dir "$work/b"
refused "Can't use the data folder $work/script.lua: $NOFOLDER" calverin --data-dir "$work/script.lua"
refused "Can't use the data folder $work/script.lua/data: $NOFOLDER" calverin --data-dir "$work/script.lua/data"
refused "--lang: 1 required" calverin --lang=
refused "--lang: EN not in {en,ru}" calverin --lang EN
refused "--lang: $TWICE" calverin --lang en --lang ru
URL="--assets-url: must be an address of http, https or file"
refused "--assets-url: 1 required URL missing" calverin --assets-url
refused "$URL" calverin --assets-url ""
refused "$URL" calverin --assets-url ftp://example.com/
refused "$URL" calverin --assets-url example.com
refused "$URL" calverin --assets-url http://
refused "$URL" calverin --assets-url "https:///packs"
refused "$URL" calverin --assets-url "http://example.com/my packs/"
refused "$URL" calverin --assets-url "http://example.com/packs?v=2"
refused "$URL" calverin --assets-url "http://example.com/packs#top"
refused "$URL" calverin --assets-url "file://packs"
refused "\"http://127.0.0.1:99999/\" names no port from 1 to 65535" calverin --assets-url http://127.0.0.1:99999/
refused "\"http://127.0.0.1:99999/\" names no port" calverin --assets-url http://bob:s3cretpw@127.0.0.1:99999/
refused "\"http://example.com/a?v=2\" holds a query" calverin --assets-url "http://bob:s3cretpw@example.com/a?v=2"
refused "\"http://[::1/\" is no address" calverin --assets-url "http://[::1/"
refused "\"http://example.com/a\\nb/\" holds a space or a control character" calverin \
    --assets-url $'http://example.com/a\nb/'
refused "--assets-url: $TWICE" calverin --assets-url http://a/ --assets-url http://b/
for size in "" 640 640x 640x360x 0x0 -640x360 +640x360 640.5x360 640X360 " 640x360" 319x320 320x8193 \
    99999999999x360 1e3x720 0x280x1E0; do
    refused "$SIZE" calverin --size "$size"
done
refused "--size: 1 required" calverin --size
refused "--console: $TWICE" calverin --console --console
refused "--fullscreen: $TWICE" calverin --fullscreen --fullscreen
refused "not expected: stray" calverin stray
# So is a data folder that the environment gives, and that cannot be had.
launcher=(env XDG_DATA_HOME="$work/script.lua")
refused "Can't use the data folder $work/script.lua/calverin: $NOFOLDER" calverin
launcher=(env -u XDG_DATA_HOME HOME="$work/script.lua")
refused "Can't use the data folder $work/script.lua/.local/share/calverin: $NOFOLDER" calverin
launcher=()
# A name that holds a line break is told in the one line, the break escaped.
broken=$work/$'line\nbreak'
touch "$broken"
refused "Can't use the data folder $work/line\\nbreak/data: No folder in the place of $work/line\\nbreak" calverin \
    --data-dir "$broken/data"
refused "$work/line\\nbreak is not a level file" calverin-editor "$broken"
refused "$work/line\\nbreak/script.lua" calverin-playtest "$broken/script.lua"
refused "--sources: Cannot read $work/line\\nbreak: it is not a folder" calverin-pack build --sources "$broken"
refused "--bo\\ngus" calverin-pack $'--bo\ngus' build
refused "$work/line\\nbreak" calverin-content dump "$broken"
# Without a display the refusal says so, before any library has its say, and so it does for every display that is
# named and cannot be reached, whichever driver's library would speak first: an X display without a server, a Wayland
# display without a runtime folder to find it in (unset, not a full path, not a folder), or without a server, and both.
hold_free_display 99
mkdir "$work/runtime"
NONE="No display is available"
while IFS='|' read -r expected environment; do
    read -ra environment <<<"$environment"
    launcher=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "${environment[@]}")
    refused "$expected" calverin --data-dir "$work/data"
    refused "$expected" calverin-editor "$level"
done <<EOF
$NONE: neither DISPLAY nor WAYLAND_DISPLAY is set.|
$NONE: DISPLAY :$display leads to none.|DISPLAY=:$display
$NONE: WAYLAND_DISPLAY wayland-9 leads to none (XDG_RUNTIME_DIR is not set).|WAYLAND_DISPLAY=wayland-9
$NONE: WAYLAND_DISPLAY wayland-9 leads to none (XDG_RUNTIME_DIR run is no folder).|WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=run
$NONE: WAYLAND_DISPLAY wayland-9 leads to none (XDG_RUNTIME_DIR $work/missing is no folder).|WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$work/missing
$NONE: WAYLAND_DISPLAY wayland-9 leads to none.|WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$work/runtime
$NONE: WAYLAND_DISPLAY $work/wayland leads to none.|WAYLAND_DISPLAY=$work/wayland
$NONE: WAYLAND_DISPLAY wayland-9 leads to none (XDG_RUNTIME_DIR is not set), and DISPLAY :$display leads to none.|WAYLAND_DISPLAY=wayland-9 DISPLAY=:$display
$NONE: WAYLAND_DISPLAY wayland-9 leads to none, and DISPLAY :$display leads to none.|WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$work/runtime DISPLAY=:$display
$NONE: wayland not available|SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-9
$NONE: x11 not available|SDL_VIDEODRIVER=x11 DISPLAY=:$display
EOF
launcher=()

for file in /dev/zero "$work/pipe" "$work/folder" "$work/missing"; do
    refused "$file" calverin-editor "$file"
    refused "$file" calverin-content dump "$file"
    refused "$file" calverin-playtest "$file"
done
# A file that may not be read, or that lies in a folder that may not be entered, is refused for that reason, never as
# missing. Root is stopped by modes only without its capabilities.
touch "$work/unreadable" "$work/folder/closed"
chmod 000 "$work/unreadable" "$work/folder"
[ "$(id -u)" != 0 ] || launcher=(setpriv --bounding-set=-all --inh-caps=-all)
for file in "$work/unreadable" "$work/folder/closed"; do
    denied="Cannot read $file: Permission denied"
    refused "$denied" calverin-editor "$file"
    refused "$denied" calverin-content dump "$file"
    refused "$denied" calverin-content check "$file"
    refused "$denied" calverin-playtest "$file"
done
refused "Cannot read $work/folder: Permission denied" calverin-pack build --sources "$work/folder"
# So is a folder that a script lists: it fails the script, and is never taken for an empty one.
echo 'DataFiles()' >"$work/list.lua"
listed="in DataFiles: Cannot read $work/folder: Permission denied"
if "${launcher[@]}" "$bin/calverin-playtest" "$work/list.lua" --data-dir "$work/folder" >"$work/out.log" 2>&1 ||
    ! grep -qF "$listed" "$work/out.log"; then
    echo "A script that lists a folder that may not be read did not fail with \"$listed\"." >&2
    cat "$work/out.log" >&2
    status=1
fi
launcher=()
chmod 755 "$work/folder"
refused "$work/pipe" calverin-content check "$work/pipe"
refused "/dev/zero" calverin-content check /dev/zero
refused "--seed: $TWICE" calverin-editor "$level" --seed 1 --seed 2
refused "--width: $TWICE" calverin-content preview Kit/Sampler --width 640 --width 800
refused "frobnicate" calverin-content frobnicate
refused "--bogus" calverin-pack --bogus
refused "--sources" calverin-pack build --sources "$work/missing"
refused "--size: $TWICE" calverin-playtest "$work/script.lua" --size 640x360 --size 800x600
refused "$SIZE" calverin-playtest "$work/script.lua" --size 640
refused "--verbose: takes no value" calverin-playtest "$work/script.lua" --verbose=1
# So is every other option of the play-tests.
refused "script is required" calverin-playtest
refused "not expected: $work/script.lua" calverin-playtest "$work/script.lua" "$work/script.lua"
refused "--seed: $TWICE" calverin-playtest "$work/script.lua" --seed 1 --seed 1
for seed in x 1.5 99999999999999999999 ""; do
    refused "--seed" calverin-playtest "$work/script.lua" --seed "$seed"
done
refused "--lang: de not in {en,ru}" calverin-playtest "$work/script.lua" --lang de
refused "--data-dir: must not be empty" calverin-playtest "$work/script.lua" --data-dir ""
refused "Can't use the data folder $work/script.lua: $NOFOLDER" calverin-playtest "$work/script.lua" \
    --data-dir "$work/script.lua"
refused "--shots: must not be empty" calverin-playtest "$work/script.lua" --shots ""
refused "Can't use the folder of pictures $work/script.lua/shots: $NOFOLDER" calverin-playtest "$work/script.lua" \
    --shots "$work/script.lua/shots"
refused "--verbose: $TWICE" calverin-playtest "$work/script.lua" -v --verbose
exit $status

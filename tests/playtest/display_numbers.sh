#!/bin/bash
# The display numbers that tests hold without a server (free_display.sh): holders that look at once each get a number
# of their own, held by a lock that names them; a number whose lock names a live process, or that has a socket, is
# passed over, and a lock whose process has gone is taken; whatever else lies at a lock, a pipe too, is passed over
# without waiting, and so is a guard that another user laid and holds. The test first holds twelve numbers of its own, far above
# where servers for tests land, by locks that name itself, and lets go of those that each case needs; so the holders
# stay within them, whatever else runs. Another run of the test tries the last of them first, which is never let go.
set -u
script=$1
work=$(mktemp -d)
helpers=()
# The other user's guard folder that the test lays, once it has.
laid=""
base=$((5000 + $$ % 300 * 12))
range() { seq "$base" $((base + 11)); }
socket=/tmp/.X11-unix/X$((base + 2))
trap 'kill ${helpers[@]+"${helpers[@]}"} 2>/dev/null; for n in $(range); do rm -f "/tmp/.X$n-lock"; done
    [ ! -f "$work/socket" ] || rm -f "$socket"; [ -z "$laid" ] || rm -rf "$laid"; rm -rf "$work"' EXIT
status=0
fail() {
    echo "$1" >&2
    status=1
}

reserve() {
    local n
    for n in $(range | tac); do
        if ! (set -C && printf '%10d\n' $$ >"/tmp/.X$n-lock") 2>/dev/null || [ -e "/tmp/.X11-unix/X$n" ]; then
            for ((n++; n <= base + 11; n++)); do rm -f "/tmp/.X$n-lock"; done
            return 1
        fi
    done
}
until reserve; do base=$((base + 12)); done
socket=/tmp/.X11-unix/X$((base + 2))
let_go() {
    local n
    for n in "$@"; do rm -f "/tmp/.X$n-lock"; done
}

# holds FIRST NUMBER WHAT: a holder that begins at FIRST takes NUMBER, under a lock that names it, and lets it go,
# within a few seconds. It runs as the user that `as` switches to, if any.
as=()
holds() {
    local held number pid named
    held=$(timeout 20 ${as[@]+"${as[@]}"} bash -c '. "$1" && hold_free_display "$2" &&
        read -r named 2>/dev/null <"/tmp/.X$display-lock"; echo "$display $$ ${named:-}"; release_display' \
        _ "$script" "$1")
    read -r number pid named <<<"$held"
    [ "$number" = "$2" ] && [ "$named" = "$pid" ] ||
        fail "$3: the holder took ${number:-nothing}, not $2, under a lock naming ${named:-nobody}, not $pid."
}

let_go "$base"
holds "$base" "$base" "With the number free"

sleep 600 &
helpers+=($!)
printf '%10d\n' $! >"/tmp/.X$base-lock"
let_go $((base + 1))
holds "$base" $((base + 1)) "With a lock of a live process"
read -r named <"/tmp/.X$base-lock"
[ "$named" = "${helpers[0]}" ] || fail "The lock of a live process was changed to name ${named:-nobody}."

# A socket without a lock, as a server leaves that was killed, and left its lock to be taken.
[ -d /tmp/.X11-unix ] || [ "$(id -u)" != 0 ] || mkdir -m 1777 /tmp/.X11-unix
if [ -d /tmp/.X11-unix ] && [ -w /tmp/.X11-unix ] && (set -C && : >"$socket") 2>/dev/null; then
    touch "$work/socket"
    let_go $((base + 2)) $((base + 3))
    holds $((base + 2)) $((base + 3)) "With a socket"
    [ ! -e "/tmp/.X$((base + 2))-lock" ] || fail "The number with a socket was left locked."
    rm -f "$socket" "$work/socket"
else
    echo "No folder of X sockets to write in: the number with a socket is not tried." >&2
fi

sh -c 'exit 0' &
dead=$!
wait $dead
printf '%10d\n' $dead >"/tmp/.X$((base + 4))-lock"
holds $((base + 4)) $((base + 4)) "With a lock whose process has gone"

# A pipe where a lock would be, which would hold up whoever opened it.
let_go $((base + 5)) $((base + 6))
mkfifo "/tmp/.X$((base + 5))-lock"
holds $((base + 5)) $((base + 6)) "With a pipe for a lock"
rm -f "/tmp/.X$((base + 5))-lock"

# Another user's guard laid by root, who holds its lock; that user reaches the script through a copy. The user is one
# of no account whose guard folder is not there yet, since an ordinary user's stays once it has run the tests.
if [ "$(id -u)" = 0 ]; then
    other=64000
    while [ -e "/tmp/.calverin-displays-$other" ] && [ $other -lt 64999 ]; do other=$((other + 1)); done
    planted=/tmp/.calverin-displays-$other
    if mkdir -m 755 "$planted" 2>/dev/null; then
        laid=$planted
        : >"$planted/guard"
        exec {held}<"$planted/guard"
        flock "$held"
        chmod 755 "$work"
        cp "$script" "$work/free_display.sh"
        chmod 644 "$work/free_display.sh"
        saved=$script
        script=$work/free_display.sh
        as=(setpriv --reuid=$other --regid=$other --clear-groups env -C /)
        let_go $((base + 7))
        holds $((base + 7)) $((base + 7)) "For user $other, whose guard root laid and holds"
        as=()
        script=$saved
        exec {held}<&-
        rm -rf "$planted"
        laid=""
    else
        fail "Cannot lay a guard for user $other in $planted."
    fi
fi

# Eight holders at once, each holding its number until the end, and each its own.
let_go $(seq "$base" $((base + 7)))
for _ in $(seq 8); do
    bash -c 'until [ -e "$3/go" ]; do sleep 0.01; done
        . "$1" && hold_free_display "$2" && echo "$display" >"$3/$$.new" && mv "$3/$$.new" "$3/$$.held" && exec sleep 600' \
        _ "$script" "$base" "$work" &
    helpers+=($!)
done
touch "$work/go"
for _ in $(seq 500); do
    [ "$(find "$work" -name '*.held' | wc -l)" = 8 ] && break
    sleep 0.02
done
numbers=$(cat "$work"/*.held 2>/dev/null | sort -n)
[ "$(wc -w <<<"$numbers")" = 8 ] && [ "$(uniq <<<"$numbers" | wc -l)" = 8 ] ||
    fail "Eight holders at once took the numbers $(echo $numbers), not eight of their own."
for held in "$work"/*.held; do
    pid=$(basename "$held" .held)
    named=""
    read -r named 2>/dev/null <"/tmp/.X$(cat "$held")-lock"
    [ "$named" = "$pid" ] || fail "The holder $pid of $(cat "$held") is not named by its lock, but ${named:-nobody}."
done
exit $status

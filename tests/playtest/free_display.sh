# Sourced by the tests that need an X display that has no server: `hold_free_display FIRST` sets `display` to the first
# number from FIRST up that no X server has, and holds it by a lock file that names this script's process, as a server
# holds its own. Every X server then keeps off that number while the script lives, and takes the lock for stale once it
# has gone, however it ended; `release_display` removes it at once. A lock whose process has gone is taken here too, as
# a server takes it, and the holders look one at a time, so that no two of them take the same stale lock.
hold_free_display() {
    display=$1
    local guard="" pid
    [ -e /tmp/.calverin-displays ] || (umask 0 && : >>/tmp/.calverin-displays) 2>/dev/null
    if { exec {guard}</tmp/.calverin-displays; } 2>/dev/null; then
        flock "$guard"
    fi
    while :; do
        if (set -C && printf '%10d\n' $$ >"/tmp/.X$display-lock") 2>/dev/null; then
            [ -e "/tmp/.X11-unix/X$display" ] || break
            rm -f "/tmp/.X$display-lock"
        else
            pid=""
            read -r pid 2>/dev/null <"/tmp/.X$display-lock"
            if [[ $pid =~ ^[0-9]+$ ]] && [ ! -d "/proc/$pid" ] && rm -f "/tmp/.X$display-lock" 2>/dev/null; then
                continue
            fi
        fi
        display=$((display + 1))
    done
    [ -z "$guard" ] || exec {guard}<&-
}

release_display() {
    [ -z "${display:-}" ] || rm -f "/tmp/.X$display-lock"
    display=
}

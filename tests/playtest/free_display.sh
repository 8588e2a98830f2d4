# Sourced by the tests that need an X display that has no server: `hold_free_display FIRST` sets `display` to the first
# number from FIRST up that no X server has, and holds it by a lock file that names this script's process, as a server
# holds its own. Every X server then keeps off that number while the script lives, and takes the lock for stale once it
# has gone, however it ended; `release_display` removes it at once.
hold_free_display() {
    display=$1
    while :; do
        if (set -C && printf '%10d\n' $$ >"/tmp/.X$display-lock") 2>/dev/null; then
            [ -e "/tmp/.X11-unix/X$display" ] || return 0
            rm -f "/tmp/.X$display-lock"
        fi
        display=$((display + 1))
    done
}

release_display() {
    [ -z "${display:-}" ] || rm -f "/tmp/.X$display-lock"
    display=
}

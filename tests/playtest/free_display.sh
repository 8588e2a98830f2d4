# Sourced by the tests that need an X display that has no server: `hold_free_display FIRST` sets `display` to the first
# number from FIRST up that no X server has, and holds it by a lock file that names this script's process, as a server
# holds its own. Every X server then keeps off that number while the script lives, and takes the lock for stale once it
# has gone, however it ended; `release_display` removes it at once. A lock whose process has gone is taken here too, as
# a server takes it, and the holders of one user look one at a time, so that no two of them take the same stale lock:
# under a guard in a folder that only that user may enter, where no other user can lay a file or hold its lock. A lock
# is made whole under another name and linked into place, as a server makes its own, so that whatever lies at a number
# already, a pipe too, only passes that number over.
hold_free_display() {
    display=$1
    local guard="" folder lock new pid
    folder=/tmp/.calverin-displays-$(id -u)
    mkdir -m 700 "$folder" 2>/dev/null
    if [ -d "$folder" ] && [ ! -L "$folder" ] && [ -O "$folder" ] && { exec {guard}>>"$folder/guard"; } 2>/dev/null; then
        flock "$guard"
    else
        guard=""
    fi
    new=$(mktemp /tmp/.calverin-display.XXXXXX) && printf '%10d\n' $$ >"$new" && chmod 444 "$new" || return
    while :; do
        lock=/tmp/.X$display-lock
        if ln -T "$new" "$lock" 2>/dev/null; then
            [ -e "/tmp/.X11-unix/X$display" ] || break
            rm -f "$lock"
        else
            pid=$(timeout 1 head -c 16 -- "$lock" 2>/dev/null)
            pid=${pid//[[:space:]]/}
            if [[ $pid =~ ^[0-9]+$ ]] && [ ! -d "/proc/$pid" ] && rm -f "$lock" 2>/dev/null; then
                continue
            fi
        fi
        display=$((display + 1))
    done
    rm -f "$new"
    [ -z "$guard" ] || exec {guard}>&-
}

release_display() {
    [ -z "${display:-}" ] || rm -f "/tmp/.X$display-lock"
    display=
}

# Sourced by the scripts that play the game in namespaces of its own, a user's and a mount's: gives them a folder
# `$work`, with an empty data folder in it, that is removed when they end, and skips the test where the system allows no
# such namespace.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
unshare --user --map-root-user --mount true 2>/dev/null || { echo "No mount namespace here."; exit 77; }

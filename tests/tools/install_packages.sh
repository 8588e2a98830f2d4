#!/bin/bash
# The installer of the packages, for a user without sudo, as on a Debian installed with a root password: with all of
# its list there it does nothing, and with one missing it says in one line what to run as root, and fails. It runs as
# an ordinary user, nobody when the test runs as root, from a copy, and finds no sudo and no apt-get on its path.
set -u
installer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/bin"
for tool in sh sed grep dpkg-query id; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
cp "$installer" "$work/install-packages"
printf '# The toolchain\ndpkg\n' >"$work/present.txt"
printf 'dpkg\ncalverin-no-such-package # none\n' >"$work/missing.txt"
chmod -R a+rX "$work"
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0

# installs LIST EXPECTED-STATUS EXPECTED-TEXT: the output must be one line holding the text, or none for none.
installs() {
    local list=$1 expected=$2 text=$3
    (cd "$work" && exec "${as_user[@]}" env -i PATH="$work/bin" "$work/install-packages" "$list") >"$work/out.log" 2>&1
    local code=$?
    local lines
    lines=$(wc -l <"$work/out.log")
    if [ $code != "$expected" ] || { [ -z "$text" ] && [ "$lines" != 0 ]; } ||
        { [ -n "$text" ] && { [ "$lines" != 1 ] || ! grep -qF -- "$text" "$work/out.log"; }; }; then
        echo "With $list the installer ended with $code, not $expected, saying other than \"$text\":" >&2
        cat "$work/out.log" >&2
        status=1
    fi
}

installs present.txt 0 ""
installs missing.txt 1 "as root, run: apt-get update && apt-get install calverin-no-such-package"
exit $status

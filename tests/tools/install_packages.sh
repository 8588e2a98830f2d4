#!/bin/bash
# The installer of the packages, for a user without sudo, as on a Debian installed with a root password: with all of
# its list there it does nothing, and with one missing it says in one line what to run as root, and fails; so it does
# for a user whom sudo refuses, and through a sudo that serves it installs what is missing. It runs as an ordinary
# user, nobody when the test runs as root, from a copy, and finds no sudo and no apt-get on its path but those that the
# test lays there.
set -u
installer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/bin"
for tool in sh sed grep dpkg-query id env true; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
cp "$installer" "$work/install-packages"
printf '# The toolchain\ndpkg\n' >"$work/present.txt"
printf 'dpkg\ncalverin-no-such-package # none\n' >"$work/missing.txt"
chmod -R a+rX "$work"
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0

# A sudo that serves runs what it is given, here a stand-in for apt-get that notes its arguments; one that refuses, as
# for a user not in the sudoers file, runs nothing.
mkdir "$work/refusing" "$work/serving"
printf '#!/bin/sh\nexit 1\n' >"$work/refusing/sudo"
printf '#!/bin/sh\n[ "$1" != -n ] || shift\n[ "$1" != -v ] || exit 0\nexec "$@"\n' >"$work/serving/sudo"
printf '#!/bin/sh\necho "$*" >>%q/apt.log\n' "$work" | tee "$work/serving/apt-get" >"$work/refusing/apt-get"
touch "$work/apt.log"
chmod 755 "$work/refusing" "$work/serving" "$work"/*/sudo "$work"/*/apt-get
chmod a+w "$work/apt.log"

# installs LIST EXPECTED-STATUS EXPECTED-TEXT [SUDO]: the output must be one line holding the text, or none for none.
# SUDO names the folder of the sudo to find on the path.
installs() {
    local list=$1 expected=$2 text=$3 path=$work/bin${4:+:$work/$4}
    (cd "$work" && exec "${as_user[@]}" env -i PATH="$path" "$work/install-packages" "$list") >"$work/out.log" 2>&1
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

# The line for root installs as the installer does through sudo.
AS_ROOT="as root, run: apt-get update && apt-get install -y --no-install-recommends calverin-no-such-package"
installs present.txt 0 ""
installs missing.txt 1 "sudo is missing; $AS_ROOT"
installs missing.txt 1 "sudo refused; $AS_ROOT" refusing
if [ -s "$work/apt.log" ]; then
    echo "A sudo that refused the user was asked to run apt-get:" >&2
    cat "$work/apt.log" >&2
    status=1
fi
installs missing.txt 0 "Installing: calverin-no-such-package" serving
if ! grep -qx -- "-qq -y --no-install-recommends calverin-no-such-package" <(sed -n 's/^install //p' "$work/apt.log"); then
    echo "A sudo that serves did not install what was missing:" >&2
    cat "$work/apt.log" >&2
    status=1
fi
exit $status

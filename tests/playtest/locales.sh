#!/bin/bash
# Plays a script once for each locale that the environment may name, from the C locale to one that is not installed,
# with the language that the game should then speak in LANGUAGE, "en" or "ru". The locales that the table names are
# made in a folder of the test's own (LOCPATH), as far as this system has their sources, so that a process that took
# its numbers from the environment would get a real decimal comma.
set -u
driver=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/locales"
for made in de_DE.UTF-8:de_DE:UTF-8 ru_RU.UTF-8:ru_RU:UTF-8 fr_FR:fr_FR:ISO-8859-1 en_US.UTF-8:en_US:UTF-8; do
    IFS=: read -r name source charset <<<"$made"
    localedef -i "$source" -f "$charset" "$work/locales/$name" >/dev/null 2>&1 ||
        echo "No locale $name here: the game meets it as one that is not installed."
done
status=0
# LC_ALL | LC_NUMERIC | LANG | the game's language. pt_BR.UTF-8 is never made.
while IFS='|' read -r all numeric lang expected; do
    given=()
    [ -z "$all" ] || given+=("LC_ALL=$all")
    [ -z "$numeric" ] || given+=("LC_NUMERIC=$numeric")
    [ -z "$lang" ] || given+=("LANG=$lang")
    { echo "LANGUAGE = \"$expected\""; cat "$script"; } >"$work/script.lua"
    if ! env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LC_MONETARY -u LANG LOCPATH="$work/locales" \
        "${given[@]}" "$driver" "$work/script.lua" "${@:3}"; then
        echo "Failed with ${given[*]}." >&2
        status=1
    fi
done <<'TABLE'
C|||en
C.UTF-8|||en
en_US.UTF-8|||en
de_DE.UTF-8|||en
ru_RU.UTF-8|||ru
fr_FR|||en
pt_BR.UTF-8|||en
|ru_RU.UTF-8|en_US.UTF-8|en
|de_DE.UTF-8|ru_RU.UTF-8|ru
TABLE
exit $status

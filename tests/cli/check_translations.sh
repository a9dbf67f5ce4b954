#!/usr/bin/env bash
# Checks that the translation holds exactly the texts of the command line's
# sources, each translated: lupdate on a copy finds nothing new and nothing gone.
#   check_translations.sh SOURCE_DIR LUPDATE
set -euo pipefail
src=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ts in "$src"/cli/translations/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none -no-obsolete "$src"/cli/*.cpp "$src"/cli/*.h -ts "$copy"
    sources() { grep -o '<source>.*</source>' "$1" | sort; }
    if ! diff <(sources "$ts") <(sources "$copy"); then
        echo "$(basename "$ts") is not up to date: build the earth_cli_lupdate target" >&2
        exit 1
    fi
    if grep -q 'type="unfinished"' "$ts"; then
        echo "$(basename "$ts") has texts without a translation:" >&2
        grep -B1 'type="unfinished"' "$ts" >&2
        exit 1
    fi
done
echo "translations up to date"

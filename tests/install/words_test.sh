#!/usr/bin/env bash
# What a parent reads agrees with the program: the launcher's --help and the manual page name the
# same options; the manual page, the software-centre listing, the Debian description and the README
# say that the keyboard works too, and the listing says so to software centres; the manual page and
# the README name the settings file.
#   words_test.sh BUILD_DIR SOURCE_DIR APP_ID
set -euo pipefail
build=$1
source=$2
app_id=$3

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

man=$source/packaging/stolbik.6
help=$("$build/packaging/stolbik" --help) || fail "--help did not end with status 0"
man_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$man" | sed -n 's/^\.BI\{0,1\} \\-\\-\([a-z-]*\).*/--\1/p' | sort -u)
help_options=$(grep -o -e '--[a-z][a-z-]*' <<<"$help" | sort -u)
[ -n "$man_options" ] || fail "no options found in the manual page"
[ "$man_options" = "$help_options" ] ||
    fail "the manual page names the options $(echo $man_options), --help names $(echo $help_options)"

metainfo=$build/packaging/$app_id.metainfo.xml
for control in pointing keyboard; do
    grep -q "<control>$control</control>" "$metainfo" || fail "the listing does not say it supports $control"
done
grep -q 'keyboard' "$man" || fail "the manual page does not mention the keyboard"
grep -q 'mouse or the keyboard' "$metainfo" || fail "the listing does not mention the keyboard"
grep -q 'мышью или с клавиатуры' "$metainfo" || fail "the Russian listing does not mention the keyboard"
grep -A3 'CPACK_PACKAGE_DESCRIPTION "' "$build/CPackConfig.cmake" | grep -q 'keyboard' ||
    fail "the Debian description does not mention the keyboard"
grep -q 'keyboard' "$source/README.md" && grep -q 'клавиатур' "$source/README.md" ||
    fail "the README does not mention the keyboard in both languages"
for text in "$man" "$source/README.md"; do
    grep -q 'settings\.ini' "$text" || fail "$(basename "$text") does not name settings.ini"
done

if ((failures)); then
    echo "$failures disagreement(s)" >&2
    exit 1
fi
echo "words: the manual page, --help, the listing, the Debian description and the README agree"

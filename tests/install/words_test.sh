#!/usr/bin/env bash
# What a parent reads agrees with the program: --help and the manual pages name the same options;
# the manual pages, the software-centre listing, the Debian description and the README say that the
# keyboard works too, and the listing says so to software centres; the manual pages and the README
# name the settings file. The README (both languages), both manual pages and --help (both languages)
# name the same eight score files as the program, the same keys, and the manual pages list every
# field of the journal's header; the listing asks for no taller display than the program needs; the
# README's package file name is the one the build makes.
#   words_test.sh BUILD_DIR SOURCE_DIR APP_ID PROGRAM
set -euo pipefail
build=$1
source=$2
app_id=$3
program=$4

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

man=$source/packaging/stolbik.6
man_ru=$source/man/ru/stolbik.6
t=$(mktemp -d /tmp/stolbik_words.XXXXXX)
trap 'rm -rf "$t"' EXIT
LANGUAGE=ru LANG=C.UTF-8 "$program" --help >"$t/help-ru" || fail "--help did not end with status 0"
LANGUAGE=en LANG=C.UTF-8 "$program" --help >"$t/help-en" || fail "--help did not end with status 0"
# The pages as a reader sees them, without their markup.
LANG=C.UTF-8 MANWIDTH=200 man -l "$man" 2>/dev/null >"$t/man-en"
LANG=C.UTF-8 MANWIDTH=200 man -l "$man_ru" 2>/dev/null >"$t/man-ru"
# The README's two halves.
sed -n '/^## По-русски/,/^## In English/p' "$source/README.md" >"$t/readme-ru"
sed -n '/^## In English/,$p' "$source/README.md" >"$t/readme-en"
# The README's paragraphs that say where the points are kept.
sed -n '/^\*\*Где хранятся очки\.\*\*/,/^$/p' "$source/README.md" >"$t/readme-ru-points"
sed -n '/^\*\*Where the points are kept\.\*\*/,/^$/p' "$source/README.md" >"$t/readme-en-points"
sed -n '/^## Score files/,/^- /p' "$source/README.md" >"$t/readme-score-files"

# The options: those of the manual pages' option sections, and of --help in both languages.
for page in "$man" "$man_ru"; do
    man_options=$(sed -n '/^\.SH \(OPTIONS\|ПАРАМЕТРЫ\)/,/^\.SH /p' "$page" | grep -o -e '\\-\\-[a-z][a-z-]*' -e '\\-h\b' |
        tr -d '\\' | sort -u)
    [ -n "$man_options" ] || fail "no options found in $page"
    for help in "$t/help-ru" "$t/help-en"; do
        help_options=$(grep -o -e '--[a-z][a-z-]*' -e '-h\b' "$help" | sort -u)
        [ "$man_options" = "$help_options" ] ||
            fail "$(basename "$(dirname "$page")")/stolbik.6 names the options $(echo $man_options), $(basename "$help") names $(echo $help_options)"
    done
done

# The score files: the program's, and every text that lists them lists them all.
score_files=$(grep -rhoE '"[AE][SVUD]\.txt"' "$source/src" | tr -d '"' | sort -u)
[ "$(wc -l <<<"$score_files")" = 8 ] || fail "the program does not have eight score files: $(echo $score_files)"
for text in "$t/readme-ru-points" "$t/readme-en-points" "$t/readme-score-files" "$t/man-en" "$t/man-ru" \
    "$t/help-ru" "$t/help-en"; do
    named=$(grep -oE '\b[AE][SVUD]\.txt' "$text" | sort -u)
    [ "$named" = "$score_files" ] || fail "$(basename "$text") names the score files $(echo $named), the program has $(echo $score_files)"
done

# The keys, in each language's words.
keys_en=(Left Right Up Down Backspace Delete Enter F1 Tab Space)
keys_ru=(← → ↑ ↓ Backspace Delete Enter F1 Tab пробел)
for text in "$t/readme-en" "$t/man-en" "$t/help-en"; do
    for key in "${keys_en[@]}"; do grep -qw -- "$key" "$text" || fail "$(basename "$text") does not name the key $key"; done
done
for text in "$t/readme-ru" "$t/man-ru" "$t/help-ru"; do
    for key in "${keys_ru[@]}"; do grep -q -- "$key" "$text" || fail "$(basename "$text") does not name the key $key"; done
done

# The journal's fields: as many in each manual page's list as in the header the program writes.
header=$(sed -n '/journalHeader = /,/;$/p' "$source/src/journal/JournalEntry.cpp" | grep -o '"[^"]*"' | tr -d '"\n')
fields=$(tr ';' '\n' <<<"$header" | wc -l)
for page in "$t/man-en" "$t/man-ru"; do
    list=$(tr '\n' ' ' <"$page" | sed 's/  */ /g' | grep -o 'journal\.csv [^(]*([^)]*)' | head -n 1 | sed 's/.*(//; s/)$//')
    listed=$(tr ',' '\n' <<<"$list" | grep -c .)
    [ "$listed" = "$fields" ] || fail "$(basename "$page") lists $listed journal fields, the journal has $fields: $list"
done
grep -q 'the wrong answers given' "$t/readme-en" || fail "the README does not describe the journal's last field"

# Backups: whole folder, so the journal and the settings go with the points.
grep -q 'copy the$' "$man" && grep -q '^whole folder' "$man" || fail "the manual page's backup is not the whole folder"
grep -q 'всю папку' "$man_ru" || fail "the Russian manual page's backup is not the whole folder"

# The display: the listing asks for no more height than the smallest display the program fits.
grep -q '<display_length compare="ge">600</display_length>' "$build/packaging/$app_id.metainfo.xml" ||
    fail "the listing asks for another display height than 600"
grep -q '1024×600' "$t/man-en" && grep -q '1024×600' "$t/man-ru" || fail "the manual pages do not name 1024×600"

# The README's install line names the file the package build makes.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
release=${version%%+*}
deb_names=$(grep -oE 'stolbik_[^ `]*_amd64\.deb' "$source/README.md" | sort -u)
[ -n "$deb_names" ] || fail "the README names no package file"
for name in $deb_names; do
    [ "${name//+N_/+${version#*+}_}" = "stolbik_${version}_amd64.deb" ] ||
        fail "the README names $name, the build makes stolbik_${version}_amd64.deb (release $release)"
done

metainfo=$build/packaging/$app_id.metainfo.xml
for control in pointing keyboard; do
    grep -q "<control>$control</control>" "$metainfo" || fail "the listing does not say it supports $control"
done
grep -q 'keyboard' "$man" || fail "the manual page does not mention the keyboard"
grep -q 'клавиатур' "$man_ru" || fail "the Russian manual page does not mention the keyboard"
grep -q 'mouse or the keyboard' "$metainfo" || fail "the listing does not mention the keyboard"
grep -q 'мышью или с клавиатуры' "$metainfo" || fail "the Russian listing does not mention the keyboard"
grep -A3 'CPACK_PACKAGE_DESCRIPTION "' "$build/CPackConfig.cmake" | grep -q 'keyboard' ||
    fail "the Debian description does not mention the keyboard"
grep -q 'keyboard' "$source/README.md" && grep -q 'клавиатур' "$source/README.md" ||
    fail "the README does not mention the keyboard in both languages"
for text in "$man" "$man_ru" "$source/README.md"; do
    grep -q 'settings\.ini' "$text" || fail "$(basename "$text") does not name settings.ini"
done

if ((failures)); then
    echo "$failures disagreement(s)" >&2
    exit 1
fi
echo "words: the manual pages, --help, the listing, the Debian description and the README agree"

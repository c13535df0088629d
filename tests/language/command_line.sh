#!/usr/bin/env bash
# Both programs answer --help, -h and --version with no display, in the user's language, without
# making any file, and end with status 0; without a display and without those options they say so in
# the user's language and end with status 1.
#   command_line.sh GAME PROGRESS VERSION
set -euo pipefail
game=$1
progress=$2
version=$3

t=$(mktemp -d /tmp/stolbik_command_line.XXXXXX)
trap 'rm -rf "$t"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run LANGUAGE-ENV PROGRAM ARGS...: in an empty folder, with no display at all
run() {
    local lang=$1
    shift
    rm -rf "$t/work" && mkdir "$t/work"
    status=0
    (cd "$t/work" && env -i PATH=/usr/bin:/bin HOME="$t/work" XDG_RUNTIME_DIR="$t/work" $lang "$@" \
        >"$t/out" 2>"$t/err") || status=$?
    made=$(ls -A "$t/work")
}

# program | option | language | a line the answer holds
while IFS='|' read -r name option lang want; do
    program=$game
    [ "$name" = progress ] && program=$progress
    run "$lang" "$program" $option
    [ "$status" = 0 ] || fail "$name $option under $lang: status $status, $(cat "$t/err")"
    grep -qF -- "$want" "$t/out" || fail "$name $option under $lang: no \"$want\" in: $(head -3 "$t/out")"
    [ ! -s "$t/err" ] || fail "$name $option under $lang wrote on stderr: $(cat "$t/err")"
    [ -z "$made" ] || fail "$name $option under $lang made files: $made"
done <<CASES
game|--help|LANG=ru_RU.UTF-8|Использование: stolbik [--dir ПАПКА] [--progress]
game|-h|LANG=ru_RU.UTF-8|--progress    открыть окно для родителей
game|--help|LANG=C.UTF-8|Usage: stolbik [--dir FOLDER] [--progress]
game|-h|LANGUAGE=en_US LANG=ru_RU.UTF-8|Usage: stolbik
game|--help|LANG=de_DE.UTF-8|Usage: stolbik
game|--version|LANG=ru_RU.UTF-8|stolbik $version
game|--version|LANG=C|stolbik $version
game|--progress --help|LANG=ru_RU.UTF-8|Окно для родителей «Успехи и настройки»
progress|--help|LANG=ru_RU.UTF-8|Окно для родителей «Успехи и настройки»
progress|-h|LANG=C.UTF-8|The parents' window
progress|--version|LANG=C.UTF-8|stolbik-progress $version
CASES

# Without a display: one line, in the user's language, status 1.
while IFS='|' read -r name lang want; do
    program=$game
    [ "$name" = progress ] && program=$progress
    run "$lang" "$program"
    [ "$status" = 1 ] || fail "$name without a display under $lang: status $status"
    [ "$(cat "$t/err")" = "stolbik: $want" ] || fail "$name without a display under $lang: $(cat "$t/err")"
done <<'CASES'
game|LANG=ru_RU.UTF-8|нет дисплея (переменная DISPLAY не задана); программе нужен графический рабочий стол
game|LANG=C.UTF-8|no display (DISPLAY is not set); the program needs a graphical desktop
progress|LANG=ru_RU.UTF-8|нет дисплея (переменная DISPLAY не задана); программе нужен графический рабочий стол
progress|LANGUAGE=en LANG=ru_RU.UTF-8|no display (DISPLAY is not set); the program needs a graphical desktop
CASES

if ((failures)); then
    echo "$failures command line case(s) failed" >&2
    exit 1
fi
echo "command line: all cases passed"

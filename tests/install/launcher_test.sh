#!/usr/bin/env bash
# The launcher, with a stand-in program that records where it was started and with what:
# it makes the per-user folder (or the --dir one) the working folder, creating it for the game but
# never for the parents' window, names it to the program in STOLBIK_DIR where it was given with --dir
# or could not be entered, passes every other argument on in order, and becomes the program (exec),
# or stops with a message.
#   launcher_test.sh LAUNCHER PROGRAM_FROM_LAUNCHER
set -euo pipefail
launcher=$1
program_from_launcher=$2

t=$(mktemp -d /tmp/stolbik_launcher.XXXXXX)
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/bin" "$t/home" "$t/start"
cp "$launcher" "$t/bin/stolbik"
program=$t/bin/$program_from_launcher
mkdir -p "$(dirname "$program")"
cat >"$program" <<'STANDIN'
#!/bin/sh
{
    echo "pid $$"; echo "umask $(umask)"; echo "dir $(pwd)"
    [ -z "${STOLBIK_DIR+set}" ] || echo "folder $STOLBIK_DIR"
    for a in "$@"; do echo "arg $a"; done
} >"$RECORD"
STANDIN
chmod +x "$program"
ln -s "$t/bin/stolbik" "$t/start/linked-launcher"

failures=0
# check NAME EXPECTED-STATUS EXPECTED-RECORD ENV... -- ARGS...
# The record is what the stand-in wrote (without its pid line), or "not started".
check() {
    local name=$1 want_status=$2 want=$3
    shift 3
    local env=()
    while [[ $1 != -- ]]; do env+=("$1"); shift; done
    shift
    rm -f "$t/record"
    local status=0
    (cd "$t/start" && env -i PATH=/usr/bin:/bin RECORD="$t/record" "${env[@]}" "$@" 2>"$t/stderr") || status=$?
    local got="not started"
    [[ -e $t/record ]] && got=$(grep -v '^pid \|^umask ' "$t/record")
    if [[ $status != "$want_status" || $got != "$want" ]]; then
        echo "FAIL $name: status $status (want $want_status), record:" >&2
        printf '%s\n' "$got" "want:" "$want" "stderr:" "$(cat "$t/stderr")" >&2
        failures=$((failures + 1))
    fi
}

L=$t/bin/stolbik
check "XDG data home" 0 "dir $t/data/stolbik" HOME="$t/home" XDG_DATA_HOME="$t/data" -- "$L"
check "no XDG data home: ~/.local/share" 0 "dir $t/home/.local/share/stolbik" HOME="$t/home" -- "$L"
check "an empty one counts as unset" 0 "dir $t/home/.local/share/stolbik" HOME="$t/home" XDG_DATA_HOME= -- "$L"
check "a relative one is ignored" 0 "dir $t/home/.local/share/stolbik" HOME="$t/home" XDG_DATA_HOME=data -- "$L"
check "--dir, relative to where it starts" 0 "dir $t/start/class 2/masha
folder $t/start/class 2/masha" HOME="$t/home" -- "$L" --dir "class 2/masha"
check "--dir=" 0 "dir $t/school
folder $t/school" HOME="$t/home" -- "$L" "--dir=$t/school"
check "--dir needs no HOME" 0 "dir $t/school
folder $t/school" -- "$L" --dir "$t/school"
check "a folder named like an option" 0 "dir $t/start/-n
folder $t/start/-n" HOME="$t/home" -- "$L" --dir -n
check "other arguments pass in order" 0 "dir $t/school
folder $t/school
arg --progress
arg two words
arg 
arg --dir2" HOME="$t/home" -- "$L" --progress --dir "$t/school" "two words" "" --dir2
check "started through a link" 0 "dir $t/home/.local/share/stolbik" HOME="$t/home" -- "$t/start/linked-launcher"
check "a folder named -, not the previous one" 0 "dir $t/start/-
folder $t/start/-" HOME="$t/home" OLDPWD="$t/home" -- "$L" --dir -
check "--dir=-" 0 "dir $t/start/-
folder $t/start/-" HOME="$t/home" OLDPWD="$t/home" -- "$L" --dir=-
check "--dir without a folder" 1 "not started" HOME="$t/home" -- "$L" --dir
check "--dir with an empty folder" 1 "not started" HOME="$t/home" -- "$L" --dir ""
check "no HOME and no XDG data home" 1 "not started" -- "$L"
touch "$t/a-file"
# The program says why in a window: started from the menu, the game has no terminal.
check "a file where the folder should be" 0 "dir $t/start
folder $t/a-file/sub" HOME="$t/home" -- "$L" --dir "$t/a-file/sub"
grep -q "stolbik: cannot make the folder $t/a-file/sub" "$t/stderr" || {
    echo "FAIL: no message for a folder that cannot be made: $(cat "$t/stderr")" >&2
    failures=$((failures + 1))
}

# Help and the version are the program's to answer: it is started where the launcher was, with
# the arguments as given, and no data folder is made for them. A folder named like them is a folder.
for option in --help -h --version; do
    check "$option goes to the program at once" 0 "dir $t/start
arg --progress
arg $option" HOME="$t/fresh-home" -- "$L" --progress "$option"
    if [[ -e $t/fresh-home ]]; then
        echo "FAIL: $option made the data folder" >&2
        failures=$((failures + 1))
    fi
done
# The report and the class view read folders named relative to where they are asked for: started
# there, and no data folder is made for them.
for option in --report --class; do
    check "$option reads the folders named from where it is asked" 0 "dir $t/start
arg --progress
arg $option
arg class 2" HOME="$t/fresh-home" -- "$L" --progress "$option" "class 2"
    if [[ -e $t/fresh-home ]]; then
        echo "FAIL: $option made the data folder" >&2
        failures=$((failures + 1))
    fi
done
check "a folder named -h" 0 "dir $t/start/-h
folder $t/start/-h" HOME="$t/home" -- "$L" --dir -h

# The launcher's own messages are in the user's language, chosen as the program chooses it.
while IFS='|' read -r name want env; do
    # shellcheck disable=SC2086 # the environment is a list of words
    check "message: $name" 1 "not started" $env -- "$L" --dir
    grep -qF "stolbik: $want" "$t/stderr" || {
        echo "FAIL: message under $name: $(cat "$t/stderr"), not $want" >&2
        failures=$((failures + 1))
    }
done <<'CASES'
Russian locale|после --dir нужна папка|LANG=ru_RU.UTF-8
English locale|--dir needs a folder|LANG=en_GB.UTF-8
no locale|--dir needs a folder|HOME=/
LC_ALL over LANG|после --dir нужна папка|LANG=en_US.UTF-8 LC_ALL=ru_RU.UTF-8
LANGUAGE first|--dir needs a folder|LANG=ru_RU.UTF-8 LANGUAGE=en_US:ru
CASES

# The folder is the user's alone: made private, and the usual one made private where an older
# version left it open; a folder named with --dir keeps what its owner gave it. What the program
# makes there is private too. Another user can then neither lock the folder nor read in it.
expect_mode() {
    local want=$1 folder=$2
    if [[ $(stat -c %a "$folder") != "$want" ]]; then
        echo "FAIL: $folder has mode $(stat -c %a "$folder"), not $want" >&2
        failures=$((failures + 1))
    fi
}
rm -rf "$t/home/.local/share/stolbik"
check "an inherited STOLBIK_DIR is not passed on" 0 "dir $t/home/.local/share/stolbik" HOME="$t/home" STOLBIK_DIR=/elsewhere -- "$L"
rm -rf "$t/home/.local/share/stolbik"
check "a new folder" 0 "dir $t/home/.local/share/stolbik" HOME="$t/home" -- "$L"
expect_mode 700 "$t/home/.local/share/stolbik"
grep -qx "umask 0077" "$t/record" || {
    echo "FAIL: the program runs with $(grep '^umask ' "$t/record")" >&2
    failures=$((failures + 1))
}
chmod 755 "$t/home/.local/share/stolbik"
check "an older, open folder" 0 "dir $t/home/.local/share/stolbik" HOME="$t/home" -- "$L"
expect_mode 700 "$t/home/.local/share/stolbik"
check "the parents' window makes no folder" 0 "dir $t/start
folder $t/class
arg --progress" HOME="$t/home" -- "$L" --progress --dir "$t/class"
check "nor the usual one" 0 "dir $t/start
folder $t/fresh/.local/share/stolbik
arg --progress" HOME="$t/fresh" -- "$L" --progress
if [[ -e $t/class || -e $t/fresh ]]; then
    echo "FAIL: the parents' window made a folder" >&2
    failures=$((failures + 1))
fi
check "a new --dir folder" 0 "dir $t/class
folder $t/class" HOME="$t/home" -- "$L" --dir "$t/class"
expect_mode 700 "$t/class"
chmod 750 "$t/class"
check "an existing --dir folder" 0 "dir $t/class
folder $t/class" HOME="$t/home" -- "$L" --dir "$t/class"
expect_mode 750 "$t/class"
if [[ $(id -u) = 0 ]]; then
    chmod 755 "$t" "$t/home" "$t/home/.local" "$t/home/.local/share"
    mkdir -m 755 "$t/open"
    setpriv --reuid=65534 --regid=65534 --clear-groups flock -n "$t/open" true || {
        echo "FAIL: another user cannot lock even an open folder: the check below proves nothing" >&2
        failures=$((failures + 1))
    }
    if setpriv --reuid=65534 --regid=65534 --clear-groups flock -n "$t/home/.local/share/stolbik" true 2>/dev/null; then
        echo "FAIL: another user can lock the folder" >&2
        failures=$((failures + 1))
    fi
fi

# The launcher becomes the program: the desktop's signals reach the program itself.
(
    cd "$t/start"
    HOME="$t/home" RECORD="$t/record" "$L" &
    echo $! >"$t/launcher.pid"
    wait
)
if [[ "pid $(cat "$t/launcher.pid")" != "$(grep '^pid ' "$t/record")" ]]; then
    echo "FAIL: the program runs as a child of the launcher instead of in its place" >&2
    failures=$((failures + 1))
fi

if ((failures)); then
    echo "$failures launcher case(s) failed" >&2
    exit 1
fi
echo "launcher: all cases passed"

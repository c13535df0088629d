#!/usr/bin/env bash
# The real game on a child's folder whose files another user owns (a copy made by root): it does not
# start, says why on the error stream and in a window (it stays up, showing it), and the folder is
# exactly as it was: no NAME.bad, no 0 written, the journal whole, no lock file made.
# The message is in the user's language, all of it: ru (the default) or en.
#   foreign_files.sh STOLBIK [ru|en]
set -euo pipefail
program=$1
language=${2:-ru}
if [[ $language = en ]]; then
    locale=(LANG=C.UTF-8 LC_ALL= LANGUAGE=en_GB)
    said=("The game was not started" "Folder: " "folder and files back to the child")
    unsaid="Папка"
else
    locale=(LANG=C.UTF-8 LC_ALL= LANGUAGE=ru_RU)
    said=("Игра не запущена" "Папка: " "вернуть папку и файлы ребёнку")
    unsaid="Folder"
fi
t=$(mktemp -d /tmp/stolbik_foreign.XXXXXX)
pid=
cleanup() {
    [[ -z $pid ]] || kill -9 "$pid" 2>/dev/null || true
    chmod -R u+rwX "$t"
    rm -rf "$t"
}
trap cleanup EXIT
chmod 755 "$t"
folder="$t/class/маша"
mkdir -p "$folder" "$t/runtime"
chmod 755 "$t/class"
printf '30' >"$folder/AV.txt"
printf '\xef\xbb\xbfdate;time\n' >"$folder/journal.csv"
printf '12' >"$folder/EV.txt"
run=()
if [[ $(id -u) = 0 ]]; then
    # The child is "nobody": the folder and one file were given back, the rest still root's.
    chown 65534:65534 "$folder" "$folder/EV.txt" "$t/runtime"
    chmod 600 "$folder/AV.txt" "$folder/journal.csv"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    child=$(id -nu 65534)
else
    chmod 000 "$folder/AV.txt" "$folder/journal.csv"
    child=$(id -nu)
fi
chmod 700 "$t/runtime"
before=$(cd "$folder" && stat -c '%n %s %a %U' -- * | sort)

env "${locale[@]}" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$t/runtime" SDL_AUDIODRIVER=dummy STOLBIK_DIR="$folder" \
    "${run[@]}" "$program" 2>"$t/stderr" &
pid=$!
for _ in $(seq 100); do
    grep -q 'sudo chown' "$t/stderr" 2>/dev/null && break
    sleep 0.1
done
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
for words in "${said[@]}" "AV.txt" "journal.csv" "$folder" "sudo chown -R $child: '$folder'"; do
    grep -qF -- "$words" "$t/stderr" || fail "the message does not say «$words»: $(cat "$t/stderr")"
done
grep -qF -- "$unsaid" "$t/stderr" && fail "the message mixes two languages: $(cat "$t/stderr")"
grep -qF "EV.txt" "$t/stderr" && fail "a file the child may use is named: $(cat "$t/stderr")"
kill -0 "$pid" 2>/dev/null || fail "no window waits for the message to be read"
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
after=$(cd "$folder" && stat -c '%n %s %a %U' -- * | sort)
[[ $after = "$before" ]] || fail "the folder changed: before
$before
after
$after"
((failures == 0)) || exit 1
echo "foreign_files: the game did not start and changed nothing"

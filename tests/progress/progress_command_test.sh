#!/usr/bin/env bash
# `stolbik --progress` turns into the progress program beside it (it is still running after a
# moment, in the folder it was started in, and has written nothing there); without that program it
# says so in one line and ends with status 1; without a display it says that in one line, but
# `--report` writes its CSV without one.
set -euo pipefail
stolbik=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The messages checked below are the English ones.
export LANGUAGE=en

timeout 3 "$stolbik" --progress >out.txt 2>&1 && status=0 || status=$?
[ "$status" -eq 124 ] || { echo "expected the progress window to be running, status $status"; cat out.txt; exit 1; }
[ "$(ls)" = "out.txt" ] || { echo "the progress window wrote into its folder:"; ls; exit 1; }

# Without a display: one line, status 1, as the game itself says it.
for display in "" ":1999"; do
    env -u QT_QPA_PLATFORM DISPLAY="$display" WAYLAND_DISPLAY= "$stolbik" --progress >out.txt 2>&1 && status=0 || status=$?
    [ "$status" -eq 1 ] && [ "$(wc -l <out.txt)" -eq 1 ] &&
        grep -q "^stolbik: .*display.*; the program needs a graphical desktop$" out.txt ||
        { echo "DISPLAY=\"$display\": status $status, output:"; cat out.txt; exit 1; }
done

# `--report` needs no display: the CSV on stdout, the header row first, status 0.
mkdir child
printf '2026-12-15 10:00:00;A;-;3;543 - 128;415;1;0;20;0;7;425\n' >child/journal.csv
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$stolbik" --progress --report child >report.csv 2>out.txt ||
    { echo "--report without a display failed:"; cat out.txt; exit 1; }
[ ! -s out.txt ] || { echo "--report said:"; cat out.txt; exit 1; }
header=$(printf '\xEF\xBB\xBFПапка;Игрок;Имя;Действие;Примеров;За неделю;С первой попытки;Уровень;Последний день;Ошибки')
[ "$(sed -n 1p report.csv)" = "$header" ] && [ "$(sed -n 2p report.csv | cut -d';' -f1-5)" = "child;A;;-;1" ] ||
    { echo "unexpected report:"; cat report.csv; exit 1; }
rm -r child report.csv

mkdir alone
cp "$stolbik" alone/stolbik
timeout 3 alone/stolbik --progress >out.txt 2>&1 && status=0 || status=$?
[ "$status" -eq 1 ] || { echo "expected status 1 without the progress program, got $status"; exit 1; }
grep -q "^stolbik: cannot start the progress window .*/alone/stolbik-progress (No such file or directory)$" out.txt ||
    { echo "unexpected message:"; cat out.txt; exit 1; }
echo ok

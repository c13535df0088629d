#!/usr/bin/env bash
# `stolbik --progress` turns into the progress program beside it (it is still running after a
# moment, in the folder it was started in, and has written nothing there); without that program it
# says so in one line and ends with status 1; without a display it says that in one line.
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

mkdir alone
cp "$stolbik" alone/stolbik
timeout 3 alone/stolbik --progress >out.txt 2>&1 && status=0 || status=$?
[ "$status" -eq 1 ] || { echo "expected status 1 without the progress program, got $status"; exit 1; }
grep -q "^stolbik: cannot start the progress window .*/alone/stolbik-progress (No such file or directory)$" out.txt ||
    { echo "unexpected message:"; cat out.txt; exit 1; }
echo ok

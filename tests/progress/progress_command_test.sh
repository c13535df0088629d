#!/usr/bin/env bash
# `stolbik --progress` turns into the progress program beside it (it is still running after a
# moment, in the folder it was started in, and has written nothing there); without that program it
# says so in one line and ends with status 1.
set -euo pipefail
stolbik=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

timeout 3 "$stolbik" --progress >out.txt 2>&1 && status=0 || status=$?
[ "$status" -eq 124 ] || { echo "expected the progress window to be running, status $status"; cat out.txt; exit 1; }
[ "$(ls)" = "out.txt" ] || { echo "the progress window wrote into its folder:"; ls; exit 1; }

mkdir alone
cp "$stolbik" alone/stolbik
timeout 3 alone/stolbik --progress >out.txt 2>&1 && status=0 || status=$?
[ "$status" -eq 1 ] || { echo "expected status 1 without the progress program, got $status"; exit 1; }
grep -q "^stolbik: cannot start the progress window .*/alone/stolbik-progress (No such file or directory)$" out.txt ||
    { echo "unexpected message:"; cat out.txt; exit 1; }
echo ok

#!/usr/bin/env bash
# Start-up and peak memory of two builds of the program, side by side: the progress window must cost
# the child's start nothing. Usage: bash scripts/bench-progress.sh OLD_STOLBIK NEW_STOLBIK
# Start-up is the time from exec to the main window being mapped on a virtual display (hyperfine,
# alternating the two); peak memory is /usr/bin/time's maximum resident size over 3 seconds.
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
command -v hyperfine >/dev/null || { echo "needs hyperfine"; exit 1; }
command -v xwininfo >/dev/null || apt-get install -y -q x11-utils >/dev/null

. "$(dirname "$(realpath "$0")")/virtual-display.sh"
work=$(mktemp -d)
trap 'virtual_display_stop; rm -rf "$work"' EXIT
virtual_display_start 1366x768
export SDL_AUDIODRIVER=dummy
cd "$work"

# One start: run the program until its main window is mapped, then end it (10 s at most).
cat >start.sh <<'INNER'
"$1" 2>>errors.txt &
app=$!
for _ in $(seq 2000); do
    kill -0 "$app" 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
    id=$(xwininfo -root -tree 2>/dev/null | grep -o '0x[0-9a-f]* "Вычитание"' | cut -d' ' -f1) || true
    [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && break
    sleep 0.005
done
kill "$app"
wait "$app" 2>/dev/null || true
INNER
hyperfine --warmup 3 --runs 20 -n old "bash start.sh $old" -n new "bash start.sh $new"
[ -s errors.txt ] && { echo "the programs said:"; sort errors.txt | uniq -c; }

for build in old new; do
    binary=$old
    [ "$build" = new ] && binary=$new
    for _ in 1 2 3; do
        /usr/bin/time -v timeout -s TERM 3 "$binary" 2>&1 >/dev/null | grep "Maximum resident" |
            sed "s/^/$build: /" || true
    done
    echo "$build: shared libraries: $(readelf -d "$binary" | grep -c NEEDED), size $(stat -c %s "$binary") bytes"
done

#!/usr/bin/env bash
# How fast the program shows its start screen, and how much memory it takes, on a virtual display.
# Prints the time from start to the main window being mapped (STOLBIK_RUNS runs, 5 by default, and
# their median) and the peak resident size.
# STOLBIK_FIRST_DISPLAY gives the first X display number to try (default 90).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
command -v xwininfo >/dev/null || apt-get install -y -q x11-utils >/dev/null
cmake --build --preset default --target stolbik >/dev/null

display=${STOLBIK_FIRST_DISPLAY:-90}
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
Xvfb ":${display}" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":${display}" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display}" ] && break; sleep 0.1; done
cd "$work"

# The main window is found by its title in the window tree and must be mapped on the display.
viewable() {
    local id
    id=$(xwininfo -root -tree 2>/dev/null | grep -o '0x[0-9a-f]* "Вычитание"' | cut -d' ' -f1) || return 1
    [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable
}

runs=${STOLBIK_RUNS:-5}
times=()
for run in $(seq "$runs"); do
    start=$(date +%s%N)
    "$root/build/src/app/stolbik" 2>/dev/null &
    app=$!
    until viewable; do sleep 0.005; done
    ms=$((($(date +%s%N) - start) / 1000000))
    times+=("$ms")
    echo "run $run: start screen mapped after $ms ms"
    kill "$app"
    wait "$app" 2>/dev/null || true
done
echo "median: $(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p") ms"

/usr/bin/time -v timeout -s TERM 3 "$root/build/src/app/stolbik" 2>&1 >/dev/null | grep "Maximum resident" || true

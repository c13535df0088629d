#!/usr/bin/env bash
# The virtual display that the desktop tests and the scripts share (scripts/virtual-display.sh):
# - it outlives its clients: the 200 % setting written on its root window by a client that has left
#   is still there for the program that connects next (a server that resets when its last client
#   leaves loses it, and refuses whoever connects during the reset);
# - two started at the same moment get displays of their own, and each is ended by its own pid;
# - a server that cannot start is reported with what was awaited, and the start fails.
set -uo pipefail
# shellcheck source=scripts/virtual-display.sh
. "$(dirname "$(realpath "$0")")/../../scripts/virtual-display.sh"
work=$(mktemp -d)
trap 'virtual_display_stop; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

virtual_display_start 1024x600 192 || exit 1
for round in 1 2 3; do
    xdpyinfo >/dev/null 2>&1 || fail "round $round: a client after the first was refused"
    resources=$(xprop -root RESOURCE_MANAGER 2>&1)
    [[ $resources == *'Xft.dpi:\t192'* ]] || fail "round $round: the 200 % setting is gone: $resources"
done
[[ $(xdpyinfo | grep dimensions) == *1024x600* ]] || fail "the display is not 1024 x 600"
virtual_display_stop

# Two at once, each in a shell of its own that reports its display and its server's pid, keeps it
# until told, then stops it.
for who in one two; do
    (
        virtual_display_start 800x600 || exit 1
        echo "$DISPLAY $virtual_display_pid" >"$work/$who"
        while [ ! -e "$work/stop" ]; do sleep 0.05; done
        virtual_display_stop
    ) &
done
end=$((SECONDS + 90))
while { [ ! -s "$work/one" ] || [ ! -s "$work/two" ]; } && ((SECONDS < end)); do sleep 0.05; done
read -r one one_pid 2>/dev/null <"$work/one" || fail "waited 90 s for the first of two displays to start"
read -r two two_pid 2>/dev/null <"$work/two" || fail "waited 90 s for the second of two displays to start"
if [ -n "${one:-}" ] && [ -n "${two:-}" ]; then
    [ "$one" != "$two" ] || fail "two displays at once share $one"
    for d in "$one" "$two"; do DISPLAY=$d xdpyinfo >/dev/null 2>&1 || fail "$d does not answer"; done
fi
touch "$work/stop"
wait
for pid in ${one_pid:-} ${two_pid:-}; do
    kill -0 "$pid" 2>/dev/null && fail "server $pid still runs"
done

# A server that cannot start.
if VIRTUAL_DISPLAY_WAIT=20 virtual_display_start nonsense 2>"$work/err"; then
    fail "a display of size \"nonsense\" was reported as started"
fi
grep -q '^virtual display: gave up waiting for Xvfb to say its display number' "$work/err" ||
    fail "no message of what was awaited: $(cat "$work/err")"

[ "$failures" = 0 ] || { echo "$failures failures"; exit 1; }
echo "virtual displays: outlive their clients, one each, reported when they cannot start"

#!/usr/bin/env bash
# Runs wm_fit_driver on a virtual display under openbox, the way the program runs on a desktop with a
# window manager and a panel.   window_manager_test.sh <wm_fit_driver> [screenshot.png]
set -euo pipefail
driver=$1
shift
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
chmod 700 "$work"
xvfb=
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: a number another test takes at the same moment makes our server exit, and
# the next number is tried.
display=${STOLBIK_FIRST_DISPLAY:-150}
for _ in $(seq 20); do
    while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
    Xvfb ":${display}" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        { [ -e "/tmp/.X11-unix/X${display}" ] || ! kill -0 "$xvfb" 2>/dev/null; } && break
        sleep 0.1
    done
    sleep 0.2
    kill -0 "$xvfb" 2>/dev/null && break
    xvfb=
    display=$((display + 1))
done
[ -n "$xvfb" ] || { echo "no virtual display could be started"; exit 1; }
export DISPLAY=":${display}" HOME="$work" XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager is in charge once it names itself on the root window.
managing=
for _ in $(seq 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then managing=1; break; fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$managing" ]; then
    echo "openbox did not take the display"
    cat "$work/openbox.log"
    exit 1
fi
cd "$work"
"$driver" "$@"

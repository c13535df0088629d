#!/usr/bin/env bash
# Runs wm_fit_driver on a virtual display under openbox, the way the program runs on a desktop with a
# window manager and a panel.   window_manager_test.sh <wm_fit_driver> [screenshot.png]
set -euo pipefail
driver=$1
shift
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

# shellcheck source=scripts/virtual-display.sh
. "$(dirname "$(realpath "$0")")/../../scripts/virtual-display.sh"
work=$(mktemp -d)
chmod 700 "$work"
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    virtual_display_stop
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

virtual_display_start 1366x768
export HOME="$work" XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager is in charge once it names itself on the root window.
managing=
wait_seconds=60 # generous for a machine at load 10
end=$((SECONDS + wait_seconds))
while ((SECONDS < end)); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then managing=1; break; fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$managing" ]; then
    echo "waited up to $wait_seconds s for openbox to name itself on the root window; it did not. Its log:"
    cat "$work/openbox.log"
    exit 1
fi
cd "$work"
"$driver" "$@"

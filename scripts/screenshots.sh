#!/usr/bin/env bash
# Photographs the program on a virtual 1366 x 768 display into docs/screenshots/:
# the start screen from the program itself, then the screens mid-task and after a right answer,
# and the multiplication screen, driven by the test build's screenshot driver; and the progress window.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j2 --target stolbik stolbik_shots progress_shot
out=$root/docs/screenshots
mkdir -p "$out"

display=99
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
Xvfb ":${display}" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work" "$runtime"
}
trap cleanup EXIT
export DISPLAY=":${display}" XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display}" ] && break; sleep 0.1; done

cd "$work"
cp -r "$root/assets/Sounds" . 2>/dev/null || true
"$root/build/src/app/stolbik" &
app=$!
sleep 2
/usr/bin/import -window root "$out/menu.png"
kill "$app"
wait "$app" 2>/dev/null || true
app=
rm -f ./*.txt

"$root/build/tests/ui/stolbik_shots" "$out"
# The progress window with the sample journal, on the sample's last day.
"$root/build/tests/progress/progress_shot" "$root/tests/progress/sample-journal.csv" 2026-12-16 \
    run "$out/progress.png"
echo "screenshots in $out"

#!/usr/bin/env bash
# Photographs the program on virtual displays into docs/screenshots/: on 1366 x 768 the start screen
# from the program itself, then the screens mid-task and after a right answer, and the multiplication
# screen, driven by the test build's screenshot driver, the progress window and the division screen
# (also on full HD); then the subtraction screen mid-task on a netbook, a full-HD and a 4K display (with
# the exit question over it), and on a display at 200 % desktop scaling, and multiplication in columns
# mid-task on a full-HD display and at 200 %.
# STOLBIK_FIRST_DISPLAY gives the first X display number to try (default 99).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j2 --target stolbik stolbik_shots stolbik_division_shots progress_shot
out=$root/docs/screenshots
mkdir -p "$out"

work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work" "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy

# Starts a virtual display of the given size; a dpi of 192 is a desktop set to 200 %, as Qt reads it
# from Xft.dpi.
start_display() {
    local size=$1 dpi=$2
    local display=${STOLBIK_FIRST_DISPLAY:-99}
    while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
    Xvfb ":${display}" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":${display}"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display}" ] && break; sleep 0.1; done
    # Qt reads the resource as xrdb writes it, with a tab after the colon.
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
}
stop_display() {
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
}

cd "$work"
cp -r "$root/assets/Sounds" . 2>/dev/null || true
start_display 1366x768 96
"$root/build/src/app/stolbik" &
app=$!
sleep 2
/usr/bin/import -window root "$out/menu.png"
kill "$app"
wait "$app" 2>/dev/null || true
app=
rm -f ./*.txt
"$root/build/tests/ui/stolbik_shots" "$out"
# The parents' window with the sample journal, on the sample's last day, here and at 200 %.
"$root/build/tests/progress/progress_shot" "$root/tests/progress/sample-journal.csv" 2026-12-16 \
    run "$out/parents-1366x768.png"
# Long division, switched on as a parent would in settings.ini (the driver passes the switch itself).
rm -f ./*.txt
"$root/build/tests/ui/stolbik_division_shots" "$out" 1366x768
stop_display
rm -f ./*.txt
start_display 1920x1080 96
"$root/build/tests/ui/stolbik_division_shots" "$out" 1920x1080
rm -f "$out/division-help-1920x1080.png"
stop_display
start_display 1920x1080 192
"$root/build/tests/progress/progress_shot" "$root/tests/progress/sample-journal.csv" 2026-12-16 \
    run "$out/parents-1920x1080-200.png"
stop_display

for display in "1024x600 96 display-1024x600" "1920x1080 96 display-1920x1080" \
    "3840x2160 96 display-3840x2160 exit-question-3840x2160" "2560x1440 192 display-2560x1440-200" \
    "1920x1080 96 multiplication-1920x1080" "2560x1440 192 multiplication-2560x1440-200"; do
    read -r size dpi name exit_name <<<"$display"
    rm -f ./*.txt
    start_display "$size" "$dpi"
    # shellcheck disable=SC2086 # no exit question on most displays
    "$root/build/tests/ui/stolbik_shots" "$out" "$name" $exit_name
    stop_display
done
# The 4K exit question at half its size: the whole screen stays readable in a page.
/usr/bin/convert "$out/exit-question-3840x2160.png" -resize 50% "$out/exit-question-3840x2160.png"
echo "screenshots in $out"

#!/usr/bin/env bash
# Photographs the program on virtual displays into docs/screenshots/: on 1366 x 768 the start screen
# from the program itself, then the screens mid-task and after a right answer, and the multiplication
# screen, driven by the test build's screenshot driver, the progress window and the division screen
# (also on full HD); then the subtraction screen mid-task on a netbook, a full-HD and a 4K display (with
# the exit question over it), and on a display at 200 % desktop scaling, and multiplication in columns
# mid-task on a full-HD display and at 200 %.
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
. scripts/virtual-display.sh
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    virtual_display_stop
    rm -rf "$work" "$runtime"
}
trap cleanup EXIT
# The pictures made for a display's scale are kept in a folder of this run, so every screenshot shows
# pictures made from their files, not ones kept from an earlier run.
export XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$runtime/cache"

# A display of each size and dots per inch in turn (192 is a desktop set to 200 %).
cd "$work"
cp -r "$root/assets/Sounds" . 2>/dev/null || true
virtual_display_start 1366x768 96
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
# A made-up child whose wrong answers name a procedure, scrolled to the repeated mistakes.
"$root/build/tests/progress/progress_shot" "$root/tests/progress/mistakes-journal.csv" 2026-12-06 \
    run "$out/parents-mistakes-1366x768.png" mistakes
# Long division, switched on as a parent would in settings.ini (the driver passes the switch itself).
rm -f ./*.txt
"$root/build/tests/ui/stolbik_division_shots" "$out" 1366x768
virtual_display_stop
rm -f ./*.txt
virtual_display_start 1920x1080 96
"$root/build/tests/ui/stolbik_division_shots" "$out" 1920x1080
rm -f "$out/division-help-1920x1080.png"
virtual_display_stop
virtual_display_start 1920x1080 192
"$root/build/tests/progress/progress_shot" "$root/tests/progress/sample-journal.csv" 2026-12-16 \
    run "$out/parents-1920x1080-200.png"
virtual_display_stop

for display in "1024x600 96 display-1024x600" "1920x1080 96 display-1920x1080" \
    "3840x2160 96 display-3840x2160 exit-question-3840x2160" "2560x1440 192 display-2560x1440-200" \
    "1920x1080 96 multiplication-1920x1080" "2560x1440 192 multiplication-2560x1440-200"; do
    read -r size dpi name exit_name <<<"$display"
    rm -f ./*.txt
    virtual_display_start "$size" "$dpi"
    # shellcheck disable=SC2086 # no exit question on most displays
    "$root/build/tests/ui/stolbik_shots" "$out" "$name" $exit_name
    virtual_display_stop
done
# The 4K exit question at half its size: the whole screen stays readable in a page.
/usr/bin/convert "$out/exit-question-3840x2160.png" -resize 50% "$out/exit-question-3840x2160.png"
echo "screenshots in $out"

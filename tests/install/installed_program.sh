#!/usr/bin/env bash
# Installs the build into a staging folder as a package would (DESTDIR, prefix /usr), checks the
# installed tree, validates the desktop entry and the software-centre listing, then starts the menu
# entry's command on a virtual display with a fresh data home, from an unrelated folder: the window
# shows with the program's icon, and after a player choice and the exit question the score file is
# in the per-user folder, and nothing anywhere else. The entry's action "Успехи" opens the progress
# window on the journal of that folder.
#   installed_program.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2

here=$(dirname "$(realpath "$0")")
# shellcheck source=scripts/virtual-display.sh
. "$here/../../scripts/virtual-display.sh"
# shellcheck source=tests/screen_clicks.sh
. "$here/../screen_clicks.sh"
t=$(mktemp -d /tmp/stolbik_installed.XXXXXX)
cleanup() {
    [ -n "${launcher:-}" ] && kill "$launcher" 2>/dev/null
    virtual_display_stop
    rm -rf "$t"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stage=$t/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

# The installed tree.
for f in bin/stolbik libexec/stolbik/stolbik libexec/stolbik/stolbik-progress; do
    [ -f "$usr/$f" ] && [ -x "$usr/$f" ] || fail "$f is missing or not executable"
done
sh -n "$usr/bin/stolbik" || fail "the launcher is not a valid sh script"
for f in share/stolbik/Sounds/{boing,Drum1,Drum2,kuku}.wav share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/$app_id.svg \
    share/man/man6/stolbik.6.gz share/man/ru/man6/stolbik.6.gz share/doc/stolbik/LICENSE share/doc/stolbik/copyright \
    share/applications/$app_id.Progress.desktop share/icons/hicolor/scalable/apps/$app_id.Progress.svg; do
    [ -s "$usr/$f" ] || fail "$f is missing or empty"
done
for size in 16 22 24 32 48 64 128 256; do
    for name in "$app_id" "$app_id.Progress"; do
        icon=$usr/share/icons/hicolor/${size}x${size}/apps/$name.png
        [ "$(/usr/bin/identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] ||
            fail "no ${size}x${size} PNG icon at $icon"
    done
    # The parents' window's icon is the program's with a mark: alike, not the same.
    cmp -s "$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" \
        "$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.Progress.png" &&
        fail "the parents' window's ${size}x${size} icon has no mark"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the scalable icon is no SVG"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$usr/share/doc/stolbik/LICENSE" || fail "LICENSE is not the GPL text"
for page in man/man6/stolbik.6.gz man/ru/man6/stolbik.6.gz; do
    zcat "$usr/share/$page" | LANG=C.UTF-8 MANWIDTH=80 man --warnings -l - >/dev/null 2>"$t/man.txt"
    [ ! -s "$t/man.txt" ] || fail "the manual page $page has warnings: $(cat "$t/man.txt")"
done
# Nothing outside the prefix, nothing in /usr/local.
[ "$(ls "$stage")" = usr ] || fail "the staging folder holds more than usr/: $(ls "$stage")"

desktop=$usr/share/applications/$app_id.desktop
# Hints are suggestions (KidsGame "can be extended with" Game); anything else is a fault.
desktop-file-validate "$desktop" >"$t/desktop.txt" 2>&1 || fail "the desktop entry does not validate: $(cat "$t/desktop.txt")"
! grep -v ': hint: ' "$t/desktop.txt" || fail "the desktop entry has remarks"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >"$t/appstream.txt" 2>&1 ||
    fail "the metainfo does not validate: $(cat "$t/appstream.txt")"
grep -qx 'Name\[ru\]=Столбик' "$desktop" || fail "the desktop entry has no Russian name"
grep -qx 'Categories=Education;Math;KidsGame;' "$desktop" || fail "the desktop entry's categories"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
# The parents' window's own entry: valid, named in both languages, started as the action is.
progress_desktop=$usr/share/applications/$app_id.Progress.desktop
desktop-file-validate "$progress_desktop" >"$t/desktop.txt" 2>&1 ||
    fail "the parents' window's entry does not validate: $(cat "$t/desktop.txt")"
! grep -v ': hint: ' "$t/desktop.txt" || fail "the parents' window's entry has remarks"
grep -qx 'Name\[ru\]=Столбик — успехи и настройки' "$progress_desktop" || fail "the parents' window's entry's Russian name"
grep -qx 'Exec=stolbik --progress' "$progress_desktop" || fail "the parents' window's entry does not start --progress"
grep -qx "Icon=$app_id.Progress" "$progress_desktop" || fail "the parents' window's entry names another icon"

# The menu entry's command, from a folder of no importance, with a fresh home and data home.
# The first Exec is the entry's own; the actions' follow in their groups.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
[ -n "$exec_line" ] || fail "the desktop entry has no Exec"
mkdir -p "$t/home" "$t/data" "$t/elsewhere"
virtual_display_start 1366x768 || fail "no virtual display could be started"
mkdir -m 700 "$t/runtime"
cd "$t/elsewhere"
# shellcheck disable=SC2086 # the Exec line is split into words as the desktop does
env HOME="$t/home" XDG_DATA_HOME="$t/data" XDG_RUNTIME_DIR="$t/runtime" \
    SDL_AUDIODRIVER=dummy PATH="$usr/bin:$PATH" $exec_line >"$t/program.txt" 2>&1 &
launcher=$!

# Every wait below is bounded by $wait_seconds, generous for a machine at load 10.
wait_seconds=60
window=
end=$((SECONDS + wait_seconds))
while ((SECONDS < end)); do
    window=$(xdotool search --name '^Вычитание$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$launcher" 2>/dev/null || fail "the program ended at once: $(cat "$t/program.txt")"
    sleep 0.1
done
[ -n "$window" ] || fail "waited $wait_seconds s for a window titled Вычитание; none appeared"
# The icon property is a list of width, height, pixels; the class is what the entry's StartupWMClass names.
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
[[ $icon =~ ^_NET_WM_ICON\ =\ [1-9][0-9]*,\ [1-9][0-9]*, ]] || fail "the window has no icon: ${icon:0:80}"
[ "$(xprop -id "$window" -notype WM_CLASS)" = 'WM_CLASS = "stolbik", "stolbik"' ] || fail "the window's class is not stolbik"

# Subtraction (the player pictures appear), player A (the chest appears), the exit button, and Yes
# (the default button) on the question.
click_until_shown 150 348 48 88 || fail "the player pictures did not appear"
click_until_shown 48 88 300 620 || fail "the chest of a chosen player did not appear"
xdotool mousemove 44 24 click 1
end=$((SECONDS + wait_seconds))
while ((SECONDS < end)); do
    [ "$(xdotool search --name '^Вычитание$' | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(xdotool search --name '^Вычитание$' | wc -l)" -ge 2 ] ||
    fail "waited $wait_seconds s for the exit question (a second window titled Вычитание)"
# Return, repeated until the program ends: the question may be shown before it takes keys.
end=$((SECONDS + wait_seconds))
while kill -0 "$launcher" 2>/dev/null && ((SECONDS < end)); do
    xdotool key Return
    look=$((SECONDS + 3))
    while kill -0 "$launcher" 2>/dev/null && ((SECONDS < look)); do sleep 0.1; done
done
kill -0 "$launcher" 2>/dev/null && fail "pressed Return for $wait_seconds s; the program did not end after Yes"
wait "$launcher" || fail "the program ended with status $?: $(cat "$t/program.txt")"
launcher=

[ "$(cat "$t/data/stolbik/AV.txt" 2>/dev/null)" = 0 ] || fail "no score file in the per-user folder: $(ls -la "$t/data/stolbik" 2>&1)"
[ -z "$(ls -A "$t/elsewhere")" ] || fail "files in the folder it was started from: $(ls -A "$t/elsewhere")"
[ -z "$(ls -A "$t/home")" ] || fail "files in the home folder: $(ls -A "$t/home")"
# The action "Успехи": the parents' window of the per-user folder, which it leaves as it was.
grep -qx 'Actions=progress;' "$desktop" || fail "the desktop entry has no progress action"
sed -n '/^\[Desktop Action progress\]$/,$p' "$desktop" | grep -qx 'Name\[ru\]=Успехи' || fail "the action is not named Успехи"
action_line=$(sed -n '/^\[Desktop Action progress\]$/,$s/^Exec=//p' "$desktop")
before=$(ls -la --time-style=full-iso "$t/data/stolbik")
# shellcheck disable=SC2086 # the Exec line is split into words as the desktop does
env LANGUAGE=ru HOME="$t/home" XDG_DATA_HOME="$t/data" XDG_RUNTIME_DIR="$t/runtime" \
    PATH="$usr/bin:$PATH" $action_line >"$t/progress.txt" 2>&1 &
launcher=$!
window=
end=$((SECONDS + wait_seconds))
while ((SECONDS < end)); do
    window=$(xdotool search --name '^Успехи и настройки( — .+)?$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$launcher" 2>/dev/null || fail "the progress window ended at once: $(cat "$t/progress.txt")"
    sleep 0.1
done
[ -n "$window" ] || fail "waited $wait_seconds s for a window titled «Успехи и настройки»; none appeared"
kill "$launcher"
wait "$launcher" 2>/dev/null || true
launcher=
[ "$(ls -la --time-style=full-iso "$t/data/stolbik")" = "$before" ] || fail "the progress window changed the per-user folder"
[ -z "$(ls -A "$t/elsewhere")" ] && [ -z "$(ls -A "$t/home")" ] || fail "the progress window wrote outside"

echo "installed program: tree, entries and a start from the menu entry's command are fine"

#!/usr/bin/env bash
# The real program on a virtual display, ended every way a desktop ends a program: the window
# system's close (what Alt+F4 and a close button send), SIGTERM, SIGINT, SIGHUP, and the display
# going away at the end of the session. Each time the chosen player's score must be in its file as
# the exit question writes it. The score file starts as "+0025" and a line break, which the program
# reads as 25 and writes back as "25": the file's new content shows that the program saved it.
# Then: one program per folder (a second start brings the first to the front; a folder held by a
# program that does not answer gets a message; a killed program's lock is gone), and no display.
# Usage: ways_out.sh STOLBIK_BINARY
set -uo pipefail
stolbik=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
# The messages checked below are the English ones.
export LANGUAGE=en XDG_RUNTIME_DIR=$runtime SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM
failures=0
pids=()

cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    virtual_display_stop
    rm -rf "$work" "$runtime"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A private X server (DISPLAY, virtual_display_pid); the way out "display" ends it under the program.
# shellcheck source=scripts/virtual-display.sh
. "$here/../../scripts/virtual-display.sh"
# shellcheck source=tests/screen_clicks.sh
. "$here/../screen_clicks.sh"
start_display() {
    virtual_display_start 1366x768 || exit 1
}
stop_display() {
    virtual_display_stop
}

# The visible top-level window of a process with the given title, or nothing.
window_of() {
    local pid=$1 title=$2 w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$title" ] && { echo "$w"; return 0; }
    done
    return 1
}

# Every wait is bounded by $wait_seconds, generous for a machine at load 10, and says what it
# waited for when it gives up.
wait_seconds=60

# Waits for the window while the process lives.
wait_for_window() {
    local pid=$1 title=$2 end=$((SECONDS + wait_seconds))
    while [ "$SECONDS" -lt "$end" ] && kill -0 "$pid" 2>/dev/null; do
        window_of "$pid" "$title" && return 0
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "waited $wait_seconds s for a window titled \"$title\" of process $pid" >&2
    else
        echo "process $pid ended before it showed a window titled \"$title\"" >&2
    fi
    return 1
}

# Waits for a process of this shell to end; sets status to its exit status or "timeout".
wait_for_exit() {
    local pid=$1 end=$((SECONDS + wait_seconds))
    status=timeout
    while [ "$SECONDS" -lt "$end" ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            status=$?
            return 0
        fi
        sleep 0.05
    done
}

# Starts the program in the given folder, under the file-size limit $file_limit if set; sets app.
# Its messages go through a pipe that the limit does not bind.
start_program() {
    (
        exec 2> >(cat >>"$work/stderr")
        cd "$1" && { [ -z "${file_limit:-}" ] || ulimit -f "$file_limit"; } && exec "$stolbik"
    ) &
    app=$!
    pids+=("$app")
}

# Starts the program with "+0025" in AV.txt and chooses subtraction and player A.
start_with_player() {
    local folder=$1
    mkdir -p "$folder"
    printf '+0025\n' >"$folder/AV.txt"
    start_program "$folder"
    main=$(wait_for_window "$app" "Вычитание") || { fail "$2: no window"; return 1; }
    # ImMin shows the player pictures; ImA shows the chest.
    click_until_shown 150 348 48 88 || { fail "$2: the player pictures did not appear"; return 1; }
    click_until_shown 48 88 300 620 || { fail "$2: the chest of player A did not appear"; return 1; }
}

for way in close TERM INT HUP display; do
    start_display
    folder=$work/$way
    if start_with_player "$folder" "$way"; then
        case $way in
        close) "$here/close_window.py" "$main" ;;
        display) stop_display ;;
        *) kill -s "$way" "$app" ;;
        esac
        wait_for_exit "$app"
        [ "$status" = timeout ] && fail "$way: waited $wait_seconds s for the program to end"
        content=$(cat "$folder/AV.txt")
        [ "$content" = 25 ] || fail "$way: AV.txt holds \"$content\" after the way out, not 25"
        echo "$way: ended with status $status, AV.txt holds \"$content\""
        [ "$way" = display ] || [ "$status" = 0 ] || fail "$way: status $status"
    fi
    stop_display
done

# A file-size limit: the save fails as on a full disk, with the usual message, and the old file stays.
start_display
file_limit=0 start_with_player "$work/limited" "size limit" && {
    kill -TERM "$app"
    wait_for_exit "$app"
    [ "$status" = 0 ] || fail "size limit: status $status"
    [ "$(cat "$work/limited/AV.txt")" = +0025 ] || fail "size limit: AV.txt changed"
    # The message comes through the pipe of start_program.
    end=$((SECONDS + wait_seconds))
    until grep -q "not saved: .*\"AV.txt\"" "$work/stderr" || ((SECONDS >= end)); do sleep 0.05; done
    grep -q "not saved: .*\"AV.txt\"" "$work/stderr" || fail "size limit: waited $wait_seconds s for the message"
    echo "size limit: ended with status $status, AV.txt kept"
}
stop_display

# One program per folder.
start_display
start_with_player "$work/first" "first" || exit 1
first=$app
# A process of the user that asks the running program to come to the front and hangs up at once.
python3 - "$(stat -c "%u/%d/%i" "$work/first")" <<'PEER' || fail "the hasty peer could not connect"
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.connect("\0stolbik/" + sys.argv[1])
s.shutdown(socket.SHUT_RD)
s.send(b"R")
s.close()
PEER
sleep 0.5
kill -0 "$first" 2>/dev/null || fail "a peer that hung up early ended the running program"
mkdir -p "$work/other"
start_program "$work/other" # another folder: a second program is fine there, and covers the first
wait_for_window "$app" "Вычитание" >/dev/null || fail "a program in another folder did not start"
other=$app
start_program "$work/first"
wait_for_exit "$app"
[ "$status" = 0 ] || fail "a second start in the same folder did not end (status $status)"
# The first program raises its window once it has read the second start's request.
xdotool mousemove 683 600
end=$((SECONDS + wait_seconds))
in_front=
while [ -z "$in_front" ] && ((SECONDS < end)); do
    eval "$(xdotool getmouselocation --shell)"
    [ "$(xdotool getwindowpid "$WINDOW" 2>/dev/null)" = "$first" ] && in_front=1 || sleep 0.05
done
[ -n "$in_front" ] || fail "waited $wait_seconds s for the running program to come to the front"
echo "second start: ended with status $status, the first program in front"

# A lock left by a crash does not block the next start.
kill -9 "$first"
wait "$first" 2>/dev/null
start_program "$work/first"
wait_for_window "$app" "Вычитание" >/dev/null || fail "the start after a crash did not show its window"
echo "start after a crash: runs"
kill -TERM "$app" "$other"
wait "$app" "$other"

# A folder held by a program that does not answer: the second start says so in Russian.
mkdir -p "$work/held"
lock=$XDG_RUNTIME_DIR/stolbik-folder-$(stat -c %d-%i "$work/held").lock
# The stand-in holds the lock itself (flock would leave its command running when killed).
(
    exec 9>"$lock" >/dev/null 2>&1
    flock 9
    exec sleep 600
) &
holder=$!
pids+=("$holder")
end=$((SECONDS + wait_seconds))
while flock -n "$lock" true 2>/dev/null && ((SECONDS < end)); do sleep 0.05; done
flock -n "$lock" true 2>/dev/null && fail "waited $wait_seconds s for the stand-in to hold the folder's lock"
start_program "$work/held"
box=$(wait_for_window "$app" "Столбик") || fail "no message that the program already runs"
if [ -n "${SHOTS:-}" ]; then /usr/bin/import -window root "$SHOTS/already-running.png"; fi
# Return, repeated until the program ends: the message may be shown before it takes keys.
end=$((SECONDS + wait_seconds))
while kill -0 "$app" 2>/dev/null && ((SECONDS < end)); do
    xdotool key Return
    look=$((SECONDS + 3))
    while kill -0 "$app" 2>/dev/null && ((SECONDS < look)); do sleep 0.05; done
done
wait_for_exit "$app"
[ "$status" = 0 ] || fail "the message did not end the second start (status $status)"
echo "held folder: message shown, ended with status $status"
kill "$holder"
stop_display

# No display: one line and status 1.
for display in "" ":1999"; do
    out=$(cd "$work" && DISPLAY=$display "$stolbik" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$out" | wc -l)
    [ "$status" = 1 ] && [ "$lines" = 1 ] || fail "DISPLAY=\"$display\": status $status, $lines lines: $out"
    echo "DISPLAY=\"$display\": status $status: $out"
done

if [ -s "$work/stderr" ]; then
    echo "the program's stderr:"
    cat "$work/stderr"
fi
[ "$failures" = 0 ] || { echo "$failures failures"; exit 1; }
echo "all ways out save"

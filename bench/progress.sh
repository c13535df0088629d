#!/usr/bin/env bash
# Measures the parents' window (stolbik-progress) beside the bare Qt Widgets window
# (bench/bare_window.cpp), both in the same run on a virtual display, over three folders: an empty one,
# and journals of 1,000 and of 100,000 tasks (bench/progress_driver writes them, the same at every run).
# It measures a class too: 25 children's folders with journals of 17,000 tasks each (a full
# journal.csv), through `--report` and the class view (`--class`).
# Prints a Markdown report:
#   - start-up: wall and CPU time from exec to the complete window on the display (bench/frame_wait,
#     alternating rounds with the bare window), and the instructions from exec to idle (callgrind);
#   - a tab click: the CPU time of one click on the operations' tabs, its page laid out and painted
#     (/usr/bin/time of a run with N clicks less that of a run with none, medians), and its
#     instructions (callgrind, counting only the clicks);
#   - the class: `--report` (CPU time, /usr/bin/time, median; instructions, callgrind) and the class
#     view from exec to its complete window (wall and CPU) and to idle (instructions).
# What the programs keep of the journals between runs (~/.cache/stolbik/journals) is kept in a folder of
# the run's own: the times and the instructions are those of a start with the journals read before
# ("kept"); the instructions are also measured with nothing kept ("read anew") and, for the journals,
# with the last 100 lines added since the journal was kept (as after a child's game).
# Not a test: it fails nothing, and CI does not run it.
#   bash bench/progress.sh [ROUNDS] [CLICKS]   defaults: 7 start-up rounds, 100 clicks;
#                                              BENCH_SIZE=WxH picks the display (1920x1080),
#                                              BENCH_BUILD=DIR measures the programs already built there
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${1:-7}
clicks=${2:-100}
size=${BENCH_SIZE:-1920x1080}

build=${BENCH_BUILD:-}
if [ -z "$build" ]; then
    build=$root/build
    bash scripts/deps.sh >/dev/null
    cmake --preset default >/dev/null
    cmake --build --preset default -j2 --target stolbik-progress frame_wait bare_window progress_driver >/dev/null
fi
program=$build/src/app/stolbik-progress
bare=$build/bench/bare_window
frame_wait=$build/bench/frame_wait
driver=$build/bench/progress_driver

work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
. scripts/virtual-display.sh
trap 'virtual_display_stop; rm -rf "$work" "$runtime"' EXIT
# No session bus (see bench/run.sh): without an address, the accessibility bridge has libdbus try to
# launch one at the first widget.
export XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-bus"
# Neither the user's nor the school's settings: only the folder's own file, which no folder here has.
export XDG_CONFIG_HOME="$runtime/config" XDG_CONFIG_DIRS="$runtime/config-dirs"
# What is kept of the journals, in a folder of this run's own.
export XDG_CACHE_HOME="$work/cache"

journals="empty 1000 100000"
for j in $journals; do
    mkdir -p "$work/$j"
    [ "$j" = empty ] || "$driver" journal "$j" "$work/$j/journal.csv"
done
mkdir -p "$work/bare" "$work/class-view" "$work/report"
classdir=$work/class
children=25
class_lines=17000
"$driver" class "$children" "$class_lines" "$classdir"

# callgrind OUT EXE [FRAME]: the instructions from exec until the window has stood still for a second
# (its complete frame FRAME.rgb, OUT.rgb unless given).
callgrind() {
    "$frame_wait" measure "${3:-$1}.rgb" --timeout 300 --idle 1 --signal 10 -- valgrind --tool=callgrind \
        --callgrind-out-file="$PWD/$1.callgrind" "$2" >/dev/null 2>&1 || true
    sed -n 's/^summary: *//p' "$1.callgrind" 2>/dev/null | head -1 >"$1-instructions.txt"
}
# cpu_seconds ARGS...: user + system seconds of one run of the driver.
cpu_seconds() {
    /usr/bin/time -f '%U %S' -o time.txt "$driver" "$@" >/dev/null 2>>driver-errors.txt || echo failed >>time.txt
    awk '{ printf "%.3f\n", $1 + $2 }' time.txt
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(date -u '+%Y-%m-%d %H:%M UTC')
virtual_display_start "$size"

cd "$work/bare"
"$frame_wait" capture bare.rgb --timeout 60 -- "$bare"
for j in $journals; do
    cd "$work/$j"
    "$frame_wait" capture program.rgb --timeout 60 -- "$program"
done
for ((r = 1; r <= rounds; r++)); do
    cd "$work/bare"
    "$frame_wait" measure bare.rgb --timeout 30 -- "$bare" >>bare.txt || echo failed >>bare.txt
    for j in $journals; do
        cd "$work/$j"
        "$frame_wait" measure program.rgb --timeout 30 -- "$program" >>program.txt || echo failed >>program.txt
    done
done
cd "$work/class-view"
"$frame_wait" capture program.rgb --timeout 300 -- "$program" --class "$classdir"
for ((r = 1; r <= rounds; r++)); do
    "$frame_wait" measure program.rgb --timeout 300 -- "$program" --class "$classdir" >>program.txt || echo failed >>program.txt
done
cd "$work/bare" && callgrind bare "$bare"
for j in $journals; do
    # Nothing kept, then kept by that run.
    cd "$work/$j" && rm -rf "$XDG_CACHE_HOME" && callgrind anew "$program" program
    callgrind program "$program"
    if [ "$j" != empty ]; then
        # Kept without the last 100 lines (the report keeps the folder's reading), which are then added.
        # The window's figures kept by the run before are of the whole journal: taken away, so that they
        # are worked out anew, as at the first start after a game.
        mv journal.csv full.csv && head -n -100 full.csv >journal.csv
        "$program" --report "$work/$j" >/dev/null 2>&1 || true
        rm -f "$XDG_CACHE_HOME"/stolbik/journals/*.figures
        mv full.csv journal.csv && callgrind grown "$program" program
    fi
done
cd "$work/class-view"
class_callgrind() {
    "$frame_wait" measure program.rgb --timeout 1200 --idle 1 --signal 10 -- valgrind --tool=callgrind \
        --callgrind-out-file="$PWD/$1.callgrind" "$program" --class "$classdir" >/dev/null 2>&1 || true
    sed -n 's/^summary: *//p' "$1.callgrind" 2>/dev/null | head -1 >"$1-instructions.txt"
}
rm -rf "$XDG_CACHE_HOME" && class_callgrind anew
class_callgrind program
# The report needs no display: its CPU time, and its instructions.
cd "$work/report"
for ((r = 1; r <= rounds; r++)); do
    /usr/bin/time -f '%U %S' -o time.txt "$program" --report "$classdir" >report.csv 2>>report-errors.txt || echo failed >>time.txt
    awk '{ printf "%.3f\n", $1 + $2 }' time.txt >>cpu.txt
done
valgrind --tool=callgrind --callgrind-out-file="$PWD/report.callgrind" "$program" --report "$classdir" >/dev/null 2>&1 || true
sed -n 's/^summary: *//p' report.callgrind 2>/dev/null | head -1 >report-instructions.txt
rm -rf "$XDG_CACHE_HOME"
valgrind --tool=callgrind --callgrind-out-file="$PWD/anew.callgrind" "$program" --report "$classdir" >/dev/null 2>&1 || true
sed -n 's/^summary: *//p' anew.callgrind 2>/dev/null | head -1 >anew-instructions.txt
# The clicks: runs with none and with $clicks, alternating, on the journals that have tabs.
for j in 1000 100000; do
    cd "$work/$j"
    for ((r = 1; r <= rounds; r++)); do
        cpu_seconds clicks 0 >>clicks-0.txt
        cpu_seconds clicks "$clicks" >>clicks-n.txt
    done
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*clickTabs*' \
        --callgrind-out-file="$PWD/clicks.callgrind" "$driver" clicks 20 >/dev/null 2>&1 || true
    sed -n 's/^summary: *//p' clicks.callgrind 2>/dev/null | head -1 >clicks-instructions.txt
done
virtual_display_stop
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { grep -o "$1=[0-9.]*" "$2" | cut -d= -f2 | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b > 0) printf "%.2f×", a / b; else printf "–" }'; }
millions() { awk '{ printf "%.1f", $1 / 1e6 }' "$1"; }
bare_instr=$(millions "$work/bare/bare-instructions.txt")
empty_instr=$(millions "$work/empty/program-instructions.txt")
failed=$(cat "$work"/*/program.txt "$work/bare/bare.txt" | grep -c failed || true)

cat <<REPORT
Measured $started with \`bash bench/progress.sh $rounds $clicks\` at ${size/x/ × }.

Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores,
Linux $(uname -r), Qt $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null | cut -d+ -f1), Xvfb at 24 bits.
Load average (1, 5, 15 min) before: $load_before; after: $load_after.

| parents' window | empty folder | 1,000 lines | 100,000 lines | bare window |
|---|---|---|---|---|
| exec to the complete window, wall, ms, median of $rounds |$(for j in $journals; do printf ' %.0f |' "$(field wall_ms "$work/$j/program.txt")"; done) $(printf '%.0f' "$(field wall_ms "$work/bare/bare.txt")") |
| CPU to that moment, all threads, ms, median of $rounds |$(for j in $journals; do printf ' %.0f |' "$(field cpu_ms "$work/$j/program.txt")"; done) $(printf '%.0f' "$(field cpu_ms "$work/bare/bare.txt")") |
| instructions from exec to idle (callgrind), millions |$(for j in $journals; do printf ' %s |' "$(millions "$work/$j/program-instructions.txt")"; done) $bare_instr |
| … against the bare window |$(for j in $journals; do printf ' %s |' "$(ratio "$(millions "$work/$j/program-instructions.txt")" "$bare_instr")"; done) 1× |
| … against the empty folder | 1× |$(for j in 1000 100000; do printf ' %s |' "$(ratio "$(millions "$work/$j/program-instructions.txt")" "$empty_instr")"; done) – |
| instructions, the journal read anew (nothing kept), millions |$(for j in $journals; do printf ' %s |' "$(millions "$work/$j/anew-instructions.txt")"; done) – |
| … against the empty folder | 1× |$(for j in 1000 100000; do printf ' %s |' "$(ratio "$(millions "$work/$j/anew-instructions.txt")" "$empty_instr")"; done) – |
| instructions, 100 lines added since the journal was kept, millions | – |$(for j in 1000 100000; do printf ' %s |' "$(millions "$work/$j/grown-instructions.txt")"; done) – |
| … against the empty folder | – |$(for j in 1000 100000; do printf ' %s |' "$(ratio "$(millions "$work/$j/grown-instructions.txt")" "$empty_instr")"; done) – |
| a tab click, CPU, ms (median of $rounds runs of $clicks clicks less median of $rounds runs of none) | – |$(for j in 1000 100000; do
    printf ' %s |' "$(awk -v n="$(median <"$work/$j/clicks-n.txt")" -v z="$(median <"$work/$j/clicks-0.txt")" -v c="$clicks" \
        'BEGIN { printf "%.2f", (n - z) * 1000 / c }')"
done) – |
| a tab click, instructions (callgrind, mean of 20), millions | – |$(for j in 1000 100000; do printf ' %s |' "$(awk '{ printf "%.2f", $1 / 20e6 }' "$work/$j/clicks-instructions.txt")"; done) – |

| a class of $children children, $(echo "$class_lines" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta') lines each | |
|---|---|
| \`--report\`, CPU, ms, median of $rounds | $(median <"$work/report/cpu.txt" | awk '{ printf "%.0f", $1 * 1000 }') |
| \`--report\`, instructions (callgrind), millions | $(millions "$work/report/report-instructions.txt") |
| \`--report\`, instructions, nothing kept, millions | $(millions "$work/report/anew-instructions.txt") |
| the class view: exec to the complete window, wall, ms, median of $rounds | $(printf '%.0f' "$(field wall_ms "$work/class-view/program.txt")") |
| the class view: CPU to that moment, all threads, ms, median of $rounds | $(printf '%.0f' "$(field cpu_ms "$work/class-view/program.txt")") |
| the class view: instructions from exec to idle (callgrind), millions | $(millions "$work/class-view/program-instructions.txt") |
| the class view: instructions to idle, nothing kept, millions | $(millions "$work/class-view/anew-instructions.txt") |

Start-up runs that timed out (left out): $failed.
REPORT
[ -s "$work/1000/driver-errors.txt" ] && { echo; echo "The driver said:"; sort "$work"/*/driver-errors.txt | uniq -c; }
exit 0

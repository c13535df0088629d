#!/usr/bin/env bash
# Measures the program beside a bare Qt Widgets window (bench/bare_window.cpp), both in the same run
# on virtual displays of 1366 x 768, 1920 x 1080 and 3840 x 2160, and prints a Markdown report: at
# each size, start-up to the complete start screen on the display (wall and CPU, alternating rounds),
# the instructions from exec to idle (callgrind), peak memory, the resident size's growth over a run
# of tasks and the cost of a coin fall; opening a screen, the first player click and the first task
# (CPU and instructions); at the first size also CPU and wakeups while idle; and the
# decoding of all pictures. Medians and ratios, with the machine and its load.
# The pictures the program makes for a display's scale are kept on disk between runs
# (src/platform/PictureCache.h): every figure is of a warm start, with that folder filled by the runs
# before it, except the instructions marked cold, measured with an empty folder.
# Not a test: it fails nothing, and CI does not run it.
#   bash bench/run.sh [ROUNDS] [IDLE_SECONDS] [TASKS]   defaults: 10 start-up rounds, 20 s of idling,
#                                                       20 tasks; BENCH_SIZES="WxH ..." picks the
#                                                       sizes, BENCH_BUILD=DIR measures the programs
#                                                       already built there (an older commit's, say)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${1:-10}
idle=${2:-20}
tasks=${3:-20}
sizes=${BENCH_SIZES:-1366x768 1920x1080 3840x2160}

build=${BENCH_BUILD:-}
if [ -z "$build" ]; then
    build=$root/build
    bash scripts/deps.sh >/dev/null
    cmake --preset default >/dev/null
    cmake --build --preset default -j2 --target stolbik frame_wait bare_window bench_driver >/dev/null
fi
program=$build/src/app/stolbik
bare=$build/bench/bare_window
frame_wait=$build/bench/frame_wait
bench_driver=$build/bench/bench_driver

work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
. scripts/virtual-display.sh
trap 'virtual_display_stop; rm -rf "$work" "$runtime"' EXIT
# No session bus on the virtual display, and both programs are told so: without an address, Qt's
# accessibility bridge has libdbus try to launch one at the first widget, which under callgrind
# takes minutes.
export XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-bus"
# The kept pictures in a folder of this run (one per size, below), not the user's.
export XDG_CACHE_HOME="$runtime/cache"
# callgrind WHO EXE: the instructions from exec until the start screen has stood still for a second;
# SIGUSR1, which neither program catches, ends it there without a way out.
callgrind() {
    "$frame_wait" measure "${1%-cold}.rgb" --timeout 300 --idle 1 --signal 10 -- valgrind --tool=callgrind \
        --callgrind-out-file="$PWD/$1.callgrind" "$2" >/dev/null 2>&1 || true
    sed -n 's/^summary: *//p' "$1.callgrind" 2>/dev/null | head -1 >"$1-instructions.txt"
}
# steps WHO: the driver's three clicks under callgrind, each step's instructions in WHO-steps.txt.
steps() {
    rm -f "$1-steps.callgrind"*
    timeout 600 valgrind --tool=callgrind --dump-instr=no --callgrind-out-file="$PWD/$1-steps.callgrind" \
        "$bench_driver" steps >/dev/null 2>&1 || true
    for f in "$1-steps.callgrind".*; do
        [ -f "$f" ] || continue
        printf '%s=%s ' "$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")" "$(sed -n 's/^totals: *//p' "$f")"
    done >"$1-steps.txt"
}

cd "$work"
cp -r "$root/assets/Sounds" .
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(date -u '+%Y-%m-%d %H:%M UTC')
first=${sizes%% *}

for size in $sizes; do
    mkdir -p "$work/$size"
    cd "$work/$size"
    cp -r "$root/assets/Sounds" .
    virtual_display_start "$size"
    export XDG_CACHE_HOME="$runtime/cache-$size"
    # What each program's complete start screen looks like, taken once it has stood still for a second
    # (the program's pictures are kept from here on).
    "$frame_wait" capture program.rgb --timeout 60 -- "$program"
    "$frame_wait" capture bare.rgb --timeout 60 -- "$bare"
    # A start with no kept pictures, counted: it ends only on the same frame as the warm starts.
    XDG_CACHE_HOME="$runtime/cold-$size" callgrind program-cold "$program"
    # Start-up, alternating which of the two goes first, so both meet the same load.
    for ((r = 1; r <= rounds; r++)); do
        if ((r % 2)); then order="program bare"; else order="bare program"; fi
        for which in $order; do
            if [ "$which" = program ]; then exe=$program; else exe=$bare; fi
            "$frame_wait" measure "$which.rgb" --timeout 30 -- "$exe" >>"$which.txt" || echo "failed" >>"$which.txt"
        done
    done
    callgrind program "$program"
    callgrind bare "$bare"
    if [ "$size" = "$first" ]; then
        # Idling: the start screen of both, then the task screen and the screen after a fall.
        "$frame_wait" measure program.rgb --timeout 30 --idle "$idle" -- "$program" >program-idle.txt
        "$frame_wait" measure bare.rgb --timeout 30 --idle "$idle" -- "$bare" >bare-idle.txt
        driver_idle=$idle
    else
        driver_idle=0
    fi
    # The falls of the program's tasks between two runs of the floor: a plain square moved the same way.
    timeout 120 "$bare" --fall 5 2>/dev/null >bare-fall.txt || true
    timeout 300 "$bench_driver" run "$driver_idle" "$tasks" 2>/dev/null >driver.txt || true
    # Opening the addition screen, its menu, the first player click and the first task: CPU three times with
    # the pictures kept, then the instructions, with them and with an empty folder.
    for _ in 1 2 3; do timeout 120 "$bench_driver" steps 2>/dev/null >>steps.txt || true; done
    steps program
    XDG_CACHE_HOME="$runtime/cold-steps-$size" steps program-cold
    timeout 120 "$bare" --fall 5 2>/dev/null >bare-fall-after.txt || true
    virtual_display_stop
done
cd "$work"
"$bench_driver" decode 20 >decode.txt
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# value KEY FILE: the value of KEY=... on the file's first line.
value() { grep -oE "(^| )$1=[0-9.]+" "$2" 2>/dev/null | head -1 | cut -d= -f2; }
# median KEY FILE: median of KEY=... over the file's lines, then min and max.
median() {
    grep -o "$1=[0-9.]*" "$2" | cut -d= -f2 | sort -g |
        awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                  printf "%.0f (%.0f–%.0f)", m, v[1], v[NR] }'
}
mid() { median "$1" "$2" | cut -d' ' -f1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b > 0) printf "%.2f×", a / b; else printf "–" }'; }
per_second() { awk -v n="$1" -v s="$idle" 'BEGIN { printf "%.2f", n / s }'; }
mb() { awk -v k="$1" 'BEGIN { if (k == "") printf "–"; else printf "%.1f", k / 1024 }'; }
# One cell: the program's figure, the bare window's and their ratio.
cell() { echo "$1 / $2 ($(ratio "$1" "$2"))"; }
startup_wall() { cell "$(mid wall_ms program.txt)" "$(mid wall_ms bare.txt)"; }
startup_cpu() { cell "$(mid cpu_ms program.txt)" "$(mid cpu_ms bare.txt)"; }
startup_rss() { cell "$(mb "$(mid peak_rss_kb program.txt)")" "$(mb "$(mid peak_rss_kb bare.txt)")"; }
instructions() {
    cell "$(awk '{ printf "%.1f", $1 / 1e6 }' program-instructions.txt)" \
        "$(awk '{ printf "%.1f", $1 / 1e6 }' bare-instructions.txt)"
}
growth() {
    local a b
    a=$(value rss_first_task_kb driver.txt)
    b=$(value rss_after_tasks_kb driver.txt)
    [ -n "$a" ] && [ -n "$b" ] && awk -v a="$a" -v b="$b" 'BEGIN { printf "%+.1f", (b - a) / 1024 }' || echo "–"
}
millions() { awk -v n="$1" 'BEGIN { if (n == "") printf "–"; else printf "%.1f", n / 1e6 }'; }
cold() {
    cell "$(awk '{ printf "%.1f", $1 / 1e6 }' program-cold-instructions.txt)" \
        "$(awk '{ printf "%.1f", $1 / 1e6 }' bare-instructions.txt)"
}
# One click of the driver's: CPU (median), instructions with the pictures kept and with none.
step() {
    echo "$(median "$1_cpu_ms" steps.txt | cut -d' ' -f1) ms; $(millions "$(value "$1" program-steps.txt)") M;" \
        "cold $(millions "$(value "$1" program-cold-steps.txt)") M"
}
fall() {
    local floor
    floor=$(cat bare-fall.txt bare-fall-after.txt | grep -o 'falls_median_cpu_ms=[0-9.]*' | cut -d= -f2 |
        awk '{ s += $1; n++ } END { if (n) printf "%.1f", s / n }')
    cell "$(value falls_median_cpu_ms driver.txt)" "$floor"
}
failed=$(cat "$work"/*/program.txt "$work"/*/bare.txt | grep -c failed || true)
f=$work/$first
sizes_header=$(for size in $sizes; do printf ' %s |' "${size/x/ × }"; done)
sizes_rule=$(for _ in $sizes; do printf -- '---|'; done)

cat <<REPORT
Measured $started with \`bash bench/run.sh $rounds $idle $tasks\`.

Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo),
Linux $(uname -r), Qt $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null | cut -d+ -f1), Xvfb at 24 bits, SDL's dummy sound driver.
Load average (1, 5, 15 min) before: $load_before; after: $load_after.

| Stolbik / bare Qt window (ratio) |$sizes_header
|---|$sizes_rule
| exec to the complete start screen, wall, ms, median of $rounds |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && startup_wall)"; done)
| CPU to that moment, all threads, ms, median of $rounds |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && startup_cpu)"; done)
| instructions from exec to idle (callgrind), millions |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && instructions)"; done)
| peak resident size at the start screen, MB, median |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && startup_rss)"; done)
| one coin fall, CPU, all threads, ms, median of $tasks falls / of the square's 5, before and after (mean) |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && fall)"; done)

| the same start with no pictures kept from an earlier run (cold) |$sizes_header
|---|$sizes_rule
| instructions from exec to idle (callgrind), millions |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && cold)"; done)

| Stolbik, one click: CPU, all threads, median of 3; instructions (callgrind), pictures kept and cold |$sizes_header
|---|$sizes_rule
| opening the addition screen from the start screen's menu |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && step open)"; done)
| picking addition there (the players appear) |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && step menu)"; done)
| the first player click (the task board appears) |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && step player)"; done)
| the first "New task" click |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && step task)"; done)

| Stolbik alone |$sizes_header
|---|$sizes_rule
| resident size once the first coin has landed, MB |$(for size in $sizes; do printf ' %s |' "$(mb "$(value rss_first_task_kb "$work/$size/driver.txt")")"; done)
| its growth over the $tasks tasks that follow, MB |$(for size in $sizes; do printf ' %s |' "$(cd "$work/$size" && growth)"; done)

| idle for $idle s at ${first/x/ × }, one run each | CPU, ms | wakeups per second |
|---|---|---|
| bare Qt window | $(value idle_cpu_ms "$f/bare-idle.txt") | $(per_second "$(value idle_wakeups "$f/bare-idle.txt")") |
| Stolbik, start screen | $(value idle_cpu_ms "$f/program-idle.txt") | $(per_second "$(value idle_wakeups "$f/program-idle.txt")") |
| Stolbik, task screen | $(value task_idle_cpu_ms "$f/driver.txt") | $(per_second "$(value task_idle_wakeups "$f/driver.txt")") |
| Stolbik, after a coin fall | $(value after_fall_idle_cpu_ms "$f/driver.txt") | $(per_second "$(value after_fall_idle_wakeups "$f/driver.txt")") |

| one coin fall at ${first/x/ × }, 85 ticks of 15 ms | Stolbik | Stolbik, first fall | bare window, a square |
|---|---|---|---|
| CPU, all threads, ms | $(value fall_cpu_ms "$f/driver.txt") | $(value first_fall_cpu_ms "$f/driver.txt") | $(value fall_cpu_ms "$f/bare-fall.txt") |
| CPU per tick, all threads, µs | $(value tick_cpu_us "$f/driver.txt") | $(value first_tick_cpu_us "$f/driver.txt") | $(value tick_cpu_us "$f/bare-fall.txt") |
| main thread (model and paint), user / system, ms | $(value fall_main_user_ms "$f/driver.txt") / $(value fall_main_system_ms "$f/driver.txt") | $(value first_fall_main_user_ms "$f/driver.txt") / $(value first_fall_main_system_ms "$f/driver.txt") | $(value fall_main_user_ms "$f/bare-fall.txt") / $(value fall_main_system_ms "$f/bare-fall.txt") |
| context switches | $(value fall_switches "$f/driver.txt") | $(value first_fall_switches "$f/driver.txt") | $(value fall_switches "$f/bare-fall.txt") |

| pictures | |
|---|---|
| decoding all $(value pictures decode.txt) pictures as the program loads them, median of 20, ms | $(value decode_ms decode.txt) |
REPORT
((failed == 0)) || echo "($failed start-up rounds timed out or failed and are left out.)"

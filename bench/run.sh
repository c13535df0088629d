#!/usr/bin/env bash
# Measures the program beside a bare Qt Widgets window (bench/bare_window.cpp), both in the same run
# on a virtual 1366 x 768 display, and prints a Markdown report: start-up to the complete start
# screen on the display (wall and CPU), peak memory, CPU and wakeups while idle, the cost of one
# coin fall, and the decoding of all pictures; medians and ratios, with the machine and its load.
# Not a test: it fails nothing, and CI does not run it.
#   bash bench/run.sh [ROUNDS] [IDLE_SECONDS]        defaults: 10 start-up rounds, 30 s of idling
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${1:-10}
idle=${2:-30}

bash scripts/deps.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default -j2 --target stolbik frame_wait bare_window bench_driver >/dev/null
program=$root/build/src/app/stolbik
bare=$root/build/bench/bare_window
frame_wait=$root/build/bench/frame_wait
bench_driver=$root/build/bench/bench_driver

display=${BENCH_DISPLAY:-90}
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
Xvfb ":${display}" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
export DISPLAY=":${display}" XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display}" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X${display}" ] || { echo "Xvfb did not start on :${display}" >&2; exit 1; }

cd "$work"
cp -r "$root/assets/Sounds" .
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(date -u '+%Y-%m-%d %H:%M UTC')

# What each program's complete start screen looks like, taken once it has stood still for a second.
"$frame_wait" capture program.rgb --timeout 60 -- "$program"
"$frame_wait" capture bare.rgb --timeout 60 -- "$bare"

# Start-up, alternating which of the two goes first, so both meet the same load.
for ((r = 1; r <= rounds; r++)); do
    if ((r % 2)); then order="program bare"; else order="bare program"; fi
    for which in $order; do
        if [ "$which" = program ]; then exe=$program; else exe=$bare; fi
        "$frame_wait" measure "$which.rgb" --timeout 30 -- "$exe" >>"$which.txt" || echo "failed" >>"$which.txt"
    done
done

# Idling: the start screen of both, then the task screen and the screen after a fall of the program.
"$frame_wait" measure program.rgb --timeout 30 --idle "$idle" -- "$program" >program-idle.txt
"$frame_wait" measure bare.rgb --timeout 30 --idle "$idle" -- "$bare" >bare-idle.txt
"$bench_driver" run "$idle" 2>/dev/null >driver.txt
# The floor of a fall: a plain square moved the same way in the bare window.
timeout 60 "$bare" --fall 2>/dev/null >bare-fall.txt
"$bench_driver" decode 20 >decode.txt
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# value KEY FILE: the value of KEY=... on the file's first line.
value() { grep -oE "(^| )$1=[0-9.]+" "$2" | head -1 | cut -d= -f2; }
# median KEY FILE: median of KEY=... over the file's lines, then min and max.
median() {
    grep -o "$1=[0-9.]*" "$2" | cut -d= -f2 | sort -g |
        awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                  printf "%.0f (%.0f–%.0f)", m, v[1], v[NR] }'
}
mid() { median "$1" "$2" | cut -d' ' -f1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "–" }'; }
per_second() { awk -v n="$1" -v s="$idle" 'BEGIN { printf "%.2f", n / s }'; }
failed=$(cat program.txt bare.txt | grep -c failed || true)

cat <<REPORT
Measured $started with \`bash bench/run.sh $rounds $idle\`.

Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo),
Linux $(uname -r), Qt $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null | cut -d+ -f1), Xvfb 1366 × 768 × 24, SDL's dummy sound driver.
Load average (1, 5, 15 min) before: $load_before; after: $load_after.

| start screen, $rounds rounds each (median, min–max) | Stolbik | bare Qt window | ratio |
|---|---|---|---|
| exec to the complete start screen on the display, wall, ms | $(median wall_ms program.txt) | $(median wall_ms bare.txt) | $(ratio "$(mid wall_ms program.txt)" "$(mid wall_ms bare.txt)") |
| CPU to that moment, all threads, ms | $(median cpu_ms program.txt) | $(median cpu_ms bare.txt) | $(ratio "$(mid cpu_ms program.txt)" "$(mid cpu_ms bare.txt)") |
| peak resident size at that moment, MB | $(awk -v k="$(mid peak_rss_kb program.txt)" 'BEGIN { printf "%.1f", k / 1024 }') | $(awk -v k="$(mid peak_rss_kb bare.txt)" 'BEGIN { printf "%.1f", k / 1024 }') | $(ratio "$(mid peak_rss_kb program.txt)" "$(mid peak_rss_kb bare.txt)") |

| idle for $idle s, one run each | CPU, ms | wakeups per second |
|---|---|---|
| bare Qt window | $(value idle_cpu_ms bare-idle.txt) | $(per_second "$(value idle_wakeups bare-idle.txt)") |
| Stolbik, start screen | $(value idle_cpu_ms program-idle.txt) | $(per_second "$(value idle_wakeups program-idle.txt)") |
| Stolbik, task screen | $(value task_idle_cpu_ms driver.txt) | $(per_second "$(value task_idle_wakeups driver.txt)") |
| Stolbik, after a coin fall | $(value after_fall_idle_cpu_ms driver.txt) | $(per_second "$(value after_fall_idle_wakeups driver.txt)") |

| one coin fall, 85 ticks of 15 ms | Stolbik | Stolbik, first fall | bare window, a square |
|---|---|---|---|
| CPU, all threads, ms | $(value fall_cpu_ms driver.txt) | $(value first_fall_cpu_ms driver.txt) | $(value fall_cpu_ms bare-fall.txt) |
| CPU per tick, all threads, µs | $(value tick_cpu_us driver.txt) | $(value first_tick_cpu_us driver.txt) | $(value tick_cpu_us bare-fall.txt) |
| main thread (model and paint), user / system, ms | $(value fall_main_user_ms driver.txt) / $(value fall_main_system_ms driver.txt) | $(value first_fall_main_user_ms driver.txt) / $(value first_fall_main_system_ms driver.txt) | $(value fall_main_user_ms bare-fall.txt) / $(value fall_main_system_ms bare-fall.txt) |
| context switches | $(value fall_switches driver.txt) | $(value first_fall_switches driver.txt) | $(value fall_switches bare-fall.txt) |
| ticks | $(value fall_ticks driver.txt) | $(value first_fall_ticks driver.txt) | $(value fall_ticks bare-fall.txt) |

The first fall also decodes the pictures it shows for the first time (the coin, Continue and its
arrow); the bare window's square is the least a Qt widget can do per tick: two small rectangles
repainted and sent to the display.

| pictures | |
|---|---|
| decoding all $(value pictures decode.txt) pictures as the program loads them, median of 20, ms | $(value decode_ms decode.txt) |
REPORT
((failed == 0)) || echo "($failed start-up rounds timed out or failed and are left out.)"

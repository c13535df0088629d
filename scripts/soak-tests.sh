#!/usr/bin/env bash
# Runs the whole test suite N times (3 by default) while a busy loop holds each core, as a shared CI
# machine or a developer's busy laptop would: a test that depends on the machine's speed fails here
# rather than once a week in CI. Builds first if needed. Prints each failed test with its output,
# a summary line per round and, at the end, each test that failed and in how many rounds; exits
# non-zero if any test failed in any round.
#   bash scripts/soak-tests.sh [N]        SOAK_BUSY=K runs K busy loops (default: one per core, at least 2)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "usage: soak-tests.sh [ROUNDS]" >&2; exit 2; }
busy_loops=${SOAK_BUSY:-$(nproc)}
((busy_loops >= 2)) || busy_loops=2

bash scripts/build.sh

logs=$(mktemp -d /tmp/stolbik_soak.XXXXXX)
busy=()
stop_busy() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
    busy=()
}
trap 'stop_busy; rm -rf "$logs"' EXIT

for ((i = 0; i < busy_loops; i++)); do
    bash -c 'while :; do :; done' &
    busy+=($!)
done
echo "soak: $rounds rounds of the whole suite beside $busy_loops busy loops (load $(cut -d' ' -f1-3 /proc/loadavg))"

failed_rounds=0
for ((round = 1; round <= rounds; round++)); do
    started=$SECONDS
    ctest --preset default --output-junit "$logs/round-$round.xml" >"$logs/round-$round.txt" 2>&1 || true
    # Each failed test with its output, then the round's summary.
    python3 - "$logs/round-$round.xml" "$round" "$rounds" "$((SECONDS - started))" \
        "$(cut -d' ' -f1-3 /proc/loadavg)" >"$logs/summary-$round.txt" <<'REPORT' || failed_rounds=$((failed_rounds + 1))
import sys
import xml.etree.ElementTree as ET

path, round_, rounds, seconds, load = sys.argv[1:]
cases = ET.parse(path).getroot().iter("testcase")
failed = []
total = 0
for case in cases:
    status = case.get("status", "")
    if status == "disabled" or case.find("skipped") is not None:
        continue
    total += 1
    if case.find("failure") is not None or case.find("error") is not None or status not in ("run", ""):
        failed.append(case)
for case in failed:
    print(f"---- round {round_}: {case.get('name')} failed ({case.get('time')} s); its output:")
    out = case.find("system-out")
    print(out.text.rstrip() if out is not None and out.text else "(no output)")
names = " ".join(c.get("name") for c in failed)
summary = f"all {total} passed" if not failed else f"{len(failed)} of {total} failed: {names}"
print(f"round {round_} of {rounds}: {summary} ({seconds} s, load {load})")
sys.exit(1 if failed else 0)
REPORT
    if [ ! -s "$logs/summary-$round.txt" ]; then
        echo "round $round of $rounds: ctest wrote no results; its output:"
        cat "$logs/round-$round.txt"
        failed_rounds=$((failed_rounds + 1))
        continue
    fi
    cat "$logs/summary-$round.txt"
done
stop_busy

echo
if ((failed_rounds == 0)); then
    echo "soak: $rounds of $rounds rounds passed"
else
    echo "soak: $failed_rounds of $rounds rounds had failures; the tests that failed, with the rounds they failed in:"
    grep -h '^---- round ' "$logs"/summary-*.txt | sed 's/^---- round \([0-9]*\): \(.*\) failed.*/\2 \1/' |
        sort | awk '{r[$1] = r[$1] " " $2} END {for (t in r) print "  " t ":" r[t]}'
    exit 1
fi

#!/usr/bin/env bash
# Times the decoding of all 59 embedded pictures with libjpeg, in an optimised build (the "release"
# preset, build-release/).
# The difference between the two hyperfine commands is the decoding; the first is start-up only.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target picbench -j2 >/dev/null
bench=build-release/tools/picgen/picbench
hyperfine --warmup 5 --runs 50 -N "$bench 0" "$bench 1" "$bench 10"
/usr/bin/time -v $bench 1 2>&1 | grep -E 'Maximum resident|Elapsed'

#!/usr/bin/env bash
# Builds the program alone (no tests) and starts it in run/ of the source tree, which keeps the
# score files of the development copy apart from those of an installed one (~/.local/share/stolbik).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
# The sounds are copied beside the program, where it finds them when run/ has no Sounds/ of its own.
cmake --build --preset default --target stolbik stolbik_sounds
mkdir -p run
cd run
exec ../build/src/app/stolbik

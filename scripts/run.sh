#!/usr/bin/env bash
# Builds the program and starts it in run/, the working folder that keeps the score files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p run
cd run
exec ../build/src/app/stolbik

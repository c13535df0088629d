#!/usr/bin/env bash
# Configures and builds everything into build/ (the "default" preset of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

#!/usr/bin/env bash
# Redraws the 59 pictures into assets/pictures and the contact sheet docs/pictures.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target picgen -j2
QT_QPA_PLATFORM=offscreen build/tools/picgen/picgen assets/pictures docs/pictures.png
echo "pictures written to assets/pictures, contact sheet docs/pictures.png"

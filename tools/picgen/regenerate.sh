#!/usr/bin/env bash
# Redraws the 59 pictures (and their twice-size set) into assets/pictures, the contact sheet docs/pictures.png and the
# program's icon into assets/icons.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target picgen -j2
QT_QPA_PLATFORM=offscreen build/tools/picgen/picgen assets/pictures docs/pictures.png
QT_QPA_PLATFORM=offscreen build/tools/picgen/picgen --icons assets/icons
echo "pictures written to assets/pictures, contact sheet docs/pictures.png, icons to assets/icons"

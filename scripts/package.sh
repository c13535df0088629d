#!/usr/bin/env bash
# Builds the Debian package into build-package/ from an optimised build, and checks it with
# lintian (installed if missing). Install it with: apt install ./build-package/stolbik_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset package >/dev/null
cmake --build --preset package
(cd build-package && cpack -G DEB)
if ! command -v lintian >/dev/null; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q lintian >/dev/null
fi
lintian --info build-package/stolbik_*.deb || true
ls -l build-package/stolbik_*.deb

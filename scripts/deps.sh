#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if any is missing.
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libsdl2-dev libjpeg62-turbo-dev libpng-dev googletest libgtest-dev libgmock-dev
    fonts-wine
    xvfb xauth imagemagick pulseaudio pulseaudio-utils
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    desktop-file-utils appstream man-db dpkg-dev file lintian xdotool x11-utils
    openbox libx11-dev python3 clang libclang-rt-14-dev valgrind poppler-utils
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

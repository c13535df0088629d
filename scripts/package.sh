#!/usr/bin/env bash
# Builds the Debian package into build-package/ from an optimised, hardened build without the tests
# and the picture and sound generators, and checks it with lintian: any error or warning fails.
# Install it with: apt install ./build-package/stolbik_*.deb
# The maintainer named in the package: STOLBIK_MAINTAINER="Name <address>" bash scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset package ${STOLBIK_MAINTAINER:+"-DSTOLBIK_MAINTAINER=$STOLBIK_MAINTAINER"} >/dev/null
cmake --build --preset package
rm -f build-package/stolbik_*.deb
(cd build-package && cpack -G DEB)
lintian --info --fail-on error,warning build-package/stolbik_*.deb
ls -l build-package/stolbik_*.deb

#!/usr/bin/env bash
# Builds the Debian package tessarin_VERSION_ARCH.deb for /usr (Release, program only) into
# build-package/. Install it with: sudo apt-get install ./build-package/tessarin_*.deb
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
build="${TESSARIN_PACKAGE_BUILD_DIR:-$top/build-package}"
TESSARIN_BUILD_DIR="$build" "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTESSARIN_TESTS=OFF -DTESSARIN_BENCHMARKS=OFF
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tessarin_*.deb

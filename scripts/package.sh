#!/usr/bin/env bash
# Builds the Debian package tessarin_VERSION_ARCH.deb for /usr (the program alone, optimised,
# with Debian's hardening flags from dpkg-buildflags: stack protector, fortified functions,
# read-only relocations, immediate binding, position-independent executable) into build-package/
# (TESSARIN_PACKAGE_BUILD_DIR names another folder). Installs only what building it needs.
# Install the package with apt-get (see the README).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh" package
build="${TESSARIN_PACKAGE_BUILD_DIR:-$top/build-package}"
# CMake reads no CPPFLAGS, so the preprocessor's part (_FORTIFY_SOURCE) joins the compiler flags.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
TESSARIN_BUILD_DIR="$build" "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTESSARIN_TESTS=OFF -DTESSARIN_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "$@"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tessarin_*.deb

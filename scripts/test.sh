#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (the GUI tests start their own
# virtual X servers). Ends with CTest's summary and fails when a test fails.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" -DTESSARIN_WARNINGS_AS_ERRORS=ON
build="${TESSARIN_BUILD_DIR:-$top/build}"
cd "$build"
ctest --output-on-failure -j "$(nproc)"

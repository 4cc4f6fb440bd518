#!/usr/bin/env bash
# Installs what running needs, builds the program alone (no tests, sanitizer twins or
# benchmarks) into build-run/ and starts it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh" run
build="${TESSARIN_RUN_BUILD_DIR:-$top/build-run}"
TESSARIN_BUILD_DIR="$build" "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release \
  -DTESSARIN_TESTS=OFF -DTESSARIN_BENCHMARKS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting Tessarin in a virtual X server (1280x800)"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/src/tessarin"
fi
exec "$build/src/tessarin"

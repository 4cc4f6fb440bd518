#!/usr/bin/env bash
# Installs what is missing, builds and starts Tessarin.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build="${TESSARIN_BUILD_DIR:-$top/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting Tessarin in a virtual X server (1280x800)"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/src/tessarin"
fi
exec "$build/src/tessarin"

#!/usr/bin/env bash
# Builds Tessarin and takes screenshots of every screen under a virtual X server:
# the start window (start look, and its stage look under a stage), the stage screen for
# question types 0, 3 and 8 (countdown and answering), the results, and the history of a small
# made-up journal.
# Usage: scripts/screenshots.sh [OUTPUT_DIR] [WIDTHxHEIGHT]   (default screenshots/, 1280x800)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="${1:-$top/screenshots}"
size="${2:-1280x800}"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" >/dev/null
build="${TESSARIN_BUILD_DIR:-$top/build}"
mkdir -p "$out"
"$top/tests/support/with-xvfb.sh" "$size" "$build/tools/screenshot_tour" "$out" 0 3 8 2>/dev/null

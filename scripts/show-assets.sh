#!/usr/bin/env bash
# Draws the program's pictures, with mock-ups of the start window and of a stage screen put
# together from the template, into screenshots/assets/ (ignored by git) for a person to look at.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TESSARIN_BUILD_DIR:-$top/build}"
out="$top/screenshots/assets"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tessarin_assetgen
QT_QPA_PLATFORM=offscreen "$build/assets/tessarin_assetgen" "$out" --preview "$out"
echo "show-assets: pictures and mock-ups are in $out"

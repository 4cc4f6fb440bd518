#!/usr/bin/env bash
# Configures and builds Tessarin into build/ (Release with debug info, everything); arguments
# go to the configure step and TESSARIN_BUILD_DIR names another folder.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TESSARIN_BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"

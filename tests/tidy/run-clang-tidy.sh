#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file of the program (src/),
# using the build's compile_commands.json; fails on any finding.
# Usage: run-clang-tidy.sh BUILD_DIR
set -u
build="$1"
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
command -v clang-tidy >/dev/null || { echo "run-clang-tidy: clang-tidy is missing"; exit 77; }
[ -f "$build/compile_commands.json" ] || { echo "run-clang-tidy: no $build/compile_commands.json"; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
cd "$top"
git ls-files 'src/*.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-sign-conversion >"$out" 2>&1
rc=$?
if grep -E '(warning|error): ' "$out"; then
  echo "run-clang-tidy: findings above"
  exit 1
fi
[ $rc -eq 0 ] || { cat "$out"; exit 1; }
echo "run-clang-tidy: $(git ls-files 'src/*.cpp' | wc -l) files, no findings"

#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over source files of the program, using the
# build's compile_commands.json; fails on any finding.
# Usage: run-clang-tidy.sh BUILD_DIR [FILE...]   (files relative to the top; all of src/ without)
set -u
build="$1"
shift
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
command -v clang-tidy >/dev/null || { echo "run-clang-tidy: clang-tidy is missing"; exit 77; }
[ -f "$build/compile_commands.json" ] || { echo "run-clang-tidy: no $build/compile_commands.json"; exit 1; }
cd "$top"
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp')
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-sign-conversion >"$out" 2>&1
rc=$?
if grep -E '(warning|error): ' "$out"; then
  echo "run-clang-tidy: findings above"
  exit 1
fi
[ $rc -eq 0 ] || { cat "$out"; exit 1; }
echo "run-clang-tidy: ${#files[@]} files, no findings"

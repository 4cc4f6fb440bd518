#!/usr/bin/env bash
# Builds the settings fuzzer with clang (a build of its own: libFuzzer needs clang, the program
# builds with g++) and runs it for a bounded time on the seed corpus in corpus/ and on large
# inputs made here (up to 1 MB: deep nesting, many siblings, a long value, deep UTF-16).
# Usage: run-fuzzer.sh BUILD_DIR [SECONDS]
#   SECONDS defaults to $TESSARIN_FUZZ_SECONDS, else 60. $TESSARIN_FUZZ_CXX names the compiler
#   (default clang++). Fails when the fuzzer finds an input that breaks an invariant; the input
#   is left in BUILD_DIR as crash-*.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1
seconds=${2:-${TESSARIN_FUZZ_SECONDS:-60}}
cxx=${TESSARIN_FUZZ_CXX:-clang++}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build "$build" >/dev/null

# Two corpora: the seeds of the repository (small), and large inputs made here.
corpus="$build/corpus"
large="$build/large"
rm -rf "$corpus" "$large"
mkdir -p "$corpus" "$large"
cp "$here"/corpus/* "$corpus/"
python3 - "$large" <<'PY'
import sys, os
folder = sys.argv[1]
head = '<?xml version="1.0" encoding="iso-8859-9"?>\n<Ayarlar language="1"><Tessarin set01="0" set02="7"/>'
def write(name, data):
    open(os.path.join(folder, name), 'wb').write(data)
depth = 149_000   # 7 bytes a level: just under 1 MB
write('deep-1mb.xml', (head + '<x>' * depth + '</x>' * depth + '</Ayarlar>').encode())
write('siblings-1mb.xml', (head + '<Oge ad="1">t</Oge>' * 52_000 + '</Ayarlar>').encode())
write('long-value-1mb.xml', (head + '<Uzun d="' + 'a' * 1_040_000 + '"/></Ayarlar>').encode())
write('deep-utf16-1mb.xml', ('\ufeff' + head + '<\u015f>' * 70_000 + '</\u015f>' * 70_000 + '</Ayarlar>').encode('utf-16-le'))
PY

# A quarter of the time mutates the large inputs (slow: tens of runs a second), the rest the
# small seeds (thousands a second).
large_seconds=$(( seconds / 4 > 0 ? seconds / 4 : 1 ))
small_seconds=$(( seconds - large_seconds > 0 ? seconds - large_seconds : 1 ))
status=0
run() {  # NAME SECONDS MAX_LEN CORPUS
  local log="$build/fuzz-$1.log"
  "$build/settings_fuzzer" -max_total_time="$2" -max_len="$3" -timeout=10 -rss_limit_mb=3072 \
    -dict="$here/settings.dict" -print_final_stats=1 -artifact_prefix="$build/" "$4" >"$log" 2>&1 || status=$?
  # The figures: inputs run, coverage (cov: edges, ft: features) and corpus at the start and end.
  echo "settings fuzzer, $1 inputs:"
  grep -E 'INITED|DONE|stat::number_of_executed_units|stat::peak_rss_mb|invariant broken|ERROR|SUMMARY' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "settings fuzzer: failed (status $status); see $log and $build/crash-*" >&2
    exit "$status"
  fi
}
run large "$large_seconds" 1048576 "$large"
run small "$small_seconds" 65536 "$corpus"

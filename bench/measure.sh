#!/usr/bin/env bash
# Measures Tessarin as a user feels it, under a virtual X server, with public tools
# (hyperfine, pidstat, GNU time) that it installs when missing:
#  1. start-up to the first painted start window, against a bare Qt Widgets window;
#  2. peak memory at the start screen;
#  3. key press latency and showQuestion (ui_probe);
#  4. CPU use during the countdown and while answering, 20 s each;
#  5. the engine micro-benchmarks;
#  6. the journal benchmarks;
#  7. the history screen's opening time with 10,000 recorded stages.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TESSARIN_BUILD_DIR:-$top/build}"
"$top/scripts/install-deps.sh" >/dev/null
for tool in hyperfine:hyperfine pidstat:sysstat /usr/bin/time:time; do
  command -v "${tool%%:*}" >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${tool##*:}" >/dev/null
done
"$top/scripts/build.sh" >/dev/null
cd "$build"
xvfb="$top/tests/support/with-xvfb.sh"

echo "== 1. Start-up to the first painted window (20 runs each)"
settings=$(mktemp -d)
"$xvfb" 1280x800 bench/first_paint_probe tessarin "$settings" >/dev/null 2>&1  # writes settings.xml
"$xvfb" 1280x800 hyperfine -N -w 3 -r 20 --export-json "$settings/times.json" \
  "bench/first_paint_probe tessarin $settings" 'bench/first_paint_probe tessarin' 'bench/first_paint_probe bare' \
  >/dev/null 2>&1
python3 - "$settings/times.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
names = ["tessarin, settings.xml present", "tessarin, first run (defaults written)", "bare Qt Widgets window"]
for name, r in zip(names, results):
    print(f"{name}: median {r['median'] * 1000:.1f} ms (mean {r['mean'] * 1000:.1f} ms)")
bare = results[2]["median"]
print(f"ratio of medians: {results[0]['median'] / bare:.2f} with settings, {results[1]['median'] / bare:.2f} on a first run")
PY
rm -rf "$settings"

echo "== 2. Peak memory at the start screen"
"$xvfb" 1280x800 /usr/bin/time -f "first_paint_probe tessarin: max RSS %M KiB" bench/first_paint_probe tessarin 2>&1 | grep RSS
"$xvfb" 1280x800 /usr/bin/time -f "first_paint_probe bare: max RSS %M KiB" bench/first_paint_probe bare 2>&1 | grep RSS

echo "== 3. Keys and questions"
"$xvfb" 1280x800 bench/ui_probe 2>/dev/null

echo "== 4. CPU use of the program (type 20 / 10, 60 s countdown)"
work=$(mktemp -d)
cp src/tessarin "$work/"
cat > "$work/settings.xml" <<'XML'
<?xml version="1.0" encoding="iso-8859-9"?>
<Ayarlar language="1"><Tessarin set01="1" set02="8" set03="0" set04="60"/></Ayarlar>
XML
"$xvfb" 1280x800 bash -c '
  "$1/tessarin" 2>/dev/null & pid=$!
  sleep 2
  xdotool mousemove 640 715 click 1
  sleep 2
  echo "countdown (ticks every 10 ms, repaints the digits once a second):"; pidstat -u -p "$pid" 20 1 | tail -n 1
  sleep 40
  echo "answering, clock shown (measures every 10 ms, repaints once a second):"; pidstat -u -p "$pid" 20 1 | tail -n 1
  kill "$pid"' _ "$work"
rm -rf "$work"

echo "== 5. Engine micro-benchmarks (medians of 5)"
bench/tessarin_engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark'

echo "== 6. Journal: recording a stage, one type's history from 10,000 stages, the file's size, the export"
bench/tessarin_journal_bench 2>/dev/null | grep -E 'Benchmark|record|keep|History|export'

echo "== 7. History screen: opening over a journal of 10,000 stages of mixed types"
"$xvfb" 1280x800 bench/tessarin_history_bench 2>/dev/null

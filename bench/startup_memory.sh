#!/usr/bin/env bash
# Start-up and memory of Tessarin against the bare toolkit, side by side in one run on one
# virtual X server (1280 x 800): first_paint_probe starts either the real start window (with its
# training journal, and once more keeping none: "no-journal") or a bare Qt Widgets window that
# paints a gradient and one line of text, built and linked the same way.
#  1. process start to the first painted window: hyperfine, medians of RUNS runs each; then the
#     program with and without its journal once more, interleaved, as their difference is
#     smaller than the drift of a shared machine between two blocks of runs (1b); and all of them
#     taken in turn (1c);
#  2. resident memory at the start screen (VmRSS half a second after the first paint);
#  3. the peak during a stage: the program itself, START clicked, VmHWM after the countdown
#     and a few seconds of the clock;
#  4. with --callgrind, the instructions of start-up (repeatable on a busy machine) and where
#     they go.
# Usage: bench/startup_memory.sh [--callgrind | --memory]   (TESSARIN_BUILD_DIR, RUNS, MEMORY_RUNS may be set)
# --memory runs part 2 alone (MEMORY_RUNS rounds, default 5, the programs taken in turn), with the
# spread beside each median.
# BEFORE_PROBE=path/to/an/older/first_paint_probe adds that build to 1, 2 and 4, side by side.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TESSARIN_BUILD_DIR:-$top/build}"
runs="${RUNS:-30}"
for tool in hyperfine:hyperfine xdotool:xdotool; do
  command -v "${tool%%:*}" >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${tool##*:}" >/dev/null
done
cmake --build "$build" --target first_paint_probe tessarin >/dev/null
probe="$build/bench/first_paint_probe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/src/tessarin" "$work/"
cat > "$work/settings.xml" <<'XML'
<?xml version="1.0" encoding="iso-8859-9"?>
<Ayarlar language="1"><Tessarin set01="1" set02="8" set03="0" set04="60"/></Ayarlar>
XML

"$top/tests/support/with-xvfb.sh" 1280x800 bash -s "$probe" "$work" "$runs" "${BEFORE_PROBE:-}" "${1:-}" "${MEMORY_RUNS:-5}" <<'RUN'
set -euo pipefail
probe=$1 work=$2 runs=$3 before=$4 mode=$5 memory_runs=$6
declare -A probes=([tessarin]="$probe tessarin" [no-journal]="$probe no-journal" [bare]="$probe bare")
names=(tessarin no-journal bare)
if [ -n "$before" ]; then probes[before]="$before tessarin"; names=(before tessarin no-journal bare); fi
kib() { awk -v k="$1" '$1 == k":" { print $2 }' "/proc/$2/status"; }

if [ "$mode" != --memory ]; then
echo "== 1. Process start to the first painted window ($runs runs each, medians)"
commands=()
for name in "${names[@]}"; do commands+=("${probes[$name]} $work"); done
hyperfine -N -w 3 -r "$runs" --export-json "$work/times.json" "${commands[@]}" >/dev/null 2>&1
python3 - "$work/times.json" "${names[@]}" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
names = sys.argv[2:]
bare = r[names.index("bare")]["median"]
for name, x in zip(names, r):
    print(f"{name}: median {x['median'] * 1000:.1f} ms (mean {x['mean'] * 1000:.1f} ± {x['stddev'] * 1000:.1f} ms),"
          f" {x['median'] / bare:.2f} x bare")
if "no-journal" in names:
    without = r[names.index("no-journal")]["median"]
    print(f"with the journal / without: {r[names.index('tessarin')]['median'] / without:.3f}")
PY

echo "== 1b. With and without the journal, interleaved (8 rounds of 8 runs each, order alternating, pooled medians)"
for round in 1 2 3 4 5 6 7 8; do
  pair=("${probes[tessarin]} $work" "${probes[no-journal]} $work")
  [ $((round % 2)) = 0 ] || pair=("${pair[1]}" "${pair[0]}")
  hyperfine -N -w 2 -r 8 --export-json "$work/round$round.json" "${pair[@]}" >/dev/null 2>&1
done
python3 - "$work" <<'PY'
import glob, json, statistics, sys
times = {"tessarin": [], "no-journal": []}
for f in glob.glob(f"{sys.argv[1]}/round*.json"):
    for r in json.load(open(f))["results"]:
        times[r["command"].split()[1]] += r["times"]
w, wo = statistics.median(times["tessarin"]), statistics.median(times["no-journal"])
print(f"tessarin {w * 1000:.1f} ms, no-journal {wo * 1000:.1f} ms ({len(times['tessarin'])} runs each): "
      f"with the journal / without {w / wo:.3f}")
PY

echo "== 1c. The same, interleaved: one run of each in turn, $runs rounds after 3, medians of wall and CPU time"
# A shared machine's load drifts over a run; taking the programs in turn gives each the same. The
# CPU time (user and system, from the kernel's account of each finished process) moves less
# than the wall time on a busy machine.
python3 - "$runs" "${names[@]}" -- "${commands[@]}" <<'PY'
import resource, statistics, subprocess, sys, time
args = sys.argv[1:]
runs, names, commands = int(args[0]), args[1:args.index("--")], args[args.index("--") + 1:]
wall = {name: [] for name in names}
cpu = {name: [] for name in names}
system = {name: [] for name in names}
for round in range(runs + 3):
    for name, command in zip(names, commands):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run(command.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        if round >= 3:
            wall[name].append(elapsed)
            system[name].append(after.ru_stime - before.ru_stime)
            cpu[name].append(after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime)
bare_wall, bare_cpu = statistics.median(wall["bare"]), statistics.median(cpu["bare"])
for name in names:
    w, c, s = statistics.median(wall[name]), statistics.median(cpu[name]), statistics.median(system[name])
    print(f"{name}: wall {w * 1000:.1f} ms ({w / bare_wall:.2f} x bare), CPU {c * 1000:.1f} ms"
          f" ({c / bare_cpu:.2f} x bare, of it system {s * 1000:.1f} ms)")
PY

fi

echo "== 2. Resident memory at the start screen ($memory_runs runs each, in turn, medians and spread, KiB)"
for _ in $(seq 1 "$memory_runs"); do
  for name in "${names[@]}"; do ${probes[$name]} --memory "$work" 2>/dev/null >> "$work/$name.mem"; done
done
python3 - "$work" "${names[@]}" <<'PY'
import statistics, sys
def values(name, key):
    return [int(l.split()[2]) for l in open(f"{sys.argv[1]}/{name}.mem") if l.split()[1] == key + ":"]
def med(name, key):
    return statistics.median(values(name, key))
for key in ["VmRSS", "RssAnon", "RssFile", "RssShmem"]:
    parts = [f"{name} {med(name, key):.0f} ({min(values(name, key))}-{max(values(name, key))})" for name in sys.argv[2:]]
    ratios = [f"{name} {med(name, key) / med('bare', key):.2f} x bare" for name in sys.argv[2:] if name != "bare"]
    if key == "VmRSS" and "no-journal" in sys.argv[2:]:
        ratios.append(f"with the journal / without {med('tessarin', key) / med('no-journal', key):.3f}")
    print(f"{key}: " + ", ".join(parts) + ("; " + ", ".join(ratios) if key == "VmRSS" else ""))
PY

[ "$mode" != --memory ] || exit 0
echo "== 3. Peak during a stage (the program itself; type 1, 8 digits, 3 s countdown)"
"$work/tessarin" 2>/dev/null & pid=$!
xdotool search --sync --onlyvisible --name Tessarin >/dev/null
sleep 1
start=$(kib VmRSS $pid)
xdotool mousemove 640 715 click 1
sleep 6
peak=$(kib VmHWM $pid); now=$(kib VmRSS $pid)
kill $pid; wait $pid 2>/dev/null || true
awk -v s="$start" -v p="$peak" -v n="$now" 'BEGIN {
  printf "start screen %d KiB, during the stage %d KiB, peak %d KiB: peak / start screen %.2f\n", s, n, p, p / s }'
RUN

if [ "${1:-}" = --callgrind ]; then
  echo "== 4. Instructions from process start to the first painted window (callgrind)"
  declare -A cg=([tessarin]="$probe tessarin" [no-journal]="$probe no-journal" [bare]="$probe bare")
  names=(tessarin no-journal bare)
  if [ -n "${BEFORE_PROBE:-}" ]; then cg[before]="$BEFORE_PROBE tessarin"; names=(before tessarin no-journal bare); fi
  for name in "${names[@]}"; do
    "$top/tests/support/with-xvfb.sh" 1280x800 valgrind --tool=callgrind \
      --callgrind-out-file="$work/$name.cg" ${cg[$name]} "$work" >/dev/null 2>&1
    total=$(callgrind_annotate "$work/$name.cg" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
    echo "$name: $total instructions"
  done
  echo "tessarin, inclusive, largest parts of start-up:"
  callgrind_annotate --inclusive=yes "$work/tessarin.cg" 2>/dev/null |
    grep -E 'PngHandler::read|QIcon::pixmap|FT_Open_Face|QFontEngineFT::create|QFontDatabase::addApplicationFont|registerFonts|StartWindow::StartWindow|StartWindow::load|Program::start|paintScreen|QXcbWindow::setWindowIcon|QApplication::QApplication|drawControlFrame|paintFrame' |
    head -n 20
fi

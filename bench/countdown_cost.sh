#!/usr/bin/env bash
# What the concentration countdown costs, side by side with the stage clock that follows it, in
# one run: the program itself under a virtual X server (1280 x 800), question type 20 / 10, clock
# shown, a 60 s countdown. Over a window of SPAN seconds in each phase:
#  - CPU of the program and of the X server: utime + stime from /proc/PID/stat, as a share of one
#    core;
#  - what is drawn on the screen: the pixels of every damaged rectangle of the root window per
#    second (damage_probe, a client of the X damage extension).
# Usage: bench/countdown_cost.sh   (TESSARIN_BUILD_DIR and SPAN, at most 50 s, may be set)
# BEFORE=path/to/an/older/tessarin measures that build too, first, in the same run.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TESSARIN_BUILD_DIR:-$top/build}"
span="${SPAN:-40}"
if [ "$span" -gt 50 ]; then
  echo "SPAN must leave room in the 60 s countdown" >&2
  exit 2
fi
command -v xdotool >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xdotool >/dev/null
cmake --build "$build" --target tessarin damage_probe >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=(now)
mkdir -p "$work/now" && cp "$build/src/tessarin" "$work/now/"
if [ -n "${BEFORE:-}" ]; then
  names=(before now)
  mkdir -p "$work/before" && cp "$BEFORE" "$work/before/tessarin"
fi
for name in "${names[@]}"; do
  cat > "$work/$name/settings.xml" <<'XML'
<?xml version="1.0" encoding="iso-8859-9"?>
<Ayarlar language="1"><Tessarin set01="1" set02="8" set03="0" set04="60"/></Ayarlar>
XML
done

printf '%-7s %-10s %12s %12s %16s %14s\n' build phase "program CPU" "X CPU" "damage px/s" "rectangles/s"
for name in "${names[@]}"; do
  "$top/tests/support/with-xvfb.sh" 1280x800 bash -s "$work/$name" "$build/bench/damage_probe" "$span" "$name" <<'RUN'
set -euo pipefail
dir=$1 probe=$2 span=$3 name=$4
xpid=$(pgrep -P "$PPID" -x Xvfb)
[ -n "$xpid" ] || { echo "no Xvfb beside this shell" >&2; exit 1; }
hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
"$dir/tessarin" 2>/dev/null & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
xdotool search --sync --onlyvisible --name Tessarin >/dev/null
sleep 1
xdotool mousemove 640 715 click 1   # START
clicked=$(date +%s.%N)
measure() {
  local p0 x0 p1 x1 t0 t1 damage
  t0=$(date +%s.%N); p0=$(ticks $pid); x0=$(ticks $xpid)
  damage=$("$probe" "$span")
  t1=$(date +%s.%N); p1=$(ticks $pid); x1=$(ticks $xpid)
  awk -v name="$name" -v phase="$1" -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
      -v d="$damage" 'BEGIN {
    split(d, f, " "); s = t1 - t0
    printf "%-7s %-10s %11.2f%% %11.2f%% %16.0f %14.1f\n", name, phase, 100 * p / hz / s, 100 * x / hz / s,
           f[4] / s, f[2] / s }'
}
sleep 3
measure countdown
# The countdown ends 60 s after START; the clock runs from then on.
sleep "$(awk -v c="$clicked" -v now="$(date +%s.%N)" 'BEGIN { w = c + 63 - now; print (w > 0 ? w : 0) }')"
measure clock
RUN
done

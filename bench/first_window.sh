#!/usr/bin/env bash
# Time from a fresh clone to the first window: clones BRANCH of SOURCE_REPO into CLONE_DIR (which
# must not exist), runs scripts/run.sh there on a private virtual X server and reports the wall
# time until the program's window shows and the CPU time that run.sh and everything it ran used
# until then (on a shared machine the CPU time is the fairer figure). Needs Xvfb and xdotool.
# Usage: bench/first_window.sh CLONE_DIR SOURCE_REPO BRANCH
set -u
dir=$1; src=$2; branch=$3
if [ -e "$dir" ]; then echo "first_window: $dir exists" >&2; exit 2; fi
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xpid=$!
for _ in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/display")"
t0=$(date +%s.%N)
git clone -q -b "$branch" "$src" "$dir"
bash "$dir/scripts/run.sh" >"$tmp/run.log" 2>&1 &
rpid=$!
while ! xdotool search --onlyvisible --name Tessarin >/dev/null 2>&1; do
  kill -0 $rpid 2>/dev/null || { echo "run.sh ended without a window"; tail "$tmp/run.log"; exit 1; }
  sleep 0.2
done
t1=$(date +%s.%N)
# run.sh has become the program (exec); its children's times hold the whole build.
awk -v t0="$t0" -v t1="$t1" -v tck="$(getconf CLK_TCK)" '{
  printf "clone to first window: %.0f s wall; CPU until then: user %.0f s, system %.0f s\n",
    t1 - t0, ($14 + $16) / tck, ($15 + $17) / tck }' "/proc/$rpid/stat"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
kill $rpid; wait $rpid 2>/dev/null
kill $xpid; rm -rf "$tmp"

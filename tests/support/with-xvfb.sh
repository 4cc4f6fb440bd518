#!/usr/bin/env bash
# Runs a command inside a private virtual X server of the given size, optionally with a real
# window manager (openbox) running in it, as on a user's desktop.
# Usage: with-xvfb.sh [--wm] WIDTHxHEIGHT command [args...]
# Xvfb picks a free display number itself (-displayfd), so tests may run in parallel.
set -u
wm=0
if [ "${1:-}" = "--wm" ]; then
  wm=1
  shift
fi
size="$1"; shift
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xpid=$!
wmpid=""
cleanup() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null && wait "$wmpid" 2>/dev/null
  kill "$xpid" 2>/dev/null
  wait "$xpid" 2>/dev/null
  rm -rf "$tmp"
}
for _ in $(seq 1 200); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xpid" 2>/dev/null || break
  sleep 0.05
done
display=$(head -n 1 "$tmp/display" 2>/dev/null)
if [ -z "$display" ]; then
  echo "with-xvfb: Xvfb did not start" >&2
  cat "$tmp/xvfb.log" >&2
  cleanup
  exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

if [ "$wm" = 1 ]; then
  # A private configuration folder, so the user's own openbox settings never change a test.
  export XDG_CONFIG_HOME="$tmp/config"
  mkdir -p "$XDG_CONFIG_HOME"
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wmpid=$!
  # The window manager is ready once it announces itself on the root window.
  ready=0
  for _ in $(seq 1 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      ready=1
      break
    fi
    kill -0 "$wmpid" 2>/dev/null || break
    sleep 0.05
  done
  if [ "$ready" != 1 ]; then
    echo "with-xvfb: openbox did not start" >&2
    cat "$tmp/openbox.log" >&2
    cleanup
    exit 1
  fi
  export TESSARIN_TEST_WM=openbox
fi

"$@"
rc=$?
cleanup
exit $rc

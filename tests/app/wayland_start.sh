#!/usr/bin/env bash
# Starts the program inside a Wayland session (weston, headless, with XWayland) twice:
#  - as a user would, with no platform chosen: it must come up as an X window on XWayland, where
#    its screens can be placed by position;
#  - with the user's explicit choice QT_QPA_PLATFORM=wayland: it must respect it and come up as a
#    native Wayland window.
# Usage: wayland_start.sh PATH/TO/tessarin
set -u
program="$1"
title="Quorvel Tessarin - Mental Division Drill"
for tool in weston Xwayland xwininfo; do
  command -v "$tool" >/dev/null || { echo "wayland_start: $tool is missing"; exit 77; }
done

tmp=$(mktemp -d)
chmod 700 "$tmp"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "wayland_start: $*" >&2
  echo "--- weston log" >&2; tail -n 20 "$tmp/weston.log" >&2
  for f in "$tmp"/run-*.log; do [ -f "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }; done
  exit 1
}

# A private session: runtime folder, configuration and a copy of the program that keeps its
# settings in a folder of its own.
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config"
mkdir -p "$XDG_CONFIG_HOME" "$tmp/app"
cp "$program" "$tmp/app/tessarin"
socket="tessarin-test-$$"
weston --backend=headless-backend.so --socket="$socket" --xwayland --width=1280 --height=800 \
  --idle-time=0 >"$tmp/weston.log" 2>&1 &
pids+=($!)
display=""
for _ in $(seq 1 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" | head -n 1)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || fail "weston did not start XWayland"

# 1. No platform chosen, in a Wayland session with XWayland at hand: an X window.
(
  unset QT_QPA_PLATFORM
  export WAYLAND_DISPLAY="$socket" DISPLAY="$display" XDG_SESSION_TYPE=wayland
  exec "$tmp/app/tessarin"
) >"$tmp/run-x11.log" 2>&1 &
pids+=($!)
shown=""
for _ in $(seq 1 150); do
  id=$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1}' | head -n 1)
  if [ -n "$id" ] && DISPLAY="$display" xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
    shown="$id"
    break
  fi
  sleep 0.1
done
[ -n "$shown" ] || fail "with no platform chosen the program showed no window on XWayland"
echo "wayland_start: no platform chosen: X window $shown on XWayland $display"
kill "${pids[-1]}" 2>/dev/null
for _ in $(seq 1 100); do
  DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\"" || break
  sleep 0.1
done

# 2. The user's explicit choice: a native Wayland window with the program's title.
(
  export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" DISPLAY="$display" WAYLAND_DEBUG=client
  exec "$tmp/app/tessarin"
) >"$tmp/run-wayland.log" 2>&1 &
pids+=($!)
native=0
for _ in $(seq 1 150); do
  if grep -F "set_title(\"$title\")" "$tmp/run-wayland.log" >/dev/null 2>&1 &&
     grep -q 'xdg_toplevel' "$tmp/run-wayland.log"; then
    native=1
    break
  fi
  sleep 0.1
done
[ "$native" = 1 ] || fail "with QT_QPA_PLATFORM=wayland the program made no native window"
kill -0 "${pids[-1]}" 2>/dev/null || fail "the native Wayland program ended by itself"
if DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then
  fail "with QT_QPA_PLATFORM=wayland the program still opened an X window"
fi
echo "wayland_start: QT_QPA_PLATFORM=wayland respected: native window"

#!/usr/bin/env bash
# Runs a command as an X client of GNOME's compositor: mutter, headless, with a virtual monitor
# and XWayland, in a private session bus and runtime folder. The command finds DISPLAY,
# XAUTHORITY and QT_QPA_PLATFORM=xcb set, and TESSARIN_TEST_WM=mutter.
# Usage: mutter_session.sh WIDTHxHEIGHT command [args...]
# Exits 77 (skipped) when mutter or dbus-run-session is missing.
set -u
size="$1"; shift
for tool in mutter dbus-run-session Xwayland; do
  command -v "$tool" >/dev/null || { echo "mutter_session: $tool is missing"; exit 77; }
done
tmp=$(mktemp -d)
chmod 700 "$tmp"
export XDG_RUNTIME_DIR="$tmp/runtime" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME"
unset DISPLAY WAYLAND_DISPLAY
socket="tessarin-mutter-$$"
# mutter writes its own process id first, so that it can be ended by that id.
dbus-run-session -- sh -c 'echo $$ >"$1"; shift; exec "$@"' sh "$tmp/mutter.pid" \
  mutter --headless --wayland --virtual-monitor "$size" --wayland-display="$socket" >"$tmp/mutter.log" 2>&1 &
pid=$!
cleanup() {
  [ -s "$tmp/mutter.pid" ] && kill "$(cat "$tmp/mutter.pid")" 2>/dev/null
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
display=""
for _ in $(seq 1 150); do
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$tmp/mutter.log" | head -n 1)
  [ -n "$display" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "mutter_session: mutter did not start XWayland" >&2
  tail -n 20 "$tmp/mutter.log" >&2
  exit 1
fi
auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
export DISPLAY="$display" XAUTHORITY="$auth" QT_QPA_PLATFORM=xcb TESSARIN_TEST_WM=mutter
# The window manager is ready once it announces itself on the root window.
for _ in $(seq 1 150); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
rc=$?
exit $rc

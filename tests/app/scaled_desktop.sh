#!/usr/bin/env bash
# The program on a scaled X desktop (Xft.dpi 144, 150 %), run inside tests/support/with-xvfb.sh:
#  - 1920 x 1080 device pixels hold the program at 1.25: it starts, its 1280 x 800 window is
#    1600 x 1000 device pixels, and no screen-size message comes up;
#  - 1280 x 720 device pixels are too small even at 1: the screen-size message comes up.
# Usage: scaled_desktop.sh PATH/TO/tessarin   (DISPLAY set to a private server)
set -u
program="$1"
title="Quorvel Tessarin - Mental Division Drill"
tmp=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "scaled_desktop: $*" >&2
  [ -f "$tmp/run.log" ] && tail -n 20 "$tmp/run.log" >&2
  exit 1
}

xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144\n')"
xprop -root RESOURCE_MANAGER | grep -q 'Xft.dpi' || fail "could not set Xft.dpi"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
"$program" >"$tmp/run.log" 2>&1 &
pid=$!

# The first window with the program's title, as "WIDTHxHEIGHT".
size=""
for _ in $(seq 1 100); do
  size=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | head -n 1 | sed -n 's/.*) *\([0-9]*x[0-9]*\)+.*/\1/p')
  [ -n "$size" ] && break
  sleep 0.1
done
[ -n "$size" ] || fail "no window came up"
screen=$(xwininfo -root | sed -n 's/.*geometry \([0-9]*x[0-9]*\)+.*/\1/p')
case "$screen" in
  1920x1080)
    [ "$size" = "1600x1000" ] || fail "on 1920x1080 at 150 % the window is $size, not 1600x1000 (1280x800 at 1.25)"
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    echo "scaled_desktop: 1920x1080 at 150 %: started at 1.25, window $size" ;;
  1280x720)
    # The message box is small; the program ends once it is answered.
    [ "$size" != "1280x720" ] || fail "on 1280x720 the start window came up instead of the message"
    echo "scaled_desktop: 1280x720 at 150 %: the screen-size message, $size" ;;
  *) fail "unexpected screen $screen" ;;
esac

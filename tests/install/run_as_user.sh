#!/usr/bin/env bash
# Runs an installed Tessarin as a user who cannot write the program's folder, in a private X
# server, and checks where its settings go: the first run creates the user's own settings.xml
# with the defaults, START stores the choices there, the next start shows them, the training
# journal is made in the user's data folder, and the program's folder is left untouched. Also checks that the window's class is the menu entry's
# StartupWMClass.
# Usage: run_as_user.sh PROGRAM DESKTOP_FILE
# As root the program runs as the user "nobody"; otherwise as the calling user, with the
# program's folder made read-only for the time of the test when it is the user's own.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ "${1:-}" != "--session" ]; then
  program=$1
  desktop_file=$2
  bindir=$(dirname "$(readlink -f "$program")")
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program and waits for its window, whose id goes into $window. It runs as "nobody"
# when this runs as root, else as the calling user; $pid is the program's own process.
start_program() {
  local command=(env -i HOME="$home" XDG_CONFIG_HOME="$home/config" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb
    PATH=/usr/bin:/bin "$program")
  if [ "$(id -u)" -eq 0 ]; then command=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${command[@]}"); fi
  "${command[@]}" >>"$home/program.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name Tessarin 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || { cat "$home/program.log" >&2; fail "the program ended before showing a window"; }
    sleep 0.2
  done
  fail "no window after 30 s"
}

stop_program() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Waits until settings.xml holds the four values set01..set04.
expect_choices() {
  local want="set01=\"$1\" set02=\"$2\" set03=\"$3\" set04=\"$4\""
  for _ in $(seq 1 50); do
    if [ -f "$settings" ] && grep -q "$want" "$settings"; then return 0; fi
    sleep 0.2
  done
  cat "$settings" >&2 2>/dev/null || true
  fail "settings.xml does not hold $want"
}

# Types keys into the program once its window has the keyboard focus.
keys() {
  for _ in $(seq 1 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ] && break
    sleep 0.1
  done
  xdotool mousemove 640 400 key --delay 80 "$@"
}

# Inside the private X server.
if [ "${1:-}" = "--session" ]; then
  settings="$home/config/tessarin/settings.xml"
  # First run: the user's file is created with the defaults before the window is shown.
  start_program
  [ -f "$settings" ] || fail "the first run did not create $settings"
  expect_choices 1 3 0 60
  grep -q 'language="1"' "$settings" || fail "no language=\"1\" in the new file"
  wm_class=$(xprop -id "$window" WM_CLASS)
  wanted_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
  [[ "$wm_class" == *"\"$wanted_class\""* ]] || fail "window class $wm_class, the menu entry wants $wanted_class"
  # "START" has the focus: go back up through the four lists, change each, and start.
  keys shift+Tab Up shift+Tab Down shift+Tab Up shift+Tab Up Tab Tab Tab Tab space
  expect_choices 0 2 1 50
  stop_program

  # Next start: the lists show the stored choices, so START stores them again unchanged.
  start_program
  inode=$(stat -c %i "$settings")
  keys space
  for _ in $(seq 1 50); do
    [ "$(stat -c %i "$settings")" != "$inode" ] && break
    sleep 0.2
  done
  [ "$(stat -c %i "$settings")" != "$inode" ] || fail "START on the second run did not save"
  expect_choices 0 2 1 50
  # The journal was opened at START (not at start-up), in the user's data folder.
  journal="$home/.local/share/tessarin/journal.sqlite"
  for _ in $(seq 1 50); do
    [ -f "$journal" ] && break
    sleep 0.2
  done
  [ -f "$journal" ] || fail "no journal at $journal"
  stop_program
  exit 0
fi

home=$(mktemp -d /tmp/tessarin-user.XXXXXX)
chmod 755 "$home"
made_readonly=""
cleanup() {
  if [ -n "$made_readonly" ]; then chmod u+w "$bindir"; fi
  rm -rf "$home"
}
trap cleanup EXIT
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$home"
elif [ -w "$bindir" ]; then
  chmod u-w "$bindir"
  made_readonly=1
fi
# A system folder may change under other installs meanwhile; elsewhere the whole folder must stay.
snapshot() {
  case "$bindir" in
    /usr/*) ls -a "$bindir" | grep '^settings' || true ;;
    *) ls -la --time-style=+%s "$bindir" ;;
  esac
}
before=$(snapshot)
export program desktop_file home
"$here/../support/with-xvfb.sh" 1280x800 bash ${TESSARIN_TRACE:+-x} "${BASH_SOURCE[0]}" --session

if ls -a "$bindir" | grep -q '^settings'; then fail "the program wrote into its own folder $bindir"; fi
[ "$before" = "$(snapshot)" ] || fail "the program's folder $bindir changed"
echo "run_as_user: the settings are the user's own; the program's folder is untouched"

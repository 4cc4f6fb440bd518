#!/usr/bin/env bash
# A copy of the program in odd places, run as two other users (needs root to be them):
# - in a folder everyone may write (mode 1777): the first user keeps settings.xml and the journal
#   beside the copy; the second finds them there, belonging to someone else, and keeps their own in
#   their own folders, leaving nothing in the shared folder; the first user's files stay theirs.
# - with a home folder that cannot be written and a copy in a read-only folder: nothing can be
#   saved, which --paths says, and the program runs on all the same.
# The program runs on the offscreen platform and is stopped by a signal, as a crash would end it,
# so that the journal's -wal and -shm files are left behind too.
# Usage: odd_places_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "odd_places_test: not root, so it cannot run as two other users"
  exit 77
fi
first=64123
second=$(id -u nobody)

shared="$scratch/shared"
mkdir -m 1777 "$shared"
cp "$program" "$shared/tessarin"
chmod 755 "$shared/tessarin"

# as USER HOME COMMAND...: runs a command as that user with a bare environment and that home.
as() {
  local user=$1 home=$2
  shift 2
  setpriv --reuid="$user" --regid="$user" --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@"
}
home_of() {
  local home="$scratch/home-$1"
  [ -d "$home" ] || { mkdir -m 700 "$home" && chown "$1:$1" "$home"; }
  echo "$home"
}

# wait_stage USER FOLDER: leaves a stage of an earlier run waiting for the journal in FOLDER, as
# USER's, so that the copy opens its journal at start-up (nothing else does without a click).
wait_stage() {
  local user=$1 folder=$2 file
  file="$folder/journal.pending-1800000000-8000000000000001.stage"
  mkdir -p "$folder"
  {
    echo "tessarin pending stage 1"
    echo "1800000000-8000000000000001"
    echo "1800000000 3600 1 1 1 3 150 30 0 0 0"
    for _ in $(seq 1 10); do echo "x3132 x34 x33 x 0 -"; done
    echo "end"
  } >"$file"
  chown -R "$user:$user" "$folder"
}

# run_until USER FILE: starts the copy as USER until FILE exists (at most 30 s), then kills it.
run_until() {
  local user=$1 file=$2 home
  home=$(home_of "$user")
  as "$user" "$home" "$shared/tessarin" >>"$scratch/program.log" 2>&1 &
  local pid=$!
  for _ in $(seq 1 150); do
    [ -e "$file" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$scratch/program.log" >&2; fail "the program ended early"; }
    sleep 0.2
  done
  sleep 0.5
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  [ -e "$file" ] || fail "no $file after 30 s"
}

owners() { stat -c '%n %u' "$shared"/settings.xml "$shared"/journal.sqlite* 2>/dev/null | sed "s|$shared/||"; }

# The first user: both files beside the copy.
wait_stage "$first" "$shared"
run_until "$first" "$shared/journal.sqlite"
[ "$(stat -c %u "$shared/settings.xml")" = "$first" ] || fail "settings.xml is not the first user's"
before=$(owners)
awk -v u="$first" '$2 != u {exit 1}' <<<"$before" || fail "files not the first user's: $before"

# The second user: their own folders, nothing left in the shared one.
home2=$(home_of "$second")
paths=$(as "$second" "$home2" "$shared/tessarin" --paths)
[ "$paths" = "settings: $home2/.config/tessarin/settings.xml
journal: $home2/.local/share/tessarin/journal.sqlite" ] || fail "the second user's places: $paths"
wait_stage "$second" "$home2/.local/share/tessarin"
chown -R "$second:$second" "$home2/.local"
run_until "$second" "$home2/.local/share/tessarin/journal.sqlite"
[ -f "$home2/.config/tessarin/settings.xml" ] || fail "the second user's settings.xml was not made"
[ "$(owners)" = "$before" ] || fail "the shared folder changed: $(owners)"
[ -z "$(find "$shared" -user "$second")" ] || fail "the second user left files in the shared folder"

# The first user again: still beside the copy, every file there still theirs to write.
home1=$(home_of "$first")
paths=$(as "$first" "$home1" "$shared/tessarin" --paths)
[ "$paths" = "settings: $shared/settings.xml
journal: $shared/journal.sqlite" ] || fail "the first user's places: $paths"
for f in "$shared"/settings.xml "$shared"/journal.sqlite*; do
  as "$first" "$home1" test -w "$f" || fail "$f cannot be written by the first user"
done

# A home that cannot be written and a copy in a folder that cannot be written either.
locked="$scratch/locked-home"
readonly_copy="$scratch/readonly"
mkdir -m 555 "$locked" "$readonly_copy"
cp -p "$shared/tessarin" "$readonly_copy/"
chmod 555 "$readonly_copy"
paths=$(as "$second" "$locked" "$readonly_copy/tessarin" --paths)
[ "$paths" = "settings: $locked/.config/tessarin/settings.xml (cannot be written)
journal: $locked/.local/share/tessarin/journal.sqlite (cannot be written)" ] || fail "unwritable home: $paths"
as "$second" "$locked" "$readonly_copy/tessarin" >"$scratch/locked.log" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { cat "$scratch/locked.log" >&2; fail "the program did not run on in memory"; }
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
[ -z "$(ls -A "$locked" "$readonly_copy" | grep -v -e '^tessarin$' -e '^$' -e ':$')" ] || fail "files appeared: $(ls -AR "$locked" "$readonly_copy")"
echo "odd_places_test: passed"

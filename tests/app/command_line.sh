#!/usr/bin/env bash
# The program's command line with no display at all (no DISPLAY, WAYLAND_DISPLAY or platform
# choice): --help and --version print and end with 0, a mistake ends with 2 and its line and the
# usage on standard error, --paths names the files --folder puts in one folder.
# Usage: command_line.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d /tmp/tessarin-command-line.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# Runs the program with a bare environment; sets $status, $out and $err.
run() {
  status=0
  env -i HOME="$scratch/home" PATH=/usr/bin:/bin "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  out=$(cat "$scratch/out")
  err=$(grep -v 'XDG_RUNTIME_DIR' "$scratch/err" || true)
}

for option in --version -v; do
  run "$option"
  [ "$status" -eq 0 ] || fail "$option ended with $status: $err"
  [ "$out" = "tessarin $version" ] || fail "$option printed '$out'"
  [ -z "$err" ] || fail "$option wrote to standard error: $err"
done

for option in --help -h; do
  run "$option"
  [ "$status" -eq 0 ] || fail "$option ended with $status: $err"
  [[ "$out" == "Usage: "* ]] || fail "$option printed '$out'"
  [[ "$out" == *"--folder <folder>"* ]] || fail "$option does not name --folder"
done

for mistake in --bogus -q stray; do
  run "$mistake"
  [ "$status" -eq 2 ] || fail "$mistake ended with $status"
  [ -z "$out" ] || fail "$mistake printed to standard output: $out"
  name=${mistake#--}
  name=${name#-}
  [[ "$(head -n 1 <<<"$err")" == "tessarin: "*"'$name'"* ]] || fail "$mistake: first line '$(head -n 1 <<<"$err")'"
  [[ "$(sed -n 2,\$p <<<"$err")" == *"Usage: "* ]] || fail "$mistake: no usage after the error"
done

# --folder, relative to where the program starts; --paths makes the folder but no file in it.
mkdir -p "$scratch/work"
cd "$scratch/work"
run --paths --folder second/../ada
[ "$status" -eq 0 ] || fail "--paths ended with $status: $err"
[ "$out" = "settings: $scratch/work/ada/settings.xml
journal: $scratch/work/ada/journal.sqlite" ] || fail "--paths --folder printed: $out"
[ -z "$(ls -A "$scratch/work/ada")" ] || fail "--paths left files in the folder"

# A folder holding another user's journal is refused rather than shared (only root can make one).
if [ "$(id -u)" -eq 0 ]; then
  mkdir -p "$scratch/theirs"
  touch "$scratch/theirs/journal.sqlite-wal"
  chown 64123:64123 "$scratch/theirs/journal.sqlite-wal"
  run --folder "$scratch/theirs"
  [ "$status" -eq 2 ] || fail "another user's folder: ended with $status"
  [[ "$err" == "tessarin: $scratch/theirs holds another user's"* ]] || fail "another user's folder: '$err'"
  [ "$(ls -A "$scratch/theirs")" = journal.sqlite-wal ] || fail "files appeared in another user's folder"
fi
echo "command_line: passed"

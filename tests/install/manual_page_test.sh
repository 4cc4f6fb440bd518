#!/usr/bin/env bash
# The manual page renders without a single warning under mandoc's lint and groff's strictest
# checks, and describes every option the program's --help lists.
# Usage: manual_page_test.sh MANUAL_PAGE PROGRAM
set -euo pipefail
page=$1
program=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
lint=$(mandoc -Tlint -W style "$page" 2>&1) || fail "mandoc -Tlint: $lint"
[ -z "$lint" ] || fail "mandoc -Tlint: $lint"
groff_out=$(groff -ww -man -z "$page" 2>&1) || fail "groff: $groff_out"
[ -z "$groff_out" ] || fail "groff -ww: $groff_out"
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
options=$(env -i "$program" --help | grep -oE -- '--[a-z]+' | sort -u)
[ -n "$options" ] || fail "no options in --help"
for option in $options; do
  grep -qF -- "$option" <<<"$text" || fail "the manual page does not describe $option"
done
echo "manual_page_test: clean; describes $(echo $options)"

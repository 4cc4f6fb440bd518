#!/usr/bin/env bash
# The program's catalogues are complete and up to date:
# - every message of each catalogue is translated (not empty, not marked unfinished), and none is
#   left over from texts the sources no longer have (obsolete or vanished);
# - running the update script over the sources changes nothing (no text is missing from the
#   catalogues, none is there that the sources lost).
#   catalogue_check.sh SOURCE_DIR LUPDATE CATALOGUE.ts ...
set -euo pipefail
source_dir=$1 lupdate=$2
shift 2
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ts in "$@"; do
  name=$(basename "$ts")
  python3 - "$ts" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET
ts = sys.argv[1]
bad = []
for context in ET.parse(ts).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type", "")
        if kind in ("unfinished", "obsolete", "vanished") or not (translation.text or "").strip():
            bad.append("%s: %s: %r (%s)" % (context.findtext("name"), kind or "empty", message.findtext("source"),
                                            ts.rsplit("/", 1)[-1]))
for line in bad:
    print("not translated:", line)
sys.exit(1 if bad else 0)
PY
  cp "$ts" "$work/$name"
done
# The same lupdate run as scripts/update-translations.sh, on copies.
PATH="$(dirname "$lupdate"):$PATH" bash "$source_dir/scripts/update-translations.sh" "$work"/*.ts >/dev/null
for ts in "$@"; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name is not up to date with the sources; run scripts/update-translations.sh:"
    diff -u "$ts" "$work/$name" | head -40 || true
    status=1
  fi
done
[ $status -eq 0 ] && echo "catalogues complete and up to date: $*"
exit $status

#!/usr/bin/env bash
# Brings every text of the program's sources into the catalogues translations/tessarin_*.ts: new
# texts arrive marked unfinished for a translator, texts no longer in the sources are dropped.
# Run it after adding or changing a text a user reads, then translate what it reports as unfinished
# (Qt Linguist, or the <translation> elements by hand). The test command checks that this leaves
# the catalogues unchanged and that nothing is unfinished.
#   update-translations.sh [CATALOGUE.ts ...]   (default: every catalogue in translations/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
  echo "update-translations: lupdate not found (Debian: qt6-l10n-tools; scripts/install-deps.sh)" >&2
  exit 1
fi
if [ $# -eq 0 ]; then set -- "$root"/translations/tessarin_*.ts; fi
# The layers without Qt mark their texts with userText() and TESSARIN_USER_TEXT (facts/user_text.h).
# No source locations: the catalogues then change only when a text does.
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
  -tr-function-alias translate+=userText,QT_TRANSLATE_NOOP+=TESSARIN_USER_TEXT src -ts "$@"
# What waits for a translator, context and English text.
for ts in "$@"; do
  python3 - "$ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
ts = sys.argv[1]
waiting = [(c.findtext("name"), m.findtext("source"))
           for c in ET.parse(ts).getroot().iter("context") for m in c.iter("message")
           if m.find("translation").get("type") == "unfinished"]
print("update-translations: %s: %d text(s) to translate" % (ts.rsplit("/", 1)[-1], len(waiting)))
for context, source in waiting:
    print("  %s: %r" % (context, source))
PY
done

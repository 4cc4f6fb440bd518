#!/usr/bin/env bash
# The program speaks the first of the user's languages that it knows, as the environment gives
# them, and English when none fits: read from the first lines of `tessarin --help`, which need no
# display. The description line is the program's own catalogue; "Usage:" is Qt's own, loaded for
# the same language where the system has it.
#   language_choice.sh PROGRAM
set -uo pipefail
program=$1
english="A drill for dividing large whole numbers mentally, run as a timed competition stage."
german="Ein Training im Kopfrechnen: große ganze Zahlen teilen, als Wettkampfetappe auf Zeit."
turkish="Büyük tam sayıları akıldan bölme alıştırması, süreli bir yarışma etabı olarak."
failures=0
# environment | expected description
while IFS='|' read -r environment expected; do
  description=$(env -i PATH="$PATH" $environment "$program" --help 2>&1 | sed -n 2p)
  if [ "$description" != "${!expected}" ]; then
    echo "FAIL: $environment: expected $expected, got: $description"
    failures=$((failures + 1))
  else
    echo "ok: $environment -> $expected"
  fi
done <<'TABLE'
LANG=C.UTF-8|english
LANG=de_DE.UTF-8|german
LANG=tr_TR.UTF-8|turkish
LC_ALL=tr_TR.UTF-8 LANG=de_DE.UTF-8|turkish
LC_MESSAGES=de_DE.UTF-8 LANG=C.UTF-8|german
LANGUAGE=tr LANG=de_DE.UTF-8|turkish
LANGUAGE=fr:de LANG=C.UTF-8|german
LANGUAGE=en:de LANG=de_DE.UTF-8|english
LANG=fr_FR.UTF-8|english
LANG=de_AT.UTF-8|german
TABLE
# Qt's own words follow the same language (where Debian's qt6-translations-l10n is installed).
if [ -f /usr/share/qt6/translations/qtbase_de.qm ]; then
  usage=$(env -i PATH="$PATH" LANG=de_DE.UTF-8 "$program" --help 2>&1 | sed -n 1p)
  case "$usage" in
    Aufruf:*) echo "ok: Qt's own words in German" ;;
    *) echo "FAIL: Qt's usage line not in German: $usage"; failures=$((failures + 1)) ;;
  esac
fi
exit $((failures > 0))

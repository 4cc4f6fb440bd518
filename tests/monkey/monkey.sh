#!/usr/bin/env bash
# Monkey run: the sanitizer build of the program driven by seeded random input (monkey.py)
# inside a private virtual X server, the second half of the time under the openbox window
# manager when it is installed.
# Usage: monkey.sh PROGRAM X_PROBE [SECONDS]
#   PROGRAM is build/src/tessarin_san, X_PROBE build/tests/monkey/x_probe; SECONDS defaults to
#   $TESSARIN_MONKEY_SECONDS, else 180. TESSARIN_MONKEY_SEED repeats the input of a run.
# The screen is large enough for the whole 1280 x 800 window where start-up places it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
probe=$2
seconds=${3:-${TESSARIN_MONKEY_SECONDS:-180}}
exec "$here/../support/with-xvfb.sh" 1920x1210 python3 "$here/monkey.py" --program "$program" --probe "$probe" \
  --suppressions "$here/lsan.supp" --seconds "$seconds"

#!/usr/bin/env bash
# Fails when a file names a URL whose host lies on a domain reserved for examples, tests or
# local use (RFC 2606, RFC 6761, RFC 6762): such a name never resolves on the internet, so a
# link to it points at nothing. A field without a real address is to be left out.
# Usage: reserved_urls.sh FILE...   Prints every URL it checks.
set -euo pipefail
status=0
for file in "$@"; do
  while read -r url; do
    [ -n "$url" ] || continue
    host=${url#*://}
    host=${host%%[/?#]*}
    host=${host##*@}
    host=${host%%:*}
    host=$(tr 'A-Z' 'a-z' <<<"${host%.}")
    case ".$host" in
      *.example | *.test | *.invalid | *.localhost | *.local | *.home.arpa | \
        *.example.com | *.example.net | *.example.org)
        echo "reserved_urls: $file names $url, on a reserved domain" >&2
        status=1 ;;
      *) echo "reserved_urls: $url" ;;
    esac
  done < <(grep -aoiE '[a-z][a-z0-9+.-]*://[^][[:space:]<>"'"'"'()]+' "$file" || true)
done
exit $status

#!/usr/bin/env bash
# reserved_urls.sh on a table of addresses: which hosts lie on reserved domains and which do not.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
# verdict (reserved / fine) and the text holding one address
cases='reserved https://www.quorvel-tessarin.example/docs/start.png
reserved <url type="homepage">http://Example.COM/</url>
reserved see ftp://user:secret@files.example.org:21/x
reserved https://shop.test?q=1
reserved http://printer.local./
reserved https://router.home.arpa#top
reserved https://nothing.invalid
reserved http://localhost:8080/
fine https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
fine https://example.community/
fine https://testing.org/
fine <url>https://apps.gnome.org/</url>'
while read -r verdict text; do
  printf '%s\n' "$text" >"$scratch/file"
  status=0
  "$here/reserved_urls.sh" "$scratch/file" >/dev/null 2>&1 || status=$?
  case "$verdict" in
    reserved) [ "$status" -ne 0 ] || fail "not caught: $text" ;;
    fine) [ "$status" -eq 0 ] || fail "taken for reserved: $text" ;;
  esac
done <<<"$cases"
echo "reserved_urls_test: passed"

#!/usr/bin/env bash
# Installs the build into a scratch prefix with `cmake --install` and checks what lands there:
# the program, the menu entry and the AppStream metadata (both through their validators), the
# icon at every size of the icon theme, the licence notes, the manual page; then runs the
# installed program as a user who cannot write its folder (run_as_user.sh), and removes it again
# as the README says.
# Usage: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
for f in "$prefix/bin/tessarin" "$desktop" "$metainfo" "$prefix/share/doc/tessarin/copyright" \
  "$prefix/share/man/man1/tessarin.1.gz"; do
  [ -f "$f" ] || fail "missing $f"
done
[ -x "$prefix/bin/tessarin" ] || fail "the program is not executable"
# The manual page is found by man where the install put it.
MANPATH="$prefix/share/man" man -w tessarin | grep -qx "$prefix/share/man/man1/tessarin.1.gz" ||
  fail "man does not find the installed manual page"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

# The menu entry: what the menu shows and how the window is matched to it.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Type)" = Application ] || fail "Type"
[ "$(entry Exec)" = tessarin ] || fail "Exec is $(entry Exec)"
[ "$(entry Icon)" = "$id" ] || fail "Icon is $(entry Icon)"
[ "$(entry StartupWMClass)" = tessarin ] || fail "StartupWMClass is $(entry StartupWMClass)"
[[ ";$(entry Categories)" == *";Education;"* ]] || fail "not in Education: $(entry Categories)"
[ -n "$(entry Comment)" ] || fail "no Comment"

# The metadata names the same program and entry.
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "metadata licence"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "project licence"
# The developer in the current form; no address that can never resolve, in any installed text.
grep -qE '<developer id="[^"]+">' "$metainfo" || fail "no <developer id=...>"
grep -q '<developer_name>' "$metainfo" && fail "the metadata still uses <developer_name>"
zcat "$prefix/share/man/man1/tessarin.1.gz" >"$scratch/tessarin.1"
"$here/reserved_urls.sh" "$metainfo" "$desktop" "$prefix/share/doc/tessarin/copyright" "$scratch/tessarin.1" ||
  fail "an installed file names an address on a reserved domain"
grep -q '<release version="[0-9.]*" date="[0-9-]*"' "$metainfo" || fail "no release entry"

# One icon per size of the theme, exactly that many pixels square; the largest ones drawn
# from the same emblem as the window's icon.
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is $(identify -format '%wx%h' "$icon")"
  [ "$(identify -format '%[channels]' "$icon")" = srgba ] || fail "$icon has no alpha"
done
cmp -s "$prefix/share/icons/hicolor/256x256/apps/$id.png" "$build/assets/pictures/icon.png" ||
  fail "the 256-pixel theme icon differs from the window's icon"

"$here/run_as_user.sh" "$prefix/bin/tessarin" "$desktop"

# Undone as the README says: every file the install made is listed in install_manifest.txt.
xargs -d '\n' rm -f -- <"$build/install_manifest.txt"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "files left after removing those of install_manifest.txt: $left"
echo "install_test: passed"

#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack and checks its control fields and
# contents and that lintian finds no error or warning in it. As root (CI's throwaway machine) it then
# installs the package with apt-get, checks the menu entry, runs the program as an unprivileged
# user (run_as_user.sh) and removes the package again when it was not installed before.
# Usage: package_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/tessarin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no tessarin_*.deb"
deb=${debs[0]}
echo "package_test: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tessarin ] || fail "Package"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture $(field Architecture)"
[[ "$(field Version)" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "Version $(field Version)"
for f in Maintainer Description Section; do [ -n "$(field $f)" ] || fail "no $f"; done
# A homepage only where there is one to visit.
dpkg-deb -f "$deb" >"$scratch/control"
"$here/reserved_urls.sh" "$scratch/control" || fail "a control field names an address on a reserved domain"
depends=$(field Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libpugixml1v5 libsqlite3-0 \
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 libc6 libstdc++6; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done
# The X11 platform plugin comes with libqt6gui6; qt6-qpa-plugins holds only others.
[[ ", $depends," != *", qt6-qpa-plugins"[\ ,]* ]] || fail "Depends names qt6-qpa-plugins: $depends"

# Contents: exactly these files, owned by root, the program executable and the rest read-only.
expected="./usr/bin/tessarin
./usr/share/applications/$id.desktop
./usr/share/doc/tessarin/changelog.gz
./usr/share/doc/tessarin/copyright
./usr/share/man/man1/tessarin.1.gz
./usr/share/metainfo/$id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sort)
[ "$files" = "$(sort <<<"$expected")" ] || { diff <(echo "$files") <(sort <<<"$expected") >&2; fail "contents"; }
awk '$2 != "root/root" {exit 1}' <<<"$listing" || fail "files not owned by root"
awk '$6 == "./usr/bin/tessarin" && $1 != "-rwxr-xr-x" {exit 1}
     $6 != "./usr/bin/tessarin" && $1 ~ /^-/ && $1 != "-rw-r--r--" {exit 1}' <<<"$listing" || fail "file modes"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tessarin/copyright | grep -q '^License: GPL-3.0-or-later$' ||
  fail "the copyright file does not give GPL-3.0-or-later"

# No error and no warning; findings of lesser weight are shown, not failed on (this build is not
# hardened as scripts/package.sh's is: package_build_test checks that one).
lintian_rc=0
lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || lintian_rc=$?
grep -v 'running with root privileges' "$scratch/lintian.log" || true
[ "$lintian_rc" -eq 0 ] || fail "lintian reports errors or warnings"

if [ "$(id -u)" -ne 0 ]; then
  echo "package_test: not root, so the package is not installed"
  exit 77
fi
was_installed=""
if dpkg-query -W -f='${Status}' tessarin 2>/dev/null | grep -q 'install ok installed'; then was_installed=1; fi
remove() {
  [ -n "$was_installed" ] || DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=300 tessarin >/dev/null
  rm -rf "$scratch"
}
trap remove EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; fail "apt-get install"; }
# On the menu: the entry where menus look, naming a program on the PATH and an icon of the theme.
desktop=/usr/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no menu entry $desktop"
desktop-file-validate "$desktop" || fail "the installed entry is not valid"
[ "$(command -v "$(sed -n 's/^Exec=//p' "$desktop")")" = /usr/bin/tessarin ] || fail "Exec does not find /usr/bin/tessarin"
[ -f "/usr/share/icons/hicolor/48x48/apps/$(sed -n 's/^Icon=//p' "$desktop").png" ] || fail "no theme icon for the entry"
"$here/run_as_user.sh" /usr/bin/tessarin "$desktop"
echo "package_test: passed"

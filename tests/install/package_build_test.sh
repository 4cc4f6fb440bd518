#!/usr/bin/env bash
# The Debian package as scripts/package.sh makes it (into BUILD_DIR/package, so a later run only
# rebuilds what changed): the program carries Debian's hardening (stack protector, fortified
# functions, read-only relocations, immediate binding, position-independent), its build printed
# no compiler warning, and lintian reports no error, no warning and no hardening tag. Prints
# lintian's whole output and the package's size.
# Usage: package_build_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
package_build="$build/package"
TESSARIN_PACKAGE_BUILD_DIR="$package_build" "$here/../../scripts/package.sh" >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log"; fail "scripts/package.sh"; }
if grep -E 'warning:' "$scratch/build.log"; then fail "the package build printed compiler warnings"; fi
debs=("$package_build"/tessarin_*.deb)
deb=${debs[0]}
[ ${#debs[@]} -eq 1 ] && [ -f "$deb" ] || fail "no single tessarin_*.deb in $package_build"
echo "package_build_test: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"

dpkg-deb -x "$deb" "$scratch/root"
program="$scratch/root/usr/bin/tessarin"
dynamic=$(readelf -d "$program")
grep -qE 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "not bound immediately (-z now)"
readelf -lW "$program" | grep -q GNU_RELRO || fail "no read-only relocations (-z relro)"
[ "$(readelf -hW "$program" | awk '/Type:/ {print $2}')" = DYN ] || fail "not position-independent"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -qE '__[a-z]+_chk(@|$| )' <<<"$symbols" || fail "no fortified functions"
if readelf -SW "$program" | grep -q '\.comment'; then fail "the stripped program keeps its .comment section"; fi

lintian_rc=0
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian.log" 2>&1 || lintian_rc=$?
echo "package_build_test: lintian says:"
grep -v 'running with root privileges' "$scratch/lintian.log" || true
[ "$lintian_rc" -eq 0 ] || fail "lintian reports errors or warnings"
if grep -q 'hardening-' "$scratch/lintian.log"; then fail "lintian finds the hardening incomplete"; fi
echo "package_build_test: passed"

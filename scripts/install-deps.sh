#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are not installed yet: with
# the argument "run" those of its [build] and [run] sections, with "package" those of [build] and
# [package], otherwise all of them. Does nothing (and needs no network) when everything is there.
# As root it runs apt-get itself; otherwise through sudo.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
case "${1:-}" in
  run) sections="build run" ;;
  package) sections="build package" ;;
  "") sections="build run package test" ;;
  *) echo "usage: install-deps.sh [run|package]" >&2; exit 2 ;;
esac
mapfile -t wanted < <(awk -v wanted=" $sections " '
  /^[[:space:]]*(#|$)/ { next }
  /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
  index(wanted, " " section " ") { print $1 }' "$here/packages.txt")
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#wanted[@]} packages present"
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: missing ${missing[*]}; run this as root (sudo is not installed)" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
echo "install-deps: done"

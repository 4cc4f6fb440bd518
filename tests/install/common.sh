# Sourced by the install tests: fail() and a scratch folder that everyone may read, removed at exit.
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d "/tmp/tessarin-$(basename "$0" .sh).XXXXXX")
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

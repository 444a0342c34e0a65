#!/bin/sh
# Runs a test program as the unprivileged user "nobody" when started as root: root
# ignores file modes, so read-only folders mean something only to another user.
# Exits with 77 (skipped) when there is no such user or it cannot reach the program.
set -u
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
if ! id nobody >/dev/null 2>&1 || ! command -v runuser >/dev/null 2>&1; then
  echo "no unprivileged user to run the test as"
  exit 77
fi
if ! runuser -u nobody -- test -x "$1"; then
  echo "the user nobody cannot run $1 (a folder above it is closed to other users)"
  exit 77
fi
scratch="$(mktemp -d)"
chmod 0777 "$scratch"
runuser -u nobody -- env HOME="$scratch" TMPDIR="$scratch" XDG_RUNTIME_DIR="$scratch" "$@"
status=$?
rm -rf "$scratch"
exit $status

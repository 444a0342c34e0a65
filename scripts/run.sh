#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
source "$root/scripts/headless-env.sh"
exe="${LARITON_BUILD_DIR:-$root/build}/lariton"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. The program is built at $exe." >&2
  echo "To run it without a desktop, start it under Xvfb:  xvfb-run -a $exe" >&2
  exit 1
fi
exec "$exe" "$@"

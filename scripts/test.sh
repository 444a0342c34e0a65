#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under a private Xvfb display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DLARITON_WERROR=ON
source "$root/scripts/headless-env.sh"
build="${LARITON_BUILD_DIR:-$root/build}"

# Web engine caches and runtime files go to a throw-away folder, so runs share no state.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

cd "$build"
# The X server's own complaints (a refused client, say) are kept and shown when a test fails.
# -noreset: by default Xvfb resets when its last client leaves, and a program that connects during
# the reset is turned away ("could not connect to display"). A test whose programs start one another
# (the rebranding) may leave the display without a client for that moment, most of all when it
# runs alone or last.
status=0
xvfb-run -a -e "$scratch/xvfb.log" -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$scratch/xvfb.log" ]; then
  echo "The X server (Xvfb) said, last lines:"
  tail -n 40 "$scratch/xvfb.log"
fi
exit "$status"

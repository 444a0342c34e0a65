#!/usr/bin/env bash
# Builds and runs the tests with every window on Wayland instead of X: a headless weston
# of its own, QT_QPA_PLATFORM=wayland. Run by hand (CI runs scripts/test.sh under Xvfb).
# Arguments go to ctest, e.g. scripts/test-wayland.sh -R main_window.
# Headless weston has no input devices: the tests drive the windows themselves.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/install-missing.sh"
install_missing weston qt6-wayland
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DLARITON_WERROR=ON
source "$root/scripts/headless-env.sh"
build="${LARITON_BUILD_DIR:-$root/build}"

scratch="$(mktemp -d)"
weston_pid=
finish() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap finish EXIT
export HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Weston 10 (Debian 12) names its backend by module and its renderer by a switch of the
# backend; later releases (Debian 13) take short names.
if weston --help 2>&1 | grep -q -- '--renderer'; then
  backend=(--backend=headless --renderer=pixman)
else
  backend=(--backend=headless-backend.so --use-pixman)
fi
# No idle time: the shell would otherwise lock the screen and take the focus away.
weston "${backend[@]}" --idle-time=0 --socket=wayland-tests --width=1280 --height=1024 \
  >"$scratch/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/wayland-tests" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/wayland-tests" ]; then
  echo "weston did not start:" >&2
  cat "$scratch/weston.log" >&2
  exit 1
fi

# An absolute socket path: tests that give a program a runtime folder of its own still
# reach this compositor.
export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/wayland-tests" QT_QPA_PLATFORM=wayland
unset DISPLAY
# A headless weston has no seat (no keyboard, no pointer). Qt 6.4's Wayland text input then
# reaches for an input device that is not there and crashes as soon as a page takes a
# key; the compose input method asks the compositor for nothing.
export QT_IM_MODULE=compose

cd "$build"
status=0
ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "weston said, last lines:"
  tail -n 40 "$scratch/weston.log"
fi
exit "$status"

#!/usr/bin/env bash
# Configures and builds into ./build (or $LARITON_BUILD_DIR). Arguments go to cmake's configure step.
# Warnings are errors only when asked for (-DLARITON_WERROR=ON, as the test script does): the
# switch is passed every time, since CMake would otherwise keep the last run's value in its cache.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LARITON_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLARITON_WERROR=OFF "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"

#!/usr/bin/env bash
# Builds the project with Clang, AddressSanitizer and UndefinedBehaviorSanitizer into a build
# folder of its own (build-asan, or $LARITON_SANITIZE_BUILD_DIR) and runs every test there, the
# way scripts/test.sh does. Arguments go to ctest. Any report from the program's own code fails
# the run. With scripts/test.sh building with GCC, CI sees both compilers' warnings.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export LARITON_BUILD_DIR="${LARITON_SANITIZE_BUILD_DIR:-$root/build-asan}"

"$root/scripts/install-deps.sh"

# A folder configured for another compiler is configured afresh: CMake keeps the
# compiler of its first run.
cache="$LARITON_BUILD_DIR/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$cache"; then
  rm -rf "$cache" "$LARITON_BUILD_DIR/CMakeFiles"
fi

# The same warnings-as-errors switch as scripts/test.sh, which builds again before it tests:
# with the same configuration that build has nothing to do, so everything compiles once.
# The benchmarks are not run here; the ordinary build compiles them.
sanitizers="-fsanitize=address,undefined"
"$root/scripts/build.sh" \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DLARITON_WERROR=ON \
  -DLARITON_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers"

# Leaks of Qt WebEngine, libudev, libdbus and fontconfig are silenced by library name (lsan.supp).
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
asan="detect_leaks=1:halt_on_error=1"
# Qt Quick would draw through Mesa's software GL driver, which is loaded and unloaded again while
# the tests run: its leaks would then name no library to be told apart by. Under Xvfb the web
# engine draws in software anyway.
export QT_QUICK_BACKEND=software

status=0
ASAN_OPTIONS="$asan" "$root/scripts/test.sh" -LE webengine "$@" || status=1
# Qt WebEngine deletes an object of its own with the wrong size when a page is torn down.
# A suppression file cannot silence that kind of report, so the check is off only for the
# tests that show pages in the web engine (label "webengine").
ASAN_OPTIONS="$asan:new_delete_type_mismatch=0" "$root/scripts/test.sh" -L webengine "$@" || status=1
exit "$status"

#!/usr/bin/env bash
# Checks the C++ sources against the house style (.clang-format) and, with --tidy, against
# the checks of .clang-tidy. Prints what it finds and fails when anything is found.
#
#   scripts/check-style.sh           format only (a few seconds; CI runs this)
#   scripts/check-style.sh --tidy    format and clang-tidy over every source file (about
#                                    25 minutes of processor time; build-tidy holds its
#                                    configuration, made with Clang)
#   scripts/check-style.sh --fix     rewrites the files into the house style
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

mode="${1:-}"
for tool in clang-format clang-tidy; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install clang-format clang-tidy" >&2; exit 1; }
done

mapfile -t sources < <(git ls-files -co --exclude-standard '*.cpp' '*.h' | grep -v '^build')

if [ "$mode" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi

status=0
echo "Format (.clang-format): ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}" || status=1

if [ "$mode" = "--tidy" ]; then
  # Its own build folder: Clang's view of the flags, no precompiled header (a GCC one would not
  # load), and the files moc writes, which the tests include.
  build="$root/build-tidy"
  cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON -DLARITON_PRECOMPILED_HEADERS=OFF >/dev/null
  cmake --build "$build" --target autogen -j"$(nproc)" >/dev/null
  mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cpp$')
  echo "clang-tidy (.clang-tidy): ${#units[@]} files"
  # Only the project's own headers: not the files moc writes into the build folder, whose
  # macros are Qt's. The root is escaped for the regular expression.
  filter="^$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')/(src|tests|bench|resources)/"
  printf '%s\n' "${units[@]}" | xargs -P"$(nproc)" -n4 clang-tidy -p "$build" --quiet --header-filter="$filter" || status=1
fi

if [ "$status" -ne 0 ]; then
  echo "Style check FAILED (scripts/check-style.sh --fix rewrites the format)"
fi
exit "$status"

#!/usr/bin/env bash
# Builds the Debian package: the program alone (no tests), with Debian's build flags and
# hardening, for /usr, in build-package/ (or $LARITON_PACKAGE_BUILD_DIR). Prints the
# package's path on its last line. Installs what is missing first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LARITON_PACKAGE_BUILD_DIR:-$root/build-package}"
source "$root/scripts/install-missing.sh"

"$root/scripts/install-deps.sh"
# dpkg-shlibdeps (dpkg-dev) makes the Depends line; CPack finds the executables with file.
install_missing dpkg-dev file

# Debian's flags with every hardening feature. From the source folder, so that the file
# names in the build map to "." as Debian's do. Without -g: the package carries no debug
# symbols, so there is no point compiling them only to strip them.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags="$(dpkg-buildflags --get CPPFLAGS)"
cxxflags="$(dpkg-buildflags --get CXXFLAGS | sed -e 's/\(^\| \)-g\( \|$\)/ /g')"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

rm -rf "$build/package"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DLARITON_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)

debs=("$build"/package/lariton_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "cpack made no single package in $build/package" >&2
  exit 1
fi
echo "${debs[0]}"

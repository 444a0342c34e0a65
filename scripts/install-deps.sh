#!/usr/bin/env bash
# Installs the Debian packages (12 or 13) the build, the program and the tests need.
# Only what is missing is installed; a machine that has everything is left alone.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  # libclang-rt-dev: the sanitizer runtimes of the default clang (14 on Debian 12, 19 on 13).
  clang libclang-rt-dev
  # scripts/check-style.sh
  clang-format clang-tidy
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webchannel-dev
  libqt6webenginecore6-bin
  # Qt's own Russian texts, which the program loads and a test checks.
  qt6-translations-l10n
  libxml2-dev libxcb1-dev
  xvfb xauth
  # Faces metric-compatible with Arial and Times, and a Verdana-like sans: the preview
  # shows the site's text in the faces browsers use.
  fonts-dejavu-core fonts-liberation
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests pass under a Russian locale as well as under an English one; this makes the
# Russian one available for trying that (LANG=ru_RU.UTF-8 scripts/test.sh).
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
  echo "Generating the locale ru_RU.UTF-8"
  "${sudo_cmd[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

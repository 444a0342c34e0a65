#!/usr/bin/env bash
# The README's commands on a clean Debian release, run by hand (not by CI):
#
#   scripts/check-on-debian.sh RELEASE [FOLDER]     RELEASE: bookworm (12) or trixie (13)
#
# Makes a minimal root of RELEASE with debootstrap in FOLDER (default /var/tmp/lariton-roots;
# a few GB), clones the current commit into it, and there runs scripts/test.sh (it starts its own
# Xvfb), then builds the package with scripts/package.sh and checks it with lintian. Needs root.
#
# The debootstrapped root is kept as FOLDER/RELEASE.base and copied afresh for every check, so a
# second check does not download the release again; remove that folder to start from debootstrap.
# The check's root, FOLDER/RELEASE, stays after the run for a look inside; the next check replaces
# it. What the run printed goes to FOLDER/RELEASE.log as well. Only committed changes are checked.
set -euo pipefail

# All of it in one function: bash reads it whole before running it, so the file can change
# (a checkout, an edit) while a check runs.
main() {
  repo="$(cd "$(dirname "$0")/.." && pwd)"

  release="${1:-}"
  folder="${2:-/var/tmp/lariton-roots}"
  case "$release" in
    bookworm | trixie) ;;
    *)
      echo "usage: $0 bookworm|trixie [FOLDER]" >&2
      exit 2
      ;;
  esac
  if [ "$(id -u)" -ne 0 ]; then
    echo "$0 needs root (debootstrap, mount, chroot)" >&2
    exit 2
  fi
  source "$repo/scripts/install-missing.sh"
  install_missing debootstrap git util-linux iproute2

  mkdir -p "$folder"
  folder="$(cd "$folder" && pwd)"
  base="$folder/$release.base"
  root="$folder/$release"
  log="$folder/$release.log"
  exec > >(tee "$log") 2>&1

  commit="$(git -C "$repo" rev-parse HEAD)"
  if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
    echo "Note: uncommitted changes are not part of the check, only commit $commit."
  fi

  started=$SECONDS
  step_started=$SECONDS
  step() { # NAME: prints how long the step before took and names the next one
    echo "== $1 ($(date -u +%H:%M:%S), $((SECONDS - step_started)) s since the step before)"
    step_started=$SECONDS
  }

  # The archive the machine itself uses.
  mirror="$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    tr ' ' '\n' | grep -v -e security -e '^$' | head -n 1 || true)"
  mirror="${mirror:-http://deb.debian.org/debian}"

  if [ ! -d "$base" ]; then
    step "debootstrap --variant=minbase $release from $mirror"
    rm -rf "$base.partial"
    debootstrap --variant=minbase "$release" "$base.partial" "$mirror" >"$folder/$release.debootstrap.log"
    mv "$base.partial" "$base"
  fi

  step "a fresh root at $root"
  # A root left mounted by a killed run is not deleted through its mounts.
  for m in dev/shm dev/pts dev proc; do
    if mountpoint -q "$root/$m" 2>/dev/null; then umount "$root/$m"; fi
  done
  if findmnt -rn -o TARGET | grep -q -F "$root/"; then
    echo "something is still mounted under $root; not removing it" >&2
    exit 1
  fi
  rm -rf "$root"
  cp -a "$base" "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # Packages' scripts start no services in the root.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"

  mounted=()
  unmount_all() { # innermost first
    local i
    # Ctrl-C also ends the tee of the log: a message written then must not end this shell too.
    trap '' PIPE
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
      umount "${mounted[i]}" || umount --lazy "${mounted[i]}" || echo "could not unmount ${mounted[i]}" >&2
    done
    mounted=()
  }
  trap unmount_all EXIT
  trap 'exit 130' INT TERM
  mount_in_root() { # TARGET MOUNT-ARGUMENTS...
    local target="$root/$1"
    shift
    mount "$@" "$target"
    mounted+=("$target")
  }
  mount_in_root proc -t proc proc
  mount_in_root dev --bind /dev
  mount --make-rslave "$root/dev" # nothing mounted below it reaches the machine's own /dev
  mount_in_root dev/pts --bind /dev/pts
  # The web engine's shared memory: without it Chromium aborts with "/dev/shm: Permission denied".
  mount_in_root dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs

  step "a clone of $commit"
  # Not under /root: the tests that run as an unprivileged user must reach the built programs.
  checkout=/build/lariton
  mkdir -p "$root/build"
  git clone -q --no-hardlinks "$repo" "$root$checkout"
  git -C "$root$checkout" checkout -q --detach "$commit"

  in_root() { # COMMAND...: as root in the check's root, with a clean environment
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      LANG=C.UTF-8 TERM="${TERM:-dumb}" DEBIAN_FRONTEND=noninteractive "$@"
  }
  # Without a network of its own: display numbers and abstract sockets are not shared with the
  # machine's other jobs, and nothing is downloaded once the packages are in.
  in_root_offline() {
    unshare -n sh -c 'ip link set lo up && exec "$@"' sh chroot "$root" /usr/bin/env -i HOME=/root \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM="${TERM:-dumb}" "$@"
  }

  step "the packages the scripts need (with the network)"
  in_root apt-get update -q
  in_root "$checkout/scripts/install-deps.sh"
  # What scripts/package.sh installs for itself, and lintian for the check.
  in_root apt-get install -y -q --no-install-recommends dpkg-dev file lintian
  in_root sh -c 'cat /etc/debian_version; dpkg-query -W -f="\${Package} \${Version}\n" qt6-base-dev g++ clang cmake lintian'

  status=0
  step "scripts/test.sh (without the network)"
  tests_ok=yes
  in_root_offline "$checkout/scripts/test.sh" || { tests_ok=no; status=1; }

  step "scripts/package.sh and lintian (without the network)"
  package_ok=no
  if deb="$(in_root_offline "$checkout/scripts/package.sh" | tail -n 1)" && [ -n "$deb" ]; then
    echo "package: $deb"
    if in_root_offline lintian --fail-on error,warning "$deb"; then package_ok=yes; fi
  fi
  [ "$package_ok" = yes ] || status=1

  step "done"
  echo "Debian $(cat "$root/etc/debian_version") ($release), commit $commit:"
  echo "  tests: $([ "$tests_ok" = yes ] && echo passed || echo FAILED)"
  echo "  package and lintian: $([ "$package_ok" = yes ] && echo passed || echo FAILED)"
  echo "  $((SECONDS - started)) s in all"
  exit "$status"
}

main "$@"

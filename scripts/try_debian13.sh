#!/usr/bin/env bash
# Tries the committed project the way a new Debian 13 machine would: a fresh Debian 13 root made with
# debootstrap, the project cloned into it, then the README's set-up (scripts/setup.sh, `make test`) and
# the game's optimised build, which must print no warning. Ends with status 0 only if all of them pass,
# and leaves nothing mounted and nothing behind.
#
# Needs root (debootstrap and chroot do) and the network to the Debian archive this machine's apt uses.
# It takes long (the whole sanitizer build and every test, after the packages), so it stays out of CI:
# run it by hand before a change to the build, a dependency or the toolchain lands.
#   VELTRICK_TRY_MIRROR   the archive to use, in place of the one apt's sources name
#   VELTRICK_TRY_KEEP=1   keep the root on failure, to look inside (it is still unmounted)
set -euo pipefail

release=trixie
project="$(cd "$(dirname "$0")/.." && pwd)"

if [ "$(id -u)" -ne 0 ]; then
    echo "scripts/try_debian13.sh: debootstrap and chroot need root: run this script as root." >&2
    exit 1
fi

# The archive that apt on this machine already uses: the first Debian source that is not the security one.
mirror="${VELTRICK_TRY_MIRROR:-}"
if [ -z "$mirror" ]; then
    mirror="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
                  2>/dev/null \
              | grep -oE '(https?)://[^ ]+/debian/?( |$)' | grep -v security | head -n 1 | tr -d ' ' || true)"
fi
if [ -z "$mirror" ]; then
    echo "scripts/try_debian13.sh: apt's sources name no Debian archive; set VELTRICK_TRY_MIRROR." >&2
    exit 1
fi

if ! command -v debootstrap >/dev/null 2>&1; then
    echo "Installing debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

root="$(mktemp -d "${TMPDIR:-/var/tmp}/veltrick-debian13-XXXXXX")"
# mktemp makes the folder for its owner alone; as the new system's / it must be open to its other users
# (apt downloads as _apt).
chmod 755 "$root"

# Everything mounted at or under the root, deepest first, read from the kernel's own table.
mountsUnder() {
    awk -v root="$root" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}

cleanUp() {
    local status=$?
    trap - EXIT INT TERM
    # A process still running inside the root (the build, after an interrupt) would keep its mounts busy.
    # Again until none is left, since a build can start a compiler while its parent is being killed.
    local round found link
    for round in 1 2 3 4 5 6 7 8 9 10; do
        found=0
        for link in /proc/[0-9]*/root; do
            if [ "$(readlink "$link" 2>/dev/null)" = "$root" ]; then
                kill -KILL "$(basename "$(dirname "$link")")" 2>/dev/null || true
                found=1
            fi
        done
        [ "$found" -eq 0 ] && break
        sleep 0.5
    done
    local mountPoint
    for mountPoint in $(mountsUnder); do
        umount "$mountPoint" || umount --lazy "$mountPoint" || true
    done
    if [ -n "$(mountsUnder)" ]; then
        # Removing the folder now would reach through a mount into whatever it shows.
        echo "scripts/try_debian13.sh: still mounted, so $root is left in place:" >&2
        mountsUnder >&2
        exit 1
    fi
    if [ "$status" -ne 0 ] && [ "${VELTRICK_TRY_KEEP:-}" = 1 ]; then
        echo "scripts/try_debian13.sh: the root is kept at $root" >&2
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanUp EXIT
trap 'exit 130' INT TERM

echo "== A fresh Debian 13 root from $mirror in $root"
debootstrap --variant=minbase "$release" "$root" "$mirror" > "$root.debootstrap.log" 2>&1 || {
    tail -n 20 "$root.debootstrap.log" >&2
    rm -f "$root.debootstrap.log"
    exit 1
}
rm -f "$root.debootstrap.log"
# The sources a new Debian 13 machine has: the release and its updates.
echo "deb $mirror $release main" > "$root/etc/apt/sources.list"
echo "deb $mirror $release-updates main" >> "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== The committed project, cloned"
git clone --quiet --no-local "$project" "$root/root/veltrick"

# Only what the tests need: the process table, and shared memory for Qt's offscreen platform. The
# host's /dev is never bound in, so nothing done inside can reach the host's devices.
mount -t proc proc "$root/proc"
mkdir -p "$root/dev/shm"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"

# Each step runs in the background and is waited for, so that a TERM or an INT sent to this script alone
# ends it at once (bash would hold a trap until a foreground command ends) and the clean-up kills the step.
inside() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd /root/veltrick && $1" &
    wait $!
}

echo "== bash scripts/setup.sh"
inside 'bash scripts/setup.sh'
inside 'echo "g++ $(g++ -dumpfullversion)"; dpkg-query -W cmake qt6-base-dev libgtest-dev libbenchmark-dev'

echo "== make test"
inside 'make test'

echo "== The game's optimised build"
# The same configuration `make run` builds; any line the compiler or CMake warns with fails the try.
inside 'cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release > /dev/null \
        && cmake --build build/release -j "$(nproc)" --target veltrick' > "$root/release.log" 2>&1 \
    || { cat "$root/release.log"; exit 1; }
cat "$root/release.log"
if grep -qi 'warning' "$root/release.log"; then
    echo "scripts/try_debian13.sh: the optimised build printed warnings:" >&2
    grep -i 'warning' "$root/release.log" >&2
    exit 1
fi

echo "== Debian 13: set-up, every test and the optimised build passed"

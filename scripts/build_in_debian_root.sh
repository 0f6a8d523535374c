#!/usr/bin/env bash
# Builds the Debian package of the committed project where Debian builds its packages: in a clean Debian 12
# or Debian 13 root made by mmdebstrap's buildd variant, with the package's Build-Depends installed, as an
# ordinary user of that root, by `dpkg-buildpackage -us -uc -b`, with every test but the Debian 13 try's own.
# The root is a chroot, so the kernel refuses any user namespace inside it, as it does on a buildd or under
# sbuild and pbuilder; the log says so before the build, and a test that needs one skips, saying why. Then
# the package is installed in the root as a user installs it without its recommendations (`apt-get install
# --no-install-recommends`), once the build's fonts but DejaVu are removed (every package that holds a face
# fontconfig lists: fonts-liberation, and those the test-only Build-Depends bring in), and the installed
# program is played by the test driver (tests/gui/program/driver.cpp) through its splash and the
# new career's set-up (tests/install/captions.sh): if either shows a caption cut short, the script fails.
# So the package must bring the fonts the screens are laid out for. Pictures of those screens, and of the
# career screen, are taken too, to look at. Under DEB_BUILD_OPTIONS=nocheck, which builds neither the
# driver nor the scenario runner, that check is skipped and says so, and the build takes the nocheck
# profile, without the Build-Depends marked <!nocheck>; under the nocheck profile alone, the same.
#
#   scripts/build_in_debian_root.sh 12|13 [OUTPUT]
#
# OUTPUT (build/debian12 or build/debian13 of the checkout if not given; made if missing, and what it held
# replaced) receives the package, the debugging symbols' package, the .buildinfo and .changes, the build's
# whole log (build.log, also printed as it goes) and the pictures (snaps/). DEB_BUILD_OPTIONS and
# DEB_BUILD_PROFILES are passed on, with parallel=3 added to the options unless they give a parallel=N.
#
# Run it as an ordinary user: mmdebstrap then makes the root in its unshare mode, in a user namespace whose
# ids are the user's subordinate ones (mmdebstrap, uidmap and a range of 65536 ids in /etc/subuid and
# /etc/subgid are needed, as for scripts/try_debian13.sh). Run as root, mmdebstrap makes it as root. The
# build inside runs as the root's user `builder` either way. The steps run as mmdebstrap's hooks, and the root
# is a temporary folder of mmdebstrap's under TMPDIR (a few GB), which it removes when it ends, a step failed
# or not. mmdebstrap, given a TERM, waits for its steps to end first (scripts/try_debian13.sh's head tells
# the same), so a TERM does not cut a build short; ending the step's own process does.
# The archive is the one the Debian 13 try uses (its --find-archive; VELTRICK_TRY_MIRROR names
# another). The network is needed for the packages.
# shellcheck disable=SC2016 # Single-quoted $1 and $(...) are meant for the hooks' shell, which gives $1.
set -euo pipefail

me=scripts/build_in_debian_root.sh
usage() {
    echo "usage: $me 12|13 [OUTPUT]" >&2
    exit 2
}
if [ "$#" -lt 1 ] || [ "$#" -gt 2 ]; then
    usage
fi
case "$1" in
    12) suite=bookworm ;;
    13) suite=trixie ;;
    *) usage ;;
esac
project="$(cd -- "$(dirname -- "$0")/.." && pwd -P)"
out="${2:-$project/build/debian$1}"

for tool in mmdebstrap git; do
    command -v "$tool" >/dev/null || { echo "$me: $tool is missing; as root, run: apt-get install $tool" >&2; exit 1; }
done
if [ "$EUID" -eq 0 ]; then
    mode=root
else
    mode=unshare
    command -v newuidmap >/dev/null \
        || { echo "$me: newuidmap is missing; as root, run: apt-get install uidmap" >&2; exit 1; }
fi

mirror="${VELTRICK_TRY_MIRROR:-}"
[ -n "$mirror" ] || mirror="$(bash "$project/scripts/try_debian13.sh" --find-archive)"
include=()
[[ "$mirror" != https:* ]] || include=(--include=ca-certificates)

mkdir -p "$out"
out="$(cd -- "$out" && pwd -P)"
rm -rf "${out:?}/snaps" "$out"/veltrick*_* "$out/build.log"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The committed tree, as `make deb` builds it.
git -C "$project" archive --prefix=veltrick/ -o "$work/source.tar" HEAD
# The caller's options and profiles, each a list of words; the build is bounded to 3 jobs unless the
# options give a bound of their own, whatever else they hold.
read -ra words <<<"${DEB_BUILD_OPTIONS:-}"
options="${words[*]}"
[[ " $options " =~ \ parallel=[0-9]+\  ]] || options="${options:+$options }parallel=3"
read -ra words <<<"${DEB_BUILD_PROFILES:-}"
profiles="${words[*]}"
# Debian's build profiles ask that a build under nocheck also take the nocheck profile: then the packages
# debian/control marks <!nocheck> are not installed, so the build shows it needs none of them.
if [[ " $options " == *" nocheck "* && " $profiles " != *" nocheck "* ]]; then
    profiles="${profiles:+$profiles }nocheck"
fi

# Quoted for the hooks' shell and for mmdebstrap's special hooks, which split their words as a shell does.
quote() {
    printf "'%s'" "${1//\'/\'\\\'\'}"
}
# The hooks' shell code: $1 is the root. They run as root of the root's ids (or as root), and the build as
# `builder`, with a clean environment.
asBuilder='chroot "$1" runuser -u builder -- env -i HOME=/home/builder LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/bin:/usr/bin:/bin DEB_BUILD_OPTIONS='"$(quote "$options")"' \
    DEB_BUILD_PROFILES='"$(quote "$profiles")"' sh -c'
# apt-get build-dep takes the profiles comma-separated (dpkg-buildpackage reads DEB_BUILD_PROFILES itself).
buildDepProfiles=
[ -z "$profiles" ] || buildDepProfiles="-P $(quote "${profiles// /,}")"
# The captions are checked by the driver plugin and pictured by the scenario runner, which a build under
# nocheck (the option or the profile) does not make.
if [[ " $profiles " == *" nocheck "* ]]; then
    captions='echo "skipped: built with nocheck, which makes neither the driver nor the scenario runner"'
else
    captions="$asBuilder"' "sh ~/veltrick/tests/install/captions.sh /usr/games/veltrick \
        \$(ls -d ~/veltrick/obj-*/tests/gui/plugins) \$(ls ~/veltrick/obj-*/tools/scenario/veltrick-scenario) \
        ~/out/snaps"'
fi
hooks=(
    --customize-hook='chroot "$1" useradd --create-home --shell /bin/sh builder'
    --customize-hook="tar-in $(quote "$work/source.tar") /home/builder"
    --customize-hook='chroot "$1" chown -R builder:builder /home/builder/veltrick'
    --customize-hook='echo "== The Build-Depends"
                      chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q \
                          --no-install-recommends '"$buildDepProfiles"' /home/builder/veltrick
                      testOnly="$(sed -n "s/^[ \t]*\([a-z0-9.+-]*\) <!nocheck>.*/\1/p" "$1/home/builder/veltrick/debian/control")"
                      echo "the test-only packages installed: $(chroot "$1" dpkg-query -W --showformat="\${db:Status-Abbrev}\${Package}\n" \
                          $testOnly 2>/dev/null | sed -n "s/^ii *//p" | paste -sd " ")"'
    --customize-hook='echo "== As builder in the root: $(chroot "$1" runuser -u builder -- id)"
                      if chroot "$1" runuser -u builder -- unshare --user --map-root-user true 2>/dev/null; then
                          echo "user namespaces: allowed here"
                      else
                          echo "user namespaces: refused here, as on a buildd"
                      fi
                      echo "== dpkg-buildpackage -us -uc -b (DEB_BUILD_OPTIONS='"$(quote "$options")"',\
 DEB_BUILD_PROFILES='"$(quote "$profiles")"')"
                      '"$asBuilder"' "cd ~/veltrick && dpkg-buildpackage -us -uc -b"'
    --customize-hook='echo "== The package installed without its recommendations, the build'"'"'s fonts but DejaVu removed"
                      fonts="$(chroot "$1" fc-list --format "%{file}\n" | xargs -r chroot "$1" dpkg-query -S 2>/dev/null \
                          | sed "s/: .*//" | tr "," "\n" | tr -d " " | sort -u | grep -vxE "fonts-dejavu(-core|-mono)?" || true)"
                      echo "the font packages removed: $(echo $fonts)"
                      chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $fonts
                      echo "the faces left: $(chroot "$1" fc-list : family | sort -u | paste -sd ";")"
                      chroot "$1" sh -c "cd /home/builder && DEBIAN_FRONTEND=noninteractive \
                          apt-get install -y -q --no-install-recommends ./veltrick_*.deb"
                      echo "== The splash and the set-up, as the installed program shows them"
                      '"$captions"
    --customize-hook='cd "$1/home/builder" && mkdir -p out && cp veltrick*_* out/'
    --customize-hook="sync-out /home/builder/out $(quote "$out")"
)

echo "== A clean Debian $1 root ($suite, buildd) from $mirror" | tee "$out/build.log"
mmdebstrap --mode="$mode" --variant=buildd "${include[@]}" --include=fontconfig "${hooks[@]}" \
    "$suite" /dev/null "deb $mirror $suite main" 2>&1 | tee -a "$out/build.log"
echo "== Built in a clean Debian $1 root as an ordinary user: $(cd "$out" && ls veltrick_*.deb)" \
    | tee -a "$out/build.log"

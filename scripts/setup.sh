#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, skipping what is already there.
# Needs root, or sudo for a user that may use it; `make` itself is one of the packages, so on a
# machine without it run this script first: `bash scripts/setup.sh`.
#   --package  also the tools that build the Debian package and check it (`make deb`)
#   --list     prints the names, one a line, and installs nothing
set -euo pipefail

# The fonts' faces stand in for the ones the windows were drawn with. The validators and man check what
# an install puts in place (tests/install). procps's pgrep and pkill end a step of the Debian 13 try as
# its head tells, which its test does (tests/tryDebian13). debhelper runs the package's configure step,
# whose compile flags a test reads (tests/debian); python3 runs scripts/fix_style.py in its test. uidmap's
# newuidmap maps a user's subordinate ids into a user namespace, where the tests that need another user
# find one when an ordinary user runs them (tests/support/powers.h). Xvfb, openbox, metacity, xfwm4 and
# mutter (with dbus-daemon's dbus-run-session for their settings) put the windows on a real X server under
# real window managers (KWin, far larger, is left out: docs/manual.md says how to install it), where x11-utils'
# xwininfo and xprop read their places; weston, with xwayland, is the Wayland compositor on which
# qt6-wayland's plugin shows what the game does on a Wayland session (tests/gui/desktop). xdotool, dbus, at-spi2-core and python3-pyatspi let a test read the game as a screen
# reader does, on the accessibility bus (tests/gui/program/screenReader.sh).
packages=(cmake g++ make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation
          desktop-file-utils appstream man-db procps debhelper python3 uidmap xvfb openbox metacity xfwm4 mutter
          dbus-daemon x11-utils weston xwayland qt6-wayland xdotool dbus at-spi2-core python3-pyatspi)
# dpkg-buildpackage wants build-essential whatever the package names; git takes the committed tree.
packaging=(build-essential git lintian)

list=false
for option in "$@"; do
    case $option in
        --package) packages+=("${packaging[@]}") ;;
        --list) list=true ;;
        *) echo "usage: scripts/setup.sh [--package] [--list]" >&2; exit 2 ;;
    esac
done
if $list; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    # Without root and without sudo apt-get would fail on its lock with a message that names neither.
    if ! command -v sudo >/dev/null 2>&1; then
        echo "scripts/setup.sh: these packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not installed: run this script as root," >&2
        echo "or install the packages as root with: apt-get update && apt-get install ${missing[*]}" >&2
        exit 1
    fi
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
# A new machine's package lists may be empty, so update before installing.
$sudo apt-get update -qq
# sudo drops the caller's environment, so the front end is set on its far side.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

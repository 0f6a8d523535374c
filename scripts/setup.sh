#!/usr/bin/env bash
# Installs, on a Debian machine, the packages a command of the Makefile needs, skipping those already there;
# this head is the one list of them, each with its reason.
#   --game     the game's alone (`make run`): a player needs nothing more to build it and play
#   (none)     the game's and the tests' (`make test`, `make bench`, `make goldens`)
#   --package  those, and the tools that build the Debian package and check it (`make deb`)
#   --list     prints the names, one a line, and installs nothing
# Needs root, or sudo for a user that may use it, only where a package is missing; a user who may do
# neither is told the one command that an administrator runs. `make` itself is one of the packages, so on a
# machine without it run this script first: `bash scripts/setup.sh --game` (or without --game for the tests).
set -euo pipefail

# cmake, g++ and make build the game on Qt's widgets (qt6-base-dev); the fonts' faces are those the
# windows were laid out for (the installed game depends on fonts-liberation for the same reason).
game=(cmake g++ make qt6-base-dev fonts-dejavu-core fonts-liberation)
# GoogleTest and Google Benchmark build the tests and the benchmarks. The validators and man check what an
# install puts in place (tests/install). procps's pgrep and pkill end a step of the Debian 13 try as its
# head tells, which its test does (tests/tryDebian13). debhelper runs the package's configure step, whose
# compile flags a test reads (tests/debian); python3 runs scripts/fix_style.py in its test. uidmap's
# newuidmap maps a user's subordinate ids into a user namespace, where the tests that need another user find
# one when an ordinary user runs them (tests/support/powers.h). Xvfb, openbox, metacity, xfwm4 and mutter
# (with dbus's dbus-run-session for their settings) put the windows on a real X server under real window
# managers (KWin, far larger, is left out: docs/desktops.md says how to install it), where x11-utils' xwininfo
# and xprop read their places; weston, with xwayland, is the Wayland compositor on which qt6-wayland's
# plugin shows what the game does on a Wayland session (tests/gui/desktop). xdotool, at-spi2-core and
# python3-pyatspi let a test read the game as a screen reader does, on the accessibility bus, and orca with
# speech-dispatcher (its generic module writing the speech to a file) hear it as a blind player does
# (tests/gui/program/screenReader.sh).
tests=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream man-db procps debhelper python3
       uidmap xvfb openbox metacity xfwm4 mutter dbus x11-utils weston xwayland qt6-wayland xdotool
       at-spi2-core python3-pyatspi orca speech-dispatcher)
# dpkg-buildpackage wants build-essential whatever the package names; git takes the committed tree.
packaging=(build-essential git lintian)

packages=("${game[@]}" "${tests[@]}")
list=false
for option in "$@"; do
    case $option in
        --game) packages=("${game[@]}") ;;
        --package) packages=("${game[@]}" "${tests[@]}" "${packaging[@]}") ;;
        --list) list=true ;;
        *) echo "usage: scripts/setup.sh [--game | --package] [--list]" >&2; exit 2 ;;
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

# What a user who can neither be root nor use sudo hands to one who can.
byAdministrator() {
    echo "An administrator installs them with: apt-get install ${missing[*]}" >&2
    exit 1
}
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "scripts/setup.sh: these packages are missing, and installing them needs root: ${missing[*]}" >&2
        byAdministrator
    fi
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
# A new machine's package lists may be empty, so update before installing. sudo drops the caller's
# environment, so the front end is set on its far side. A sudo that refuses the user fails here.
if ! $sudo apt-get update -qq ||
        ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "scripts/setup.sh: these packages could not be installed: ${missing[*]}" >&2
    # Root has met apt-get's own failure, which it printed; another user may lack the power to install.
    [ -z "$sudo" ] && exit 1
    byAdministrator
fi

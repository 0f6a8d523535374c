#!/bin/sh
# The captions of the installed program, with the fonts installed here: played by the driver plugin
# (tests/gui/program/driver.cpp) up to a new career's contract offers, the splash (the game's title among
# its captions) and the set-up, a screen dense with captions, show each caption whole, none cut short to an
# ellipsis. The scenario runner then takes pictures of the splash, the set-up and the career screen into
# SNAPS, to look at. It names the faces installed (where fontconfig's fc-list is).
# scripts/build_in_debian_root.sh runs it on the package installed without its recommendations, with no
# font of the build's but DejaVu.
# Run as: captions.sh PROGRAM PLUGINS SCENARIO-RUNNER SNAPS
set -eu
program=$1
plugins=$2
runner=$3
snaps=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/start" "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
fail() { echo "captions: $1"; exit 1; }

# fontconfig's fc-list names them, where it is installed.
if command -v fc-list >/dev/null; then
    echo "the faces installed: $(fc-list : family | sort -u | paste -sd ';' | sed 's/;/; /g')"
fi
status=0
(cd "$work/start" && XDG_DATA_HOME="$work/data" QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=veltrickdriver \
    "$program" >"$work/out" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the played game ended with status $status: $(cat "$work/out")"
grep -q "^fixture written in " "$work/out" || fail "the driver never reached the contract offers: $(cat "$work/out")"
if grep "^cut short on " "$work/out"; then
    fail "captions are cut short with these faces"
fi
echo "captions: the splash and the set-up show every caption whole"

mkdir -p "$snaps"
(cd "$work" && "$runner" --gui --snaps "$snaps" "$here/captions.vsc") || fail "the pictures were not taken"
echo "captions: the pictures are in $snaps:"
find "$snaps" -name '*.png' | sort

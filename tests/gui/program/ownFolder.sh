#!/bin/sh
# The program keeps its files in its own folder under the data home, wherever it is started from. Started
# in an empty folder with XDG_DATA_HOME pointing elsewhere (through a "..", after a name that is not
# there), and played by the driver plugin up to a new career's contract offers, it writes the career's
# fixture under the normal form of XDG_DATA_HOME/veltrick and nothing where it started; its window carries
# the game's icon. With a file standing where its folder should be, or a folder there that others may
# write in, it says so, naming the folder as made, and ends with status 1, again writing nothing where it
# started, and leaving the folder as it was.
# Run as: ownFolder.sh PROGRAM PLUGINS (offscreen).
set -eu
program=$1
plugins=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/start" "$work/runtime"
cd "$work/start"
fail() { echo "own folder: $1"; exit 1; }
# Qt's runtime files go to a folder of the test's own, so nothing is left behind.
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen

status=0
XDG_DATA_HOME="$work/nowhere/../data" QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=veltrickdriver \
    "$program" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the played game ended with status $status: $(cat "$work/out")"
grep -qx "fixture written in $work/data/veltrick" "$work/out" || fail "the driver said: $(cat "$work/out")"
grep -qx "window icon: 16x16 24x24 32x32 48x48 64x64 128x128" "$work/out" ||
    fail "the windows do not carry the game's icon: $(cat "$work/out")"
[ -s "$work/data/veltrick/TestFixture.qzf" ] || fail "no fixture in its folder: $(ls -A "$work/data/veltrick")"
[ -z "$(ls -A "$work/start")" ] || fail "files in the starting folder: $(ls -A "$work/start")"

: >"$work/taken"
status=0
XDG_DATA_HOME="$work/./taken" "$program" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "with no folder to keep its files in, the game ended with status $status"
grep -qF "veltrick: Veltrick keeps its files in $work/taken/veltrick, but " "$work/out" ||
    fail "the message names no folder: $(cat "$work/out")"
[ -z "$(ls -A "$work/start")" ] || fail "files in the starting folder: $(ls -A "$work/start")"

mkdir -p "$work/open/veltrick"
chmod 777 "$work/open/veltrick"
status=0
# A game that started here would wait for a player: the time out ends it with a status of its own.
XDG_DATA_HOME="$work/open" timeout 60 "$program" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "in a folder that others may write in, the game ended with status $status"
grep -qxF "veltrick: Veltrick keeps its files in $work/open/veltrick, but that folder may be written in by other \
users. Let only yourself write in it: chmod go-w $work/open/veltrick." "$work/out" || fail "the message says no mend: $(cat "$work/out")"
[ "$(stat -c %a "$work/open/veltrick")" = 777 ] && [ -z "$(ls -A "$work/open/veltrick")" ] ||
    fail "the open folder was changed: $(stat -c %a "$work/open/veltrick") $(ls -A "$work/open/veltrick")"
[ -z "$(ls -A "$work/start")" ] || fail "files in the starting folder: $(ls -A "$work/start")"
echo "own folder: passed"

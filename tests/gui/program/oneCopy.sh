#!/bin/sh
# One game to a folder, with real programs. A first copy holds its data folder (the driver plugin keeps it
# on the start screen). A second copy started on that folder says so, naming the folder, ends with status 1
# and changes nothing there; a load of the career in that folder, by the scenario runner in a process of
# its own, is refused naming the folder. The first copy is then killed with no chance to let go (kill -9),
# and the next start plays a new career up to its fixture as ever, and takes its lock file away at its end.
# Run as: oneCopy.sh PROGRAM PLUGINS RUNNER CAREER (offscreen), CAREER a career saved at a season's end.
set -eu
program=$1
plugins=$2
runner=$3
career=$4
work=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill -9 "$holder" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# Qt's runtime files go to a folder of the test's own, so nothing is left behind.
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/data"
folder="$work/data/veltrick"
fail() { echo "one copy: $1"; exit 1; }
mkdir -p -m 700 "$work/data/veltrick"
cp "$career" "$folder/"
# Each copy has the driver: a second copy that started would play on to its fixture and end with status 0.
export QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=veltrickdriver
# The first copy is the background job itself, not a shell around it, so that the kill reaches it.
VELTRICK_DRIVER=hold "$program" >"$work/first" 2>&1 &
holder=$!
waited=0
until grep -qx "holding $folder" "$work/first"; do
    kill -0 "$holder" 2>/dev/null || fail "the first copy ended: $(cat "$work/first")"
    waited=$((waited + 1))
    [ "$waited" -le 600 ] || fail "the first copy never reached its start screen: $(cat "$work/first")"
    sleep 0.1
done
listing=$(ls -A "$folder")

status=0
"$program" >"$work/second" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the second copy ended with status $status: $(cat "$work/second")"
grep -qxF "veltrick: Veltrick keeps its files in $folder, but it is in use by another copy of Veltrick: only \
one copy at a time can play in a folder." "$work/second" || fail "the second copy said: $(cat "$work/second")"
[ "$(ls -A "$folder")" = "$listing" ] || fail "the second copy changed the folder: $(ls -A "$folder")"

cat >"$work/load.vsc" <<SCRIPT
click frmSplash.Picture2
file $folder/$(basename "$career")
click frmStart.cmdLoad
expect message The folder $folder is in use by another copy of Veltrick: the career cannot be loaded.
expect shown frmStart
expect not live frmMain
SCRIPT
"$runner" "$work/load.vsc" >"$work/load" 2>&1 || fail "the load in the first copy's folder: $(cat "$work/load")"
[ "$(ls -A "$folder")" = "$listing" ] || fail "the load changed the folder: $(ls -A "$folder")"
kill -0 "$holder" 2>/dev/null || fail "the first copy ended: $(cat "$work/first")"

kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=
# The killed copy's lock file stays behind, holding no lock.
[ -f "$folder/.veltrick.lock" ] || fail "no lock file after the kill: $(ls -A "$folder")"
status=0
"$program" >"$work/next" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the start after the kill ended with status $status: $(cat "$work/next")"
grep -qx "fixture written in $folder" "$work/next" || fail "the start after the kill said: $(cat "$work/next")"
[ ! -e "$folder/.veltrick.lock" ] || fail "the lock file stays after a game that ended"
echo "one copy: passed"

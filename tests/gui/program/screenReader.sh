#!/bin/sh
# The game read through the accessibility bus (screenReader.py): an X server of its own (Xvfb) with a window
# manager (openbox, which gives a window the focus back when the one above it closes, as a desktop does), a
# session bus and the accessibility bus started for it. Skips (77), saying why, where any of them cannot be had.
# Usage: screenReader.sh VELTRICK SCREENREADER.PY
veltrick="$1"
walker="$2"

skip() {
    echo "SKIP: $1"
    exit 77
}
command -v Xvfb >/dev/null 2>&1 || skip "no Xvfb (Debian: xvfb)"
command -v xdotool >/dev/null 2>&1 || skip "no xdotool"
command -v openbox >/dev/null 2>&1 || skip "no openbox"
command -v xprop >/dev/null 2>&1 || skip "no xprop (Debian: x11-utils)"
command -v dbus-run-session >/dev/null 2>&1 || skip "no dbus-run-session (Debian: dbus)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher="$candidate"
done
[ -n "$launcher" ] || skip "no at-spi-bus-launcher (Debian: at-spi2-core)"
# Debian's python3, whose packages hold pyatspi, whatever python3 comes first on the path.
python=/usr/bin/python3
"$python" -c 'import pyatspi' >/dev/null 2>&1 || skip "no pyatspi for $python (Debian: python3-pyatspi)"

work="$(mktemp -d)"
xserver=""
wm=""
# Each only once started: dash's kill stops at an empty number, leaving the rest running.
trap 'kill $wm $xserver 2>/dev/null; rm -rf "$work"' EXIT
# The server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xserver=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
XDG_RUNTIME_DIR="$work"
# The reader's own folders, and whatever the buses and their services keep in a home, go with the work
# folder too.
TMPDIR="$work"
HOME="$work"
export XDG_RUNTIME_DIR TMPDIR HOME
openbox >"$work/wm.log" 2>&1 &
wm=$!
# A manager that follows the freedesktop rules names itself on the root window once it manages the screen.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] && kill -0 "$wm" 2>/dev/null || skip "openbox did not start: $(cat "$work/wm.log")"
    sleep 0.05
done
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
exec 4>&1
status=0
# The session bus's socket, as the accessibility bus's (under XDG_RUNTIME_DIR), stays in the work folder.
sh "$(dirname "$0")/../ownBus.sh" "$work/bus" sh -c '
    "$1" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    "$2" "$3" "$4"
    status=$?
    kill "$bus" 2>/dev/null
    exit "$status"' sh "$launcher" "$python" "$walker" "$veltrick" 2>"$work/bus.log" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    cat "$work/bus.log" >&2
fi
exit "$status"

#!/bin/sh
# Runs a command where Qt's bridge to the accessibility bus sends what it is given, as it does for a screen
# reader: on an X server of its own under openbox (underWindowManager.sh), with a session bus and the
# accessibility bus started for it, and Qt told to send whether or not a screen reader has said it listens
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON). No screen reader runs: the command looks at what the game hands the
# bridge; VELTRICK_ON_BUS tells it it runs there. Skips (77), saying why, where a package is missing.
# Usage: onBus.sh COMMAND [ARGUMENTS...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
case ${1:-} in
    # On the X server: a session bus whose socket goes with the server's work folder (the home it gives).
    --on-server)
        shift
        unset AT_SPI_BUS_ADDRESS
        exec sh "$here/../ownBus.sh" "$HOME/bus" sh "$here/onBus.sh" --on-bus "$@"
        ;;
    # On the session bus: the accessibility bus, for as long as the command runs.
    --on-bus)
        shift
        "$1" --launch-immediately >/dev/null 2>&1 &
        launcher=$!
        shift
        status=0
        "$@" || status=$?
        kill "$launcher" 2>/dev/null || true
        exit "$status"
        ;;
esac
command -v dbus-run-session >/dev/null 2>&1 || { echo "skipped: no dbus-run-session (Debian: dbus)"; exit 77; }
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher="$candidate"
done
[ -n "$launcher" ] || { echo "skipped: no at-spi-bus-launcher (Debian: at-spi2-core)"; exit 77; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VELTRICK_ON_BUS=1
exec sh "$here/../desktop/underWindowManager.sh" openbox 1280x1024 sh "$here/onBus.sh" --on-server "$launcher" "$@"

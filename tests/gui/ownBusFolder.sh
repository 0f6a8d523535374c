#!/bin/sh
# The session bus of ownBus.sh, which the desktop and screen reader tests start, listens in the folder it
# is given, and leaves nothing outside it: while its command runs, the bus's address names a socket in that
# folder; once the command ends, and once the script is sent a TERM while it runs (as a test ends its window
# manager), the bus has ended too, its socket gone and no process of it left. Skips (77) without
# dbus-run-session.
# Run as: ownBusFolder.sh OWNBUS.SH
set -eu
ownBus=$1
command -v dbus-run-session >/dev/null 2>&1 || { echo "skipped: no dbus-run-session (Debian: dbus-daemon)"; exit 77; }
command -v dbus-send >/dev/null 2>&1 || { echo "skipped: no dbus-send (Debian: dbus)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "own bus: $1"; exit 1; }
# Whether the socket $1 is gone within a minute: the bus ends on the TERM dbus-run-session sends it as it
# ends itself, and on a loaded machine it may take its socket away a while after the script ends (ten
# seconds were too few in a Debian 13 root's build beside other work).
gone() {
    tries=0
    while [ -S "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 1200 ] || return 1
        sleep 0.05
    done
}

# The command tells the bus's address, and whether a socket stands there, once the bus has answered a
# call: a bus sent its TERM while it is still starting, before it takes the signal as its own, ends
# without taking its socket away, and a command that ended at once let that happen on a loaded machine.
tell='address=${DBUS_SESSION_BUS_ADDRESS#unix:path=}; address=${address%%,*}
      dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
          org.freedesktop.DBus.GetId >/dev/null
      echo "$address"; [ ! -S "$address" ] || echo socket'
status=0
sh "$ownBus" "$work/bus" sh -c "$tell" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "the bus's command ended with status $status: $(cat "$work/out" "$work/err")"
case $(head -n 1 "$work/out") in
    "$work/bus/"*) ;;
    *) fail "the bus listens outside its folder $work/bus: $(cat "$work/out")" ;;
esac
grep -qx socket "$work/out" || fail "no socket at the bus's address: $(cat "$work/out" "$work/err")"
# A bus that ends takes its socket away: one left there is a bus still running, or one killed.
gone "$(head -n 1 "$work/out")" || fail "the socket stays after the bus's command ended"

# Stopped while its command runs: the command, then the bus, end.
sh "$ownBus" "$work/stopped" sh -c 'echo "${DBUS_SESSION_BUS_ADDRESS#unix:path=}" >"$0"; exec sleep 300' \
    "$work/address" 2>"$work/err" &
script=$!
waited=0
until [ -s "$work/address" ]; do
    waited=$((waited + 1))
    [ "$waited" -le 200 ] || fail "the bus never started its command: $(cat "$work/err")"
    sleep 0.05
done
socket=$(cut -d, -f1 "$work/address")
kill "$script"
wait "$script" 2>/dev/null || true
gone "$socket" || fail "sent a TERM, the script left its bus running, its socket in place"
command=$(cat "$work/stopped/command.pid")
! kill -0 "$command" 2>/dev/null || fail "sent a TERM, the script left its command ($command) running"
echo "own bus: passed"

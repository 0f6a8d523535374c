#!/bin/sh
# Runs a program on an X server of its own (Xvfb) with a screen of the given size, under the given window
# manager, once that manager has taken the screen; then ends both. Without Xvfb, the manager or the X tools
# the tests read windows with, it says which is missing and ends with status 77, which CTest counts as a
# skip: scripts/setup.sh installs them all but KWin, which docs/desktops.md covers. With PANEL set to
# a height, openbox keeps that many pixels at the foot of the screen out of the free area, as a desktop's
# panel does. With STALLED set to a time in milliseconds, openbox or metacity is stopped that long at a
# time, 150 ms apart, as a machine loaded many times over keeps a manager off the processor: each of its
# answers comes late; the program is told where each spell the manager ran is counted (MANAGER_RUNS).
# With REPEAT set to "DELAY INTERVAL" (milliseconds), the server repeats a key held down after DELAY, every
# INTERVAL, as a desktop's keyboard settings have it do. It is given to the server as it starts: `xset r
# rate` on a running Xvfb leaves the repeat of the keyboard xdotool types with as it was.
# Run as: [PANEL=PIXELS] [STALLED=MS] [REPEAT="DELAY INTERVAL"] underWindowManager.sh MANAGER WIDTHxHEIGHT
#         PROGRAM [ARGUMENTS...]
# MANAGER is openbox, metacity, xfwm4, mutter or kwin_x11.
set -eu
manager=$1
screen=$2
shift 2
bus=""
case $manager in xfwm4 | mutter | kwin_x11) bus=dbus-run-session ;; esac
install="bash scripts/setup.sh installs it"
[ "$manager" != kwin_x11 ] || install="apt-get install kwin-x11 kwin-style-breeze installs it; setup.sh leaves it out"
for tool in Xvfb "$manager" $bus xprop xwininfo xmessage; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed ($install)"
        exit 77
    fi
done
# KWin frames windows only with a decoration plugin; without one a window has no frame to keep still in.
if [ "$manager" = kwin_x11 ] && ! dpkg-query -W -f '${Status}' kwin-style-breeze 2>/dev/null | grep -q 'ok installed'; then
    echo "skipped: kwin-style-breeze, KWin's frame, is not installed ($install)"
    exit 77
fi
work=$(mktemp -d)
xvfb=""
wm=""
stall=""
stop() {
    # The manager is let run again before it is ended: a stopped one would hold its TERM.
    if [ -n "$stall" ]; then
        finish "$stall" "the manager's stalls"
        kill -CONT "$wm" 2>/dev/null || true
    fi
    if [ -n "$wm" ]; then
        finish "$wm" "$manager"
        # Behind a bus of its own, the manager is the bus's command, which the TERM above ends; should that
        # be killed instead, the manager is ended here.
        [ ! -s "$work/bus/command.pid" ] || finish "$(cat "$work/bus/command.pid")" "$manager"
    fi
    [ -z "$xvfb" ] || finish "$xvfb" "Xvfb"
    rm -rf "$work"
}
trap stop EXIT
mkdir -m 700 "$work/runtime"
. "$(dirname "$0")/bounded.sh"
# The server picks a free display and writes its number, once it takes connections. Each wait below ends
# with what it waits for; its bound of a minute is for a sanitized build on a machine loaded three times over.
# A look at the server is bounded too: while a client holds the server (a manager's grab), it waits.
# An X server resets as its last client leaves, and a client that connects during the reset cannot open the
# display: the looks for the manager below connect and leave while the manager connects, so the server is
# told never to reset (without it, about one connection in a hundred failed beside such looks, at rest).
repeat=""
[ -z "${REPEAT:-}" ] || repeat="-ardelay ${REPEAT% *} -arinterval ${REPEAT#* }"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset $repeat 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
startClock 60
until [ -s "$work/display" ]; do
    ! pastDeadline && running "$xvfb" || { echo "Xvfb did not start in a minute: $(cat "$work/xvfb.log")"; exit 1; }
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
# Mesa, which mutter draws with, keeps its shader cache under the account's home from the password file
# unless XDG_CACHE_HOME names another place: it goes with the work folder, as everything else here.
export DISPLAY XDG_RUNTIME_DIR="$work/runtime" HOME="$work" XDG_CACHE_HOME="$work/cache"
# Nothing of the desktop the tests were started from reaches them: no Wayland, no session's settings.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM XDG_CONFIG_HOME
# No message bus either: Qt would ask one for the desktop's accessibility and settings, and a bus of the
# session the tests were started from is not this server's.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
case $manager in
    metacity) metacity --sm-disable --no-composite >"$work/wm.log" 2>&1 & ;;
    openbox)
        printf '<openbox_config xmlns="http://openbox.org/3.4/rc"><margins><bottom>%s</bottom></margins></openbox_config>\n' \
            "${PANEL:-0}" >"$work/rc.xml"
        openbox --config-file "$work/rc.xml" >"$work/wm.log" 2>&1 &
        ;;
    # xfwm4, mutter and KWin keep their settings behind a message bus of their own, whose socket stays in
    # the work folder.
    xfwm4) sh "$(dirname "$0")/../ownBus.sh" "$work/bus" xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
    # mutter on X11 is always a compositing manager too (it draws through Mesa's software GL under Xvfb),
    # and asks its bus for its settings and displays.
    mutter) sh "$(dirname "$0")/../ownBus.sh" "$work/bus" mutter --x11 --replace --sm-disable >"$work/wm.log" 2>&1 & ;;
    # KWin reads its settings from the home the run was given: no compositing, as for xfwm4.
    kwin_x11)
        mkdir -p "$work/.config"
        printf '[Compositing]\nEnabled=false\n' >"$work/.config/kwinrc"
        sh "$(dirname "$0")/../ownBus.sh" "$work/bus" kwin_x11 --replace >"$work/wm.log" 2>&1 &
        ;;
    *) "$manager" >"$work/wm.log" 2>&1 & ;;
esac
wm=$!
# A manager that follows the freedesktop rules names itself on the root window once it manages the screen.
startClock 60
until timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ! pastDeadline && running "$wm" || { echo "$manager did not start in a minute: $(cat "$work/wm.log")"; exit 1; }
    sleep 0.05
done
# It names itself there before it has finished starting: the stalls and the program wait until it takes
# windows on.
taken=0
said=$(sh "$(dirname "$0")/../managerTakesWindows.sh" "$wm" 60) || taken=$?
[ "$taken" -eq 0 ] || { echo "$manager: $said"; exit 1; }
if [ -n "${STALLED:-}" ]; then
    pause=$(awk -v ms="$STALLED" 'BEGIN { printf "%.3f", ms / 1000 }')
    # Each spell the manager has had on the processor is a line in MANAGER_RUNS, for a test to tell when it
    # has caught up with what went before (keys.sh).
    MANAGER_RUNS="$work/managerRuns"
    : >"$MANAGER_RUNS"
    export MANAGER_RUNS
    (while kill -STOP "$wm" 2>/dev/null; do
        sleep "$pause"
        kill -CONT "$wm" 2>/dev/null || true
        sleep 0.15
        echo >>"$MANAGER_RUNS"
    done) &
    stall=$!
fi
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"

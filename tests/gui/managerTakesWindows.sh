#!/bin/sh
# Waits until the window manager on DISPLAY takes windows on; ends with status 0 once it does, or 1 with a
# line that says why not. A manager names itself on the root window (_NET_SUPPORTING_WM_CHECK) before it
# has finished starting, and a window mapped meanwhile may never be taken on: openbox, kept off the
# processor from that moment (underWindowManager.sh's STALLED), never took the game's first window on, and
# beside busy loops at three times the cores the game's round screen stood with no window of the game's
# holding the keyboard. A window of xmessage's in the manager's list of the windows it manages
# (_NET_CLIENT_LIST), and gone from it again, says it takes them on.
# Run as: managerTakesWindows.sh MANAGER_PID SECONDS (the bound of each of the two waits).
set -eu
manager=$1
seconds=$2
. "$(dirname "$0")/desktop/bounded.sh"
log=$(mktemp)
probe=""
trap '[ -z "$probe" ] || finish "$probe" "xmessage"; rm -f "$log"' EXIT
managed() { timeout 10 xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x'; }
xmessage -timeout "$seconds" "a window for the manager" >"$log" 2>&1 &
probe=$!
startClock "$seconds"
until managed; do
    ! pastDeadline && running "$manager" || { echo "the manager took no window on: $(cat "$log")"; exit 1; }
    sleep 0.05
done
finish "$probe" "xmessage"
probe=""
startClock "$seconds"
while managed; do
    ! pastDeadline && running "$manager" || { echo "the manager kept xmessage's window in its list"; exit 1; }
    sleep 0.05
done

#!/bin/sh
# The records and awards by keys, in the real program, round after round, typed at a player's pace with no
# wait for a window: Records (Alt+R), Awards (Enter), the awards' OK (Enter); the records' OK (Shift+Tab,
# Enter) and Training (Alt+T); Training's Cancel. After each run of keys the window the player comes back
# to is the active one and a control of it holds the focus with its mark, as the driver plugin tells from
# inside (tests/gui/program/driver.cpp, `veltrickdriver:focus`), and so the next keys reach it. Under xfwm4
# the focus went at times to the disabled career screen as the awards closed, and from there to no window.
# The career is loaded by keys too, from the start screen's Load Career and its file dialog.
# Run by underWindowManager.sh, as: keys.sh PROGRAM PLUGINS CAREER (a saved career).
set -eu
program=$1
plugins=$2
career=$3
if ! command -v xdotool >/dev/null 2>&1; then
    echo "skipped: xdotool is not installed (bash scripts/setup.sh installs it)"
    exit 77
fi
work=$(mktemp -d)
game=""
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/data/veltrick"
cp "$career" "$work/data/veltrick/"
saved="$work/data/veltrick/$(basename "$career")"
XDG_DATA_HOME="$work/data" QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=veltrickdriver:focus "$program" \
    >"$work/focus" 2>"$work/err" &
game=$!
fail() {
    echo "keys: $1; the focus last on $(tail -n 1 "$work/focus"), the server's on" \
        "'$(xdotool getwindowfocus getwindowname 2>&1)'"
    echo "the focus's last moves:"
    tail -n 12 "$work/focus"
    cat "$work/err"
    exit 1
}
# Waits for the driver's last word on the focus to match: long enough for a sanitized build on a busy machine.
waitFocus() {
    waited=0
    until tail -n 1 "$work/focus" | grep -qx "focus: $1"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended waiting for $2"
        waited=$((waited + 1))
        [ "$waited" -le 1200 ] || fail "$2: no $1 in a minute"
        sleep 0.05
    done
}
keys() { xdotool key --clearmodifiers --delay 300 "$@"; }

waitFocus "frmSplash" "the splash"
# The splash takes a click anywhere; it stands in the middle of the screen.
eval "$(xdotool getdisplaygeometry --shell)"
xdotool mousemove $((WIDTH / 2)) $((HEIGHT / 2)) click 1
waitFocus "frmStart\..* marked" "the start screen"
keys Tab Return
waited=0
until [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Open" ]; do
    waited=$((waited + 1))
    [ "$waited" -le 1200 ] || fail "no file dialog in a minute"
    sleep 0.05
done
xdotool type --delay 20 "$saved"
keys Return
waitFocus "frmMain\..* marked" "the loaded career"

round=1
while [ "$round" -le 5 ]; do
    keys alt+r Return Return
    waitFocus "frmRecords\.cmdLocalAwards marked" "round $round, the awards closed"
    keys shift+Tab Return alt+t
    waitFocus "frmTraining\..* marked" "round $round, the records closed and Training opened"
    # Tab on to Cancel: which control holds the focus first hangs on the money left to train with.
    tabs=0
    until tail -n 1 "$work/focus" | grep -qx "focus: frmTraining\.cmdCancel marked"; do
        tabs=$((tabs + 1))
        [ "$tabs" -le 12 ] || fail "round $round: Tab never reached Training's Cancel"
        moves=$(wc -l <"$work/focus")
        keys Tab
        waited=0
        until [ "$(wc -l <"$work/focus")" -gt "$moves" ]; do
            waited=$((waited + 1))
            [ "$waited" -le 1200 ] || fail "round $round: Tab moved no focus in a minute"
            sleep 0.05
        done
    done
    keys Return
    waitFocus "frmMain\..* marked" "round $round, Training closed"
    round=$((round + 1))
done
echo "keys: passed"

#!/bin/sh
# The records and awards by keys, in the real program, round after round: Records (Alt+R), one level's
# Awards (Tab to it, Enter), the awards' OK (Enter), the focus back on that level's button; the records' OK (Shift+Tab, Enter) and Training (Alt+T); Training's
# Cancel. Each key goes once the window it is for holds the focus with its mark, as the driver plugin tells
# from inside (tests/gui/program/driver.cpp, `veltrickdriver:focus`): the window the player comes back to
# is the active one, and so the next key reaches it. Under xfwm4 the focus went at times to the
# disabled career screen as the awards closed, and from there to no window. The career is loaded by keys
# too, from the start screen's Load Career and its file dialog.
# Run as `keys.sh held` instead, on a server that repeats a key held down (underWindowManager.sh's REPEAT),
# it holds Enter down long past the repeat's delay on each window where Enter opens or closes one: New
# Career, the setup's Start, a message's OK, Training's OK, PLAY, Start Next Match, the match's quarter
# button and its Finish, the round's Finish and the Exit question's No. Each acts once, in the window it
# was pressed in, whatever the server's repeats: no window opens twice, no quarter or round is played on.
# What moves no focus is read from the driver too, with each key taken: the windows on show and the
# matches the round has played (one between two other clubs moves no focus); and the career's files, by
# their sums, change only where the key held writes them (the season's first PLAY, the round's Finish).
# Run by underWindowManager.sh, as: keys.sh PROGRAM PLUGINS CAREER [held] (CAREER a saved career, the one
# held keys play on a career saved after its draft, whose next PLAY starts a season).
set -eu
program=$1
plugins=$2
career=$3
mode=${4:-}
if ! command -v xdotool >/dev/null 2>&1; then
    echo "skipped: xdotool is not installed (bash scripts/setup.sh installs it)"
    exit 77
fi
. "$(dirname "$0")/bounded.sh"
work=$(mktemp -d)
game=""
trap '[ -z "$game" ] || finish "$game" "the game"; rm -rf "$work"' EXIT
mkdir -p "$work/data/veltrick"
# The career's files, under the name the career has in them: the one saved after its draft is "ten" too.
name=$(basename "$career" .qzs)
[ "$mode" != held ] || name=ten
for suffix in .qzs Fixture.qzf Results.qzr; do
    cp "${career%.qzs}$suffix" "$work/data/veltrick/$name$suffix"
done
saved="$work/data/veltrick/$name.qzs"
# Each step that passes is told with the seconds since the test began, so that a run cut off by CTest's
# limit shows where it stood; every wait is bounded by the clock (bounded.sh), each a minute, long enough
# for a sanitized build on a machine loaded three times over, and all of them by KEYS_WITHIN seconds from
# the start (540 unless set), inside the 600 CTest gives the test.
began=$(uptimeNow)
endBy=$((began + ${KEYS_WITHIN:-540}))
passed() { echo "keys: $(($(uptimeNow) - began)) s, $1"; }
fail() {
    status=0
    focused=$(timeout 5 xdotool getwindowfocus getwindowname 2>&1) || status=$?
    [ "$status" -ne 124 ] || focused="(no answer in 5 s)"
    echo "keys: $(($(uptimeNow) - began)) s, $1; the focus last on $(tail -n 1 "$work/focus"), the server's on" \
        "'$focused'"
    echo "the focus's last moves:"
    tail -n 12 "$work/focus"
    cat "$work/err"
    # The windows as the server and the manager have them: which of the game's are mapped, and which the
    # manager calls active.
    echo "the server's windows:"
    timeout 10 xprop -root _NET_ACTIVE_WINDOW _NET_CLIENT_LIST 2>&1 || true
    for window in $(timeout 10 xdotool search --all --onlyvisible --name . 2>/dev/null); do
        echo "$window $(timeout 10 xdotool getwindowname "$window" 2>&1)"
    done
    exit 1
}
# Runs an X client, for at most half a minute: while another client holds the server (a manager's grab) it
# waits, and a server held for good would keep the test waiting to its limit with nothing said. Not in a
# command's substitution, whose failure would be taken for its output.
x() {
    status=0
    timeout -k 5 30 "$@" || status=$?
    [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "$*: no answer from the server in half a minute"
    return "$status"
}
# Starts the game afresh and takes it past the splash, which takes a click anywhere in the middle.
start() {
    [ -z "$game" ] || finish "$game" "the game"
    # The logs are there before the game starts, which opens them only once it runs: on a loaded machine
    # the waits below read them first.
    : >"$work/focus"
    : >"$work/err"
    # Started in the career's folder, which the Open dialog shows first.
    (cd "$work/data/veltrick" &&
        XDG_DATA_HOME="$work/data" QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=veltrickdriver:focus \
            exec "$program") >"$work/focus" 2>"$work/err" &
    game=$!
    waitFocus "frmSplash" "the splash"
    geometry=$(timeout -k 5 30 xdotool getdisplaygeometry --shell) ||
        fail "the screen's size: no answer from the server in half a minute"
    eval "$geometry"
    x xdotool mousemove $((WIDTH / 2)) $((HEIGHT / 2)) click 1
    waitFocus "frmStart\..* marked" "the start screen"
}
# Waits for the driver's last word on the focus to match: long enough for a sanitized build on a busy machine.
# Under a manager kept off the processor (underWindowManager.sh's STALLED), the window the game shows has
# the keyboard before the manager has caught up with the windows that opened and closed before it, and
# catching up it may move the keyboard away a moment and back: a key pressed then reaches no window of the
# game, or one that a window in front blocks, where a player, who waits for the screen to settle, never
# presses. There the wait goes on until the focus has stood where it is waited for while the manager ran
# two whole spells on the processor, and stopped after them (which gives the game the time to tell a move
# the manager made in the last).
waitFocus() {
    startClock 60
    spells=""
    until settledOn "$1"; do
        running "$game" || fail "the game ended waiting for $2"
        ! pastDeadline || fail "$2: no $1 in time"
        sleep 0.05
    done
    passed "$2"
}
# Whether the focus is on $1, and has stood there since the manager kept off the processor began the spells
# counted in $MANAGER_RUNS (a line as each ends): three more, the first perhaps begun before.
settledOn() {
    if ! tail -n 1 "$work/focus" | grep -qx "focus: $1"; then
        spells=""
        return 1
    fi
    [ -n "${MANAGER_RUNS:-}" ] || return 0
    now=$(wc -l <"$MANAGER_RUNS")
    lines=$(wc -l <"$work/focus")
    if [ -z "$spells" ] || [ "$lines" -ne "$linesThen" ]; then
        spells=$now
        linesThen=$lines
    fi
    [ "$now" -ge $((spells + 3)) ]
}
# Waits for the focus to move on from where it is, after a key that moves it.
waitMove() {
    startClock 60
    until [ "$(wc -l <"$work/focus")" -gt "$1" ]; do
        running "$game" || fail "the game ended waiting for $2"
        ! pastDeadline || fail "$2: the focus did not move in time"
        sleep 0.05
    done
}
keys() { x xdotool key --clearmodifiers --delay 300 "$@"; }
# Tabs on to the control $1 ("SCREEN.CONTROL"), one Tab at a time; $2 says where.
tabTo() {
    tabs=0
    until tail -n 1 "$work/focus" | grep -qx "focus: $1 marked"; do
        tabs=$((tabs + 1))
        [ "$tabs" -le 12 ] || fail "$2: Tab never reached $1"
        moves=$(wc -l <"$work/focus")
        keys Tab
        waitMove "$moves" "$2"
    done
}
# Loads the career by Load Career, the file dialog and the career's file name typed.
load() {
    # By tabTo, which looks where each Tab went: on a machine loaded past the server's repeat delay
    # between a key's press and its release, the server repeats the Tab and the focus goes past Load.
    tabTo "frmStart\.cmdLoad" "Load Career"
    keys Return
    startClock 60
    until [ "$(timeout -k 5 10 xdotool getwindowfocus getwindowname 2>/dev/null)" = "Open" ]; do
        running "$game" || fail "the game ended waiting for the file dialog"
        ! pastDeadline || fail "no file dialog in time"
        sleep 0.05
    done
    if [ "$mode" = held ]; then
        # Picked from the list, the one career in the folder, with Space (the list comes to it with the
        # focus, not picked): typed under the held keys' quick repeat, on a loaded machine a character of
        # the name came twice.
        tabTo "QFileDialog\.\(listView\|treeView\)" "Open's list of files"
        keys space
    else
        x xdotool type --delay 20 "$saved"
    fi
    keys Return
    waitFocus "frmMain\..* marked" "the loaded career"
}

if [ "$mode" = held ]; then
    # A tap, quick beside the server's repeat delay; taps of one key stand apart in the events' times, as
    # a player's do (the game takes a key's release and a press of it stamped within a few milliseconds
    # for a repeat).
    tap() { x xdotool key --clearmodifiers --delay 100 "$@"; }
    # The focus's moves since line $1 of the log, each once however often Qt tells it.
    movesSince() { tail -n +$(($1 + 1)) "$work/focus" | uniq; }
    # Holds Enter down a second and a half and waits for the focus to move (each hold here acts) and come
    # to $1 ($2 says where Enter was held), then until the game has taken every key up to Enter's release
    # (a tap of Ctrl, which the driver tells: a key sent as a message box comes up, before it has the
    # keyboard, is lost), and the focus must still be there, the server having repeated Enter.
    hold() {
        from=$(wc -l <"$work/focus")
        files=$(careerFiles)
        x xdotool keydown Return
        sleep 1.5
        x xdotool keyup Return
        waitMove "$from" "Enter held on $2"
        waitFocus "$1" "Enter held on $2"
        taken=$(grep -c "^keys: taken" "$work/err" || true)
        tap ctrl
        startClock 60
        until [ "$(grep -c "^keys: taken" "$work/err" || true)" -gt "$taken" ]; do
            running "$game" || fail "the game ended waiting for the keys held on $2 to be taken"
            ! pastDeadline || fail "Enter held on $2: the keys were not taken in time"
            sleep 0.05
        done
        tail -n 1 "$work/focus" | grep -qx "focus: $1" || fail "Enter held on $2: the focus moved on from $1"
        # The hold is a test only if the server repeated Enter: it pressed it again at each repeat.
        presses=$(grep "^presses: " "$work/err" | tail -n 1)
        presses=${presses#presses: }
        [ "$presses" -ge 2 ] || fail "Enter held on $2: the server pressed it $presses times, and never repeated it"
        echo "keys: Enter held on $2, pressed by the server $presses times"
        [ "$(careerFiles)" = "$files" ] || fail "Enter held on $2 wrote the career's files: $files, now $(careerFiles)"
    }
    # The career's files by their sums, but for those named in $writes, which the key held may write once.
    writes=""
    careerFiles() {
        for file in .qzs Fixture.qzf Results.qzr; do
            case " $writes " in *" $file "*) continue ;; esac
            if [ -e "$work/data/veltrick/$name$file" ]; then
                echo "$file $(cksum <"$work/data/veltrick/$name$file")"
            else
                echo "$file none"
            fi
        done
    }
    # Fails unless the round on show has stepped through $1 of its matches, as the driver told it with
    # the keys taken last ($2 says where): a match between two other clubs moves no focus.
    played() {
        at=$(grep "^round: " "$work/err" | tail -n 1)
        [ "$at" = "round: $1" ] || fail "$2: the round has played ${at#round: } of its matches, not $1"
    }
    # Fails unless the windows on show are $1, by name in order, as the driver told them with the keys
    # taken last ($2 says where).
    onShow() {
        at=$(grep "^shown: " "$work/err" | tail -n 1)
        [ "$at" = "shown: $1" ] || fail "$2: the windows on show are ${at#shown: }, not $1"
    }
    # Fails when the moves since the hold came to a window (or a quarter played) $1 times other than $2.
    came() {
        seen=$(movesSince "$from" | grep -c "^focus: $1" || true)
        [ "$seen" -eq "$2" ] || fail "Enter held on $3: $1 came $seen times, not $2"
    }
    box='\. marked'
    # A message box or a newspaper story.
    told='\(\. marked\|frmNewspaper\)'
    # What comes at the end of a match or a round may bring messages and stories, one after another: Enter
    # held on each puts that one down, and the next stands open once the game has taken the held key's
    # repeats, until the focus comes to $1 ($2 says where).
    putDown() {
        messages=0
        while tail -n 1 "$work/focus" | grep -qx "focus: $told"; do
            messages=$((messages + 1))
            [ "$messages" -le 5 ] || fail "$2: more than five messages and stories"
            hold "\($1\|$told\)" "a message or story at $2"
        done
        tail -n 1 "$work/focus" | grep -qx "focus: $1" || fail "$2: the focus did not come to $1"
    }
    quarter='none (active frmMatch,'

    start
    hold "frmSetup\.txtName marked" "New Career"
    came "$box" 0 "New Career"
    # Start with nothing filled in asks for it, once.
    hold "$box" "the setup's Start"
    came "$box" 1 "the setup's Start"
    boxAt=$from
    hold "frmSetup\.txtName marked" "the message's OK"
    from=$boxAt
    came "$box" 1 "the message's OK"

    start
    load
    waitFocus "frmMain\.cmdPlay marked" "PLAY, where a career saved after its draft opens"
    tap alt+t
    waitFocus "frmTraining\..* marked" "Training"
    hold "frmMain\.cmdPlay marked" "Training's OK"
    came "frmMatchRound" 0 "Training's OK"
    onShow frmMain "Training's OK"
    # The first PLAY of a season draws the season's fixture and puts the last season's results away.
    writes="Fixture.qzf Results.qzr"
    hold "frmMatchRound\.cmdStart marked" "PLAY"
    writes=""
    came "frmMatch\." 0 "PLAY"
    played 0 "PLAY"
    # The player's club plays the round's first match.
    hold "frmMatch\.cmdStart marked" "Start Next Match"
    came "$quarter" 0 "Start Next Match"
    hold "frmMatch\.cmdStart marked" "Start Match"
    came "$quarter" 1 "Start Match"
    hold "frmMatch\.cmdStart marked" "Next Quarter"
    came "$quarter" 1 "Next Quarter"
    moves=$(wc -l <"$work/focus")
    tap Return
    waitMove "$moves" "the third quarter"
    waitFocus "frmMatch\.cmdStart marked" "the third quarter"
    tap Return
    waitFocus "frmMatch\.cmdOK marked" "the last quarter"
    hold "\(frmMatchRound\.cmdStart marked\|$told\)" "the match's Finish"
    came "frmMatch\." 0 "the match's Finish"
    putDown "frmMatchRound\.cmdStart marked" "the match's end"
    # Back in the round, Start Next Match has the focus: the next match is between two other clubs, and
    # were it played no focus would move.
    played 1 "the match's Finish"
    # Seven more matches, each with a press of its own, give the round's Finish.
    tap Return Return Return Return Return Return Return
    waitFocus "frmMatchRound\.cmdOK marked" "the round's last match"
    # The round's Finish saves the career, once: the next round, which would save it again, never opens.
    unsaved=$(careerFiles)
    writes=".qzs Fixture.qzf Results.qzr"
    hold "\(frmMain\.cmdPlay marked\|$told\)" "the round's Finish"
    came "frmMatchRound" 0 "the round's Finish"
    putDown "frmMain\.cmdPlay marked" "the round's end"
    writes=""
    [ "$(careerFiles)" != "$unsaved" ] || fail "the round's Finish saved nothing"
    onShow frmMain "the round's Finish"
    # Exit asks whether the player is sure, with the focus on No.
    tabTo "frmMain\.cmdExit" "the career screen's Exit"
    tap Return
    waitFocus "$box" "Exit's question"
    hold "frmMain\..* marked" "Exit's No"
    came "$box" 0 "Exit's No"
    onShow frmMain "Exit's No"
    echo "keys: passed"
    exit 0
fi

start
load

# Each round opens the awards of another level, Tab by Tab from the first; closed, they give the focus back
# to the button that opened them (under a window manager it once went back to the first).
round=1
while [ "$round" -le 5 ]; do
    case $round in
    2) level=Regional ;;
    3) level=State ;;
    4) level=AFL ;;
    *) level=Local ;;
    esac
    keys alt+r
    waitFocus "frmRecords\.cmdLocalAwards marked" "round $round, the records"
    tabTo "frmRecords\.cmd${level}Awards" "round $round, the records"
    keys Return
    waitFocus "frm${level}Awards\.cmdOK marked" "round $round, the awards"
    keys Return
    waitFocus "frmRecords\.cmd${level}Awards marked" "round $round, the awards closed"
    tabTo "frmRecords\.cmdLocalAwards" "round $round, back to the first awards"
    keys shift+Tab
    waitFocus "frmRecords\.cmdOK marked" "round $round, the records' OK"
    keys Return
    waitFocus "frmMain\..* marked" "round $round, the records closed"
    keys alt+t
    waitFocus "frmTraining\..* marked" "round $round, Training"
    # Tab on to Cancel: which control holds the focus first hangs on the money left to train with.
    tabTo "frmTraining\.cmdCancel" "round $round"
    keys Return
    waitFocus "frmMain\..* marked" "round $round, Training closed"
    round=$((round + 1))
done
echo "keys: passed"

#!/bin/bash
# However a run ends, nothing of it is left in the temporary folder (its working folder, Qt's runtime folder
# with --gui when no XDG_RUNTIME_DIR is set), and its status is that of the way it ended: a TERM, INT or HUP
# in a long script, a QUIT, USR1 or ABRT, a KILL of the runner's work or of the runner itself, a SIGPIPE from
# a reader that went away, a TERM while the log waits for a reader, an INT while the output waits for one to
# read it, and with --gui an abort of Qt's own. Run as: signals.sh RUNNER [--gui] (offscreen).
set -eu
# Job control: a job sent to the background keeps INT, which a shell without it would have it ignore.
set -m
# A QUIT or an ABRT would leave a core in the folder the test runs in.
ulimit -c 0
runner=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
# Seconds of ticks at the least, up to the 4,000,000 actions a script takes: each signal comes long before.
{
    echo "show frmMatch"
    for _ in $(seq 1000); do echo "tick frmMatch.tmrMatch 1000000"; done
} >"$work/long.vsc"
# Far more output than a pipe holds: 4.5 MB, printed by `cat`.
yes 'a line of the file that cat prints' | head -n 125000 >"$work/big.txt"
printf 'copy big.txt\ncat big.txt\nexpect shown frmSplash\n' >"$work/big.vsc"
printf 'expect shown frmSplash\n' >"$work/pass.vsc"
# A failure, then a file the test waits for, then the long run.
{ echo "expect shown frmStart"; echo "copy marker = pass.vsc"; cat "$work/long.vsc"; } >"$work/failing.vsc"
mkfifo "$work/log.fifo" "$work/out.fifo"

fail() { echo "signals: $1"; exit 1; }
# Starts the runner in the background with its output in $work/out, its temporary folder $work/tmp.
start() {
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" >"$work/out" 2>&1 &
    pid=$!
}
# Waits until the script runs: its working folder stands in the run's folder.
started() {
    for _ in $(seq 300); do
        if ls "$work/tmp"/* 2>/dev/null | grep -q '^veltrick-scenario-'; then return; fi
        sleep 0.1
    done
    fail "the script never started: $(cat "$work/out")"
}
# The runner's work: the one process the runner at $pid started.
child() {
    for _ in $(seq 300); do
        child=$(pgrep -P "$pid" || true)
        if [ -n "$child" ]; then return; fi
        sleep 0.1
    done
    fail "the runner started no work"
}
# Waits until the runner's work waits in the kernel where $1 (a pattern of /proc/PID/wchan) says.
waiting() {
    child
    for _ in $(seq 300); do
        case $(cat "/proc/$child/wchan" 2>/dev/null) in $1) return ;; esac
        sleep 0.1
    done
    fail "the run never came to wait in $1: it waits in $(cat "/proc/$child/wchan" 2>/dev/null)"
}
# Whether the process $1 runs: a process whose parent has gone may stand unreaped, ended.
running() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
    [ -n "$state" ] && [ "$state" != Z ]
}
# Waits for the runner at $pid to end, and takes its status.
finished() {
    # A runner that did not end on the signal is ended here, and the test fails.
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -s KILL "$pid"
        fail "$1 did not end the run"
    fi
    status=0
    wait "$pid" || status=$?
}
# Checks that nothing is left in the temporary folder, and the status of a run ended by the signal $1.
clean() {
    left=$(ls -A "$work/tmp")
    [ -z "$left" ] || fail "$1 left $left in the temporary folder"
    [ "$status" -eq $((128 + $(kill -l "$1"))) ] || fail "$1 ended the run with status $status: $(cat "$work/out")"
}
# Checks that the run at $pid ends by the signal $1, leaving nothing behind, and says so.
ended() {
    finished "$1"
    clean "$1"
    grep -qx "veltrick-scenario: stopped by SIG$1" "$work/out" || fail "$1: the run said $(cat "$work/out")"
}

# Sent to the runner: each ends the run, which says so, and the runner ends by it.
for signal in TERM INT HUP QUIT USR1 ABRT; do
    start "$@" "$work/long.vsc"
    started
    kill -s "$signal" "$pid"
    ended "$signal"
done

# An INT to the runner's process group, as a Ctrl-C sends it: what the run printed before it stands in
# the output, whose last is written as the run unwinds.
start "$@" "$work/failing.vsc"
for _ in $(seq 300); do
    if ls "$work/tmp"/*/*/marker >/dev/null 2>&1; then break; fi
    sleep 0.1
done
ls "$work/tmp"/*/*/marker >/dev/null 2>&1 || fail "the run never came to its second line: $(cat "$work/out")"
kill -s INT -- "-$pid"
ended INT
grep -q "FAILED shown frmStart" "$work/out" || fail "an INT to the group lost what the run printed: $(cat "$work/out")"

# A KILL of the runner's work: the runner clears what the work left.
start "$@" "$work/long.vsc"
started
child
kill -s KILL "$child"
ended KILL

# A KILL of the runner itself: its work is told with a TERM, and clears its folders as it ends.
start "$@" "$work/long.vsc"
started
child
kill -s KILL "$pid"
finished KILL
for _ in $(seq 300); do
    running "$child" || break
    sleep 0.1
done
! running "$child" || fail "the work went on after a KILL of the runner"
clean KILL

# A reader that went away ends the run by SIGPIPE.
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" "$work/big.vsc" 2>"$work/out" | head -n 1 >/dev/null
status=${PIPESTATUS[0]}
clean PIPE
grep -qx "veltrick-scenario: stopped by SIGPIPE" "$work/out" || fail "PIPE: the run said $(cat "$work/out")"

# A log that waits for a reader (a named pipe no one opens) gives way to a TERM.
start "$@" --log "$work/log.fifo" "$work/pass.vsc"
waiting wait_for_partner
kill -s TERM "$pid"
ended TERM

# Output that waits for a reader (a pipe no one reads, held open here) gives way to an INT.
exec 3<>"$work/out.fifo"
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" "$work/big.vsc" >"$work/out.fifo" 2>"$work/out" 3>&- &
pid=$!
waiting '*pipe_write'
kill -s INT "$pid"
ended INT
exec 3<&-

# A terminal shows each line as it is printed, while the run goes on; a TERM then ends it.
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" script -qfec "exec $runner $* $work/failing.vsc" "$work/typescript" \
    >/dev/null 2>&1 &
terminal=$!
for _ in $(seq 300); do
    if grep -q "FAILED shown frmStart" "$work/typescript" 2>/dev/null; then break; fi
    sleep 0.1
done
grep -q "FAILED shown frmStart" "$work/typescript" || fail "a terminal showed no failure"
! grep -q "passed," "$work/typescript" || fail "a terminal showed the failure only at the end of the run"
pid=$terminal
child
kill -s TERM "$child"
for _ in $(seq 300); do
    kill -0 "$terminal" 2>/dev/null || break
    sleep 0.1
done
wait "$terminal" || true
tr -d '\r' <"$work/typescript" | grep -qx "veltrick-scenario: stopped by SIGTERM" ||
    fail "the terminal showed $(cat "$work/typescript")"
[ -z "$(ls -A "$work/tmp")" ] || fail "a TERM on a terminal left $(ls -A "$work/tmp") in the temporary folder"

# Qt ends the program itself where it finds no platform by the name it is given: an abort.
if [ "${1:-}" = --gui ]; then
    status=0
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" QT_QPA_PLATFORM=no-such-platform "$runner" "$@" "$work/pass.vsc" \
        >"$work/out" 2>&1 || status=$?
    clean ABRT
fi

# An INT the runner was started ignoring, as a background job of a shell without job control is, stays
# ignored: the TERM after it ends the run. Both wait together at the next checkpoint, the INT taken first
# were it held back too.
set +m
start "$@" "$work/long.vsc"
started
kill -s INT "$pid"
kill -s TERM "$pid"
ended TERM
echo "signals: passed"

#!/bin/bash
# A TERM, an INT or a HUP sent to the runner in the middle of a long script, or while it reads one, ends it
# as that signal would, once it has taken its working folder away (and Qt's runtime folder with --gui, when
# no XDG_RUNTIME_DIR is set), as a normal end does: nothing is left in the temporary folder. Run as:
# signals.sh RUNNER [--gui] (offscreen).
set -eu
# Job control: a job sent to the background keeps INT, which a shell without it would have it ignore.
set -m
runner=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
# Hours of ticks: only a signal ends it within the test's time.
{
    echo "show frmMatch"
    for _ in $(seq 1000); do echo "tick frmMatch.tmrMatch 1000000"; done
} >"$work/long.vsc"

fail() { echo "signals: $1"; exit 1; }
# Waits until the script runs: its working folder stands.
started() {
    for _ in $(seq 300); do
        if ls "$work/tmp" | grep -q '^veltrick-scenario-'; then return; fi
        sleep 0.1
    done
    fail "the script never started: $(cat "$work/out")"
}
# Checks that the run at $pid ends by the signal $1, leaving nothing behind.
ended() {
    local signal=$1
    # A runner that did not end on the signal is ended here, and the test fails.
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -s KILL "$pid"
        fail "$signal did not end the run"
    fi
    status=0
    wait "$pid" || status=$?
    left=$(ls -A "$work/tmp")
    [ -z "$left" ] || fail "$signal left $left in the temporary folder"
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$signal ended the run with status $status"
    grep -qx "veltrick-scenario: stopped by SIG$signal" "$work/out" || fail "$signal: the run said $(cat "$work/out")"
}

for signal in TERM INT HUP; do
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" "$work/long.vsc" >"$work/out" 2>&1 &
    pid=$!
    started
    kill -s "$signal" "$pid"
    ended "$signal"
done

# A TERM that comes while a script is read ends the reading at its thousandth line: the line that cannot be
# read after them is never reached. The run waits first for a reader of its log, a named pipe, with TERM held
# back (TERM's bit, 1 << 14, among its blocked signals); the TERM is sent then, and the reading starts only
# once the pipe is opened, so the TERM waits for the reading's checkpoint whatever the machine's load.
{ for _ in $(seq 1000); do echo "# a comment"; done; echo "clikc frmStart.cmdNew"; } >"$work/read.vsc"
mkfifo "$work/log"
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" --log "$work/log" "$work/read.vsc" >"$work/out" 2>&1 &
pid=$!
held=
for _ in $(seq 300); do
    mask=$(awk '/^SigBlk:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    if [ -n "$mask" ] && [ $((0x$mask & 0x4000)) -ne 0 ]; then held=yes; break; fi
    sleep 0.1
done
[ -n "$held" ] || fail "the runner never held TERM back: $(cat "$work/out")"
kill -s TERM "$pid"
timeout 60 cat "$work/log" >"$work/logged" || true
ended TERM
grep -q '^where' "$work/logged" || fail "the run ended before it opened its log: $(cat "$work/out")"
if grep -q FAILED "$work/out"; then fail "a TERM while the script was read: the run said $(cat "$work/out")"; fi

# An INT the runner was started ignoring, as a background job of a shell without job control is, stays
# ignored: the TERM after it ends the run. Both wait together at the next checkpoint, the INT taken first
# were it held back too.
set +m
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" "$work/long.vsc" >"$work/out" 2>&1 &
pid=$!
started
kill -s INT "$pid"
kill -s TERM "$pid"
ended TERM
echo "signals: passed"

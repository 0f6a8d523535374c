#!/bin/bash
# However a run ends, nothing of it is left in the temporary folder (its working folder, Qt's runtime folder
# with --gui when no XDG_RUNTIME_DIR is set), and its status is that of the way it ended: a TERM, INT or HUP
# in a long script, a QUIT, USR1 or ABRT, a KILL of the runner's work or of the runner itself, a SIGPIPE from
# a reader that went away, a TERM while the log waits for a reader, an INT while the output waits for one to
# read it, and with --gui an abort of Qt's own; bursts of a thousand signals, one TERM while the output pipe
# is full, signals the runner was started with blocked, and descriptors 0, 1 or 2 closed at its start.
# Run as: signals.sh RUNNER [--gui] (offscreen).
set -eu
# Job control: a job sent to the background keeps INT, which a shell without it would have it ignore.
set -m
# A QUIT or an ABRT would leave a core in the folder the test runs in.
ulimit -S -c 0
# Where the runner is built with the address sanitizer, it would turn cores off itself, and hide one of the
# runner's own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}disable_coredump=0"
# Absolute, as one case runs from a folder of its own.
runner=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
# Ticks up to the 4,000,000 actions a script takes, each a point where a signal is taken. An optimised
# runner ticks them in a fifth of a second, so a long run is that script many times over, 600 of them: each
# signal comes long before its end.
{
    echo "show frmMatch"
    for _ in $(seq 1000); do echo "tick frmMatch.tmrMatch 1000000"; done
} >"$work/long.vsc"
long=()
for _ in $(seq 600); do long+=("$work/long.vsc"); done
# A long run that acts nothing, and so logs nothing: 300 scripts of checks, a third of a second each.
for _ in $(seq 200000); do echo "expect shown frmSplash"; done >"$work/checks.vsc"
checks=()
for _ in $(seq 300); do checks+=("$work/checks.vsc"); done
# Far more output than a pipe holds: 4.5 MB, printed by `cat`.
yes 'a line of the file that cat prints' | head -n 125000 >"$work/big.txt"
printf 'copy big.txt\ncat big.txt\nexpect shown frmSplash\n' >"$work/big.vsc"
printf 'expect shown frmSplash\n' >"$work/pass.vsc"
# A failure, then a file the test waits for, then the long run.
{ echo "expect shown frmStart"; echo "copy marker = pass.vsc"; cat "$work/long.vsc"; } >"$work/failing.vsc"
mkfifo "$work/log.fifo" "$work/out.fifo"
# Output that a pipe takes only just whole, 67,029 bytes (the pipe takes 65,536), then a file the test waits
# for, then the long run: the run has the rest of that output still to write when a signal comes.
for _ in $(seq 1336); do echo 'a line of the file that cat prints'; done >"$work/fill.txt"
{ printf 'copy fill.txt\ncat fill.txt\ncopy marker = pass.vsc\n'; cat "$work/long.vsc"; } >"$work/fill.vsc"
mkdir "$work/cores"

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
# Waits until the run has come past the line of its first script that makes the file `marker`: the marker
# stands, or the working folder seen goes, as the run moves on to its next script.
marked() {
    local seen=""
    for _ in $(seq 300); do
        if ls "$work/tmp"/*/*/marker >/dev/null 2>&1 || { [ -n "$seen" ] && [ ! -e "$seen" ]; }; then return; fi
        [ -n "$seen" ] || seen=$(ls -d "$work/tmp"/*/veltrick-scenario-* 2>/dev/null | head -n 1)
        sleep 0.1
    done
    fail "the run never came to the line that makes its marker: $(cat "$work/out")"
}
# Sends the signal $1 to the process $2 a thousand times at once, and goes on sending it until that process
# has ended, so that some come while the run ends as well.
burst() {
    for _ in $(seq 1000); do kill -s "$1" "$2" 2>/dev/null || return 0; done
    while kill -s "$1" "$2" 2>/dev/null; do :; done
}
# Starts the command "$@" as start starts the runner, under a parent that writes how it ended to $work/how:
# `status N`, or `signal N` and ` core` after it where it dumped a core; $watcher is that parent.
watched() {
    rm -f "$work/how"
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" perl -e '
        my $pid = fork() // die "fork: $!";
        if ($pid == 0) { exec { $ARGV[1] } @ARGV[1 .. $#ARGV] or die "exec: $!" }
        waitpid($pid, 0);
        open(my $how, ">", $ARGV[0]) or die "$ARGV[0]: $!";
        print $how ($? & 127 ? "signal " . ($? & 127) . ($? & 128 ? " core" : "") : "status " . ($? >> 8)), "\n";
    ' "$work/how" "$@" >"$work/out" 2>&1 &
    watcher=$!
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
    start "$@" "${long[@]}"
    started
    kill -s "$signal" "$pid"
    ended "$signal"
done

# An INT to the runner's process group, as a Ctrl-C sends it: what the run printed before it stands in
# the output, whose last is written as the run unwinds.
start "$@" "$work/failing.vsc" "${long[@]}"
marked
kill -s INT -- "-$pid"
ended INT
grep -q "FAILED shown frmStart" "$work/out" || fail "an INT to the group lost what the run printed: $(cat "$work/out")"

# A KILL of the runner's work: the runner clears what the work left.
start "$@" "${long[@]}"
started
child
kill -s KILL "$child"
ended KILL

# A KILL of the runner itself: its work is told with a TERM, and clears its folders as it ends.
start "$@" "${long[@]}"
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
waiting '*poll*'
kill -s INT "$pid"
ended INT
exec 3<&-

# One TERM ends a run whose output and errors go to a full pipe (`veltrick-scenario ... 2>&1 | sleep 60`),
# while the run waits to write, and while it has output left to write when it takes the TERM: it ends by
# it, with no second signal, and unprinted what the pipe no longer takes (its `stopped by` line too).
for script in big fill; do
    exec 3<>"$work/out.fifo"
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" "$work/$script.vsc" "${long[@]}" \
        >"$work/out.fifo" 2>&1 3>&- &
    pid=$!
    if [ $script = big ]; then
        waiting '*poll*'
    else
        marked
    fi
    kill -s TERM "$pid"
    finished "one TERM with the output pipe full ($script.vsc)"
    clean TERM
    exec 3<&-
done

# A terminal shows each line as it is printed, while the run goes on; a TERM then ends it. script(1) hands
# its command to $SHELL as one line, so each word is quoted for any shell: a clone's path may hold a space.
line="exec"
for word in "$runner" "$@" "$work/failing.vsc" "${long[@]}"; do
    line="$line '${word//\'/\'\\\'\'}'"
done
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" script -qfec "$line" \
    "$work/typescript" >/dev/null 2>&1 &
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

# A burst of a thousand signals ends the run as one would: by that signal, saying so, and with no core of
# the runner's own where cores are on (the run's work dumps its own, which the runner keeps, saying where).
# Each keeps the failure printed before it: a burst of TERMs or HUPs, which the run takes where it can
# unwind, and a QUIT, which ends the work where it stands, what else it had still to print unprinted.
# Cores are turned on only where they are written in the folder a process runs in, here $work/cores, and
# not handed to a collector of the system's or written in a folder of its own.
cd "$work/cores"
case $(cat /proc/sys/kernel/core_pattern) in
    /* | '|'*) ;;
    *) ulimit -S -c "$(ulimit -H -c)" ;;
esac
# Whether a process that ends by a QUIT dumps a core here: the hard limit may keep cores off.
watched sh -c 'kill -s QUIT $$'
wait "$watcher" || true
cores=yes
grep -qx "signal 3 core" "$work/how" || { cores=no; echo "signals: no core is dumped here: none is looked for"; }
for signal in TERM QUIT HUP; do
    watched "$runner" "$@" "$work/failing.vsc" "${long[@]}"
    # The runner: the one process the watcher started.
    pid=$watcher
    child
    marked
    burst "$signal" "$child"
    finished "a burst of $signal"
    how=$(cat "$work/how")
    status=$((128 + ${how//[^0-9]/}))
    if [ "$signal" = QUIT ] && [ "$cores" = yes ]; then
        kept=$(sed -n 's/^veltrick-scenario: the core it dumped is kept: //p' "$work/out")
        case $kept in
            "$work/tmp"/veltrick-scenario-*/?*) ;;
            *) fail "a burst of QUIT kept no core: $(cat "$work/out")" ;;
        esac
        rm -r "$(dirname "$kept")"
    fi
    clean "$signal"
    [ "$cores" = no ] || [ "$how" = "signal $(kill -l "$signal")" ] ||
        fail "a burst of $signal: the runner ended by $how"
    grep -qx "veltrick-scenario: stopped by SIG$signal" "$work/out" ||
        fail "a burst of $signal: the run said $(cat "$work/out")"
    grep -q "FAILED shown frmStart" "$work/out" ||
        fail "a burst of $signal lost what the run printed: $(cat "$work/out")"
    rm -f "$work/cores"/*
done
ulimit -S -c 0
cd - >/dev/null
# A QUIT that ends the runner's work, with a burst of HUPs to the runner: it ends as the work did.
start "$@" "${long[@]}"
started
child
kill -s QUIT "$child"
burst HUP "$pid"
ended QUIT

# The signals that end a run come through even where the runner was started with them blocked.
for to in runner work; do
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" perl -MPOSIX -e \
        'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGTERM, SIGINT)) or die; exec { $ARGV[0] } @ARGV or die' \
        "$runner" "$@" "${long[@]}" >"$work/out" 2>&1 &
    pid=$!
    started
    child
    if [ $to = runner ]; then kill -s TERM "$pid"; ended TERM; else kill -s INT "$child"; ended INT; fi
done

# A descriptor 0, 1 or 2 closed at the start is /dev/null in the run's work, and no file of the run's (its
# log here) takes its number, where what is written there would land in it.
for descriptor in 0 1 2; do
    case $descriptor in
        0) env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" --log "$work/log" "${checks[@]}" \
               <&- >"$work/out" 2>&1 & ;;
        1) env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" --log "$work/log" "${checks[@]}" \
               >&- 2>"$work/out" & ;;
        2) env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" --log "$work/log" "${checks[@]}" \
               >"$work/out" 2>&- & ;;
    esac
    pid=$!
    started
    child
    log=$(readlink -f "$work/log")
    for standard in 0 1 2; do
        opened=$(readlink "/proc/$child/fd/$standard" || true)
        if [ $standard = $descriptor ]; then
            [ "$opened" = /dev/null ] || fail "descriptor $descriptor closed at the start is $opened in the run"
        else
            [ "$opened" != "$log" ] || fail "the log took descriptor $standard, with $descriptor closed"
        fi
    done
    kill -s TERM "$pid"
    if [ $descriptor = 2 ]; then finished TERM; clean TERM; else ended TERM; fi
done

# An INT the runner was started ignoring, as a background job of a shell without job control is, stays
# ignored: the TERM after it ends the run. The first that comes is the one taken, and so the INT, sent
# first, would end the run were it not ignored.
set +m
start "$@" "${long[@]}"
started
kill -s INT "$pid"
kill -s TERM "$pid"
ended TERM
echo "signals: passed"

#!/bin/bash
# A core the runner's work dumps (a QUIT, an ABRT or a SEGV to it, cores on and written in the folder the
# process is in) is kept in the run's folder, the rest of which goes, and the runner says where: the work
# runs in a working folder, which would otherwise go with the core in it. Run as: cores.sh RUNNER.
set -eu
# Job control: a job sent to the background keeps QUIT, which a shell without it would have it ignore.
set -m
runner=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp" "$work/probe"
fail() { echo "cores: $1"; exit 1; }
skip() { echo "cores: skipped: $1"; exit 0; }

# Cores are looked for only where the kernel writes them in the folder a process is in: a pattern that is
# absolute, or a pipe to a collector of the system's, sends them elsewhere, and the test may not change it.
pattern=$(cat /proc/sys/kernel/core_pattern)
case $pattern in
    /* | '|'*) skip "the kernel's core_pattern \"$pattern\" sends cores outside the folder a process is in" ;;
esac
ulimit -S -c "$(ulimit -H -c)"
[ "$(ulimit -c)" != 0 ] || skip "the hard limit on cores (ulimit -H -c) is 0 here"
# The address sanitizer would turn cores off in the runner's work, and take its SEGV for a report of its own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}disable_coredump=0:handle_segv=0"
(cd "$work/probe" && sh -c 'kill -s QUIT $$') 2>/dev/null || true
[ -n "$(ls -A "$work/probe")" ] || skip "a process ended by a QUIT dumps no core here"

# Scripts that run for minutes together (each stops at the most actions a script may take): a signal
# comes long before their end.
{
    echo "show frmMatch"
    for _ in $(seq 1000); do echo "tick frmMatch.tmrMatch 1000000"; done
} >"$work/long.vsc"
long=()
for _ in $(seq 600); do long+=("$work/long.vsc"); done

# Whether every thread of the process has stopped.
stopped() {
    local task
    for task in /proc/"$1"/task/*/stat; do
        [ "$(sed 's/.*) //' "$task" 2>/dev/null | cut -d ' ' -f 1)" = T ] || return 1
    done
}
# The core goes to the folder the work is in when the signal comes: a script's working folder, in the run's
# folder, while a script runs; the folder the runner was started in between two scripts, which a loaded
# machine can make long. So the work is stopped, and the signal sent only while it stands in a working
# folder; else it goes on, and is stopped again a moment later. A stopped process takes a signal whose
# default dumps a core before it runs anything more, so the core is written where the folder was read.
signalInAScript() {  # CHILD SIGNAL
    local cwd
    while kill -s STOP "$1" 2>/dev/null; do
        until stopped "$1"; do
            [ -d "/proc/$1" ] || return 1
            sleep 0.01
        done
        cwd=$(readlink "/proc/$1/cwd") || return 1
        case $cwd in
            "$work/tmp"/veltrick-scenario-*/?*)
                kill -s "$2" "$1"
                kill -s CONT "$1"
                return 0
                ;;
        esac
        kill -s CONT "$1"
        sleep 0.05
    done
    return 1
}

for signal in QUIT ABRT SEGV; do
    cd "$work"
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "${long[@]}" >"$work/out" 2>&1 &
    pid=$!
    child=""
    # However long a loaded machine takes to start it, ctest's time limit bounding the wait.
    while [ -z "$child" ] && kill -0 "$pid" 2>/dev/null; do
        child=$(pgrep -P "$pid" || true)
        [ -n "$child" ] || sleep 0.1
    done
    [ -n "$child" ] || fail "the runner started no work: $(tail -c 2000 "$work/out")"
    signalInAScript "$child" "$signal" ||
        fail "a $signal: the work ended before it stood in a script's folder: $(tail -c 2000 "$work/out")"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] ||
        fail "a $signal ended the run with $status: $(tail -c 2000 "$work/out")"
    kept=$(sed -n 's/^veltrick-scenario: the core it dumped is kept: //p' "$work/out")
    [ -n "$kept" ] || fail "a $signal: the run named no core: $(tail -c 2000 "$work/out")"
    # In the run's folder, of which nothing else is left.
    case $kept in
        "$work/tmp"/veltrick-scenario-*/?*) ;;
        *) fail "a $signal: the core is kept at $kept, not in the run's folder" ;;
    esac
    [ "$(ls -A "$work/tmp")" = "$(basename "$(dirname "$kept")")" ] ||
        fail "a $signal left $(ls -A "$work/tmp") in the temporary folder"
    [ "$(ls -A "$(dirname "$kept")")" = "$(basename "$kept")" ] ||
        fail "a $signal left $(ls -A "$(dirname "$kept")") beside the core"
    # A core of ELF's: its type, 4, in the two bytes after the identification.
    [ "$(head -c 4 "$kept" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "a $signal: $kept is no ELF file"
    [ "$(od -An -tu1 -j16 -N2 "$kept" | tr -s ' ')" = ' 4 0' ] || fail "a $signal: $kept is no core"
    [ -z "$(ls -A "$work" | grep -v -x -e tmp -e probe -e out -e long.vsc)" ] ||
        fail "a $signal left a file in the folder the runner was started in"
    rm -r "$work/tmp"/*
done
echo "cores: passed"

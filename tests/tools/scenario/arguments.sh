#!/bin/sh
# What the runner makes of its arguments, and of a log it cannot write: --help prints the usage, an option
# it does not know is refused as one, and an empty name as a script or a folder is refused before any
# run; after `--` every argument is a script, with --gui too; a log or an output the disk will not take
# ends the run non-zero, saying so; a run started with CHLD ignored ends with its status all the same.
# None of these leaves anything in the temporary folder, Qt's runtime files included when no
# XDG_RUNTIME_DIR is set. Run as: arguments.sh RUNNER [--gui] (offscreen).
set -eu
runner=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
cd "$work"
printf 'expect shown frmSplash\n' >pass.vsc
printf 'expect shown frmSplash\n' >./-dash.vsc
# Named as Qt's own option, with the platform's name after it.
printf 'expect shown frmSplash\n' >./-platform
printf 'expect shown frmSplash\n' >x.vsc
# Far more log than the log's buffer holds, so that a write fails while the script runs.
printf 'show frmMatch\ntick frmMatch.tmrMatch 2000\nexpect shown frmMatch\n' >ticks.vsc

fail() { echo "arguments: $1"; exit 1; }
usage='usage: veltrick-scenario [--gui] [--hand-over] [--snaps DIR] [--keep] [--log FILE] [--rewrite-expected] [--] SCRIPT...'
# Runs the runner with the arguments given, in the temporary folder; its output and status in $out.
run() {
    status=0
    out=$(env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" 2>&1) || status=$?
    left=$(ls -A "$work/tmp")
    [ -z "$left" ] || fail "$* left $left in the temporary folder"
}
# The usage on stdout alone, and a success.
status=0
out=$(env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" --help 2>/dev/null) || status=$?
[ "$status" -eq 0 ] && [ "$out" = "$usage" ] || fail "--help ended $status, saying: $out"

run "$@" --bogus pass.vsc
[ "$status" -eq 2 ] && [ "$out" = "unknown option --bogus
$usage" ] || fail "an unknown option ended $status, saying: $out"

run "$@" pass.vsc ""
[ "$status" -eq 2 ] && [ "$out" = "an empty argument names no script
$usage" ] || fail "an empty script ended $status, saying: $out"

for flag in --snaps --log; do
    run "$@" "$flag" "" pass.vsc
    [ "$status" -eq 2 ] && [ "$out" = "$flag needs a value, not an empty one
$usage" ] || fail "an empty $flag ended $status, saying: $out"
done

# A game handed to a player needs a window to be played in.
case " $* " in
*" --gui "*) ;;
*)
    run "$@" --hand-over pass.vsc
    [ "$status" -eq 2 ] && [ "$out" = "--hand-over needs --gui" ] || fail "--hand-over alone ended $status, saying: $out"
    ;;
esac

# After --, a name that starts with a dash is a script, one that Qt would take for its option too.
run "$@" -- -dash.vsc
[ "$status" -eq 0 ] || fail "a script after -- ended $status, saying: $out"
run "$@" -- -platform x.vsc
[ "$status" -eq 0 ] && [ "$out" = "2 passed, 0 failed" ] || fail "-- -platform x.vsc ended $status, saying: $out"

# Started with CHLD ignored, as a parent may leave it, the runner still waits for its work and ends with
# the work's status, a failure's here.
printf 'expect shown frmStart\n' >fail.vsc
status=0
out=$(env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" bash -c 'trap "" CHLD; exec "$0" "$@"' "$runner" "$@" fail.vsc 2>&1) ||
    status=$?
[ "$status" -eq 1 ] || fail "a failing script, CHLD ignored, ended $status, saying: $out"
[ -z "$(ls -A "$work/tmp")" ] || fail "a run with CHLD ignored left $(ls -A "$work/tmp") in the temporary folder"

if [ -w /dev/full ]; then
    # The log's last lines reach the disk at its close: the run passed, but its log is not whole.
    run "$@" --log /dev/full pass.vsc
    [ "$status" -eq 2 ] && [ "$out" = "1 passed, 0 failed
cannot write the log /dev/full" ] || fail "a log on a full disk ended $status, saying: $out"
    # A write that fails on the way stops the script at the action that wrote it.
    run "$@" --log /dev/full ticks.vsc
    [ "$status" -ne 0 ] || fail "a log that failed on the way passed"
    echo "$out" | grep -q "^ticks.vsc:2: FAILED the log could not be written$" ||
        fail "a log that failed on the way said: $out"
    # Nor is an output that the disk would not take a silent pass, the usage's as a run's.
    for argument in pass.vsc --help; do
        status=0
        out=$(env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" "$argument" 2>&1 >/dev/full) || status=$?
        [ "$status" -eq 2 ] && [ "$out" = "cannot write the output" ] ||
            fail "$argument with its output on a full disk ended $status, saying: $out"
    done
    [ -z "$(ls -A "$work/tmp")" ] || fail "a run on a full disk left $(ls -A "$work/tmp") in the temporary folder"
fi
echo "arguments: passed"

#!/usr/bin/env bash
# What the Debian 13 try's steps and the other users can reach, with stubs (tests/tryDebian13/stubs) in
# place of its steps: run at a terminal where the user has typed, no step holds the terminal nor can open
# it (each stub notes any handle it finds, and what it read through it); during a step, no one else may
# list the try's folder nor open anything in it but the root; and after a KILL, the command the try's
# head gives ends the step that still runs, and the removal it gives then leaves nothing. Needs neither
# root nor the network; as root it runs as nobody, since the try refuses root.
# Run as: reach_test.sh scripts/try_debian13.sh
# shellcheck source-path=SCRIPTDIR source=running.sh
source "$(dirname -- "$0")/running.sh"

# A whole run at a terminal (script(1)'s), whose user typed a line before any step started, started with
# one more descriptor on that terminal, as some terminals leave open.
dir="$work/terminal"
mkdir "$dir" "$dir/tmp"
status=0
# shellcheck disable=SC2016 # $TRY is for the shell that script(1) starts.
printf 'typed-secret-123\n' \
    | STUB_LOG="$dir/log" TMPDIR="$dir/tmp" TRY="$work/project/scripts/try_debian13.sh" timeout 30 \
        script --quiet --return --command 'exec bash "$TRY" 7<>/dev/tty' /dev/null > "$dir/out" 2>&1 \
    || status=$?
[ "$status" -eq 0 ] || report "a run at a terminal" "status $status: $(cat "$dir/out")"
if grep -e 'terminal' -e 'typed-secret' "$dir/log"; then
    report "a run at a terminal" "a step could read the terminal"
fi
grep -qx 'started inside:/root/veltrick.files' "$dir/log" \
    || report "a run at a terminal" "not every step ran: $(cat "$dir/log")"

# During a step, the paths under TMPDIR that other users may open: any they may read, list or enter,
# below folders they may enter. Only the try's folder (enter, not list) and the root in it may be.
dir="$work/modes"
startTry "$dir" STUB_BLOCK=inside:test
awaitBlock "the folder's modes" inside:test 20
folder="$(find "$dir/tmp" -mindepth 1 -maxdepth 1)"
opened="$(find "$dir/tmp" -mindepth 1 \( -type d ! -perm -o=x -prune \) -o -perm /o=rwx -print \
          | grep -vxF -e "$folder" | grep -vF -e "$folder/root/" -e "$folder/root" || :)"
[ -z "$opened" ] || report "the folder's modes" "others may open: $opened"
[ "$(stat -c %A "$folder")" = drwx--x--x ] || report "the folder's modes" "$(stat -c %A "$folder") $folder"
kill -TERM "$run" 2>/dev/null || :
checkEnd "the folder's modes" 143 10

# A KILL leaves the step running; the head's commands, with the folder's name and the stubs' ranges, end
# it and then remove the folder.
dir="$work/killed"
startTry "$dir" STUB_BLOCK=inside:test
awaitBlock "after a KILL" inside:test 20
folder="$(find "$dir/tmp" -mindepth 1 -maxdepth 1)"
kill -KILL "$run" 2>/dev/null || :
{ wait "$run"; } 2>/dev/null || :
ending="$(sed -n 's/^#   \(pkill .*\)/\1/p' "$script")"
removing="$(sed -n 's/^#   \(unshare .* rm .*\)/\1/p' "$script")"
ending="${ending//FOLDER/$(printf '%q' "$folder")}"
removing="${removing//FOLDER/$(printf '%q' "$folder")}"
removing="${removing//FIRST,1,COUNT/100000,1,65536}"
if [ -z "$ending" ] || [ -z "$removing" ]; then
    report "after a KILL" "the head gives no command to end the step or to remove the folder"
else
    USER="$(id -un)" eval "$ending" || report "after a KILL" "'$ending' failed"
    wait "$reader" || report "after a KILL" "a process of the step still runs"
    STUB_LOG="$dir/log" eval "$removing" || report "after a KILL" "'$removing' failed"
    [ -z "$(ls -A "$dir/tmp")" ] || report "after a KILL" "TMPDIR holds: $(ls -AR "$dir/tmp")"
fi

finish 3

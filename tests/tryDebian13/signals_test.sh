#!/usr/bin/env bash
# The Debian 13 try's signal path, with stubs (tests/tryDebian13/stubs) in place of its slow steps: a
# step is held until a TERM or an INT (one, two 0.3 s apart, a burst of 50, or a Ctrl-C's INT to the
# whole process group) reaches the try, which was started with & from this script. Each case must end
# the try within seconds with the signal's status, end every process the stubs started, and leave TMPDIR
# as it was. Then a whole run passes every step in order and leaves nothing, VELTRICK_TRY_KEEP=1 or not,
# and so does one whose user has a large enough range of subordinate ids only after a small one; a
# failing step leaves nothing, and one kept by VELTRICK_TRY_KEEP=1 is named with the command that removes
# it. The stubs check each step's own namespaces and the removal's flags. Needs neither root nor the
# network; as root it runs as nobody, since the try refuses root.
# Run as: signals_test.sh scripts/try_debian13.sh
# shellcheck source-path=SCRIPTDIR source=running.sh
source "$(dirname -- "$0")/running.sh"

index=0
# step the stub holds | the signal | status
cases=(
    "apt-get|TERM|143"
    "mmdebstrap|TERM TERM|143"
    "mmdebstrap|TERM burst|143"
    "git|INT|130"
    "inside:-|TERM|143"
    "inside:scripts/setup.sh|group INT|130"
    "inside:test|INT INT|130"
    "inside:veltrick|TERM|143"
    "inside:deb|INT|130"
    "inside:/root/veltrick.files|TERM|143"
)
for row in "${cases[@]}"; do
    IFS='|' read -r step signal status <<< "$row"
    name="$signal while $step runs"
    dir="$work/case-$((++index))"
    startTry "$dir" STUB_BLOCK="$step"
    awaitBlock "$name" "$step" 20
    # A try that has already ended is reported by checkEnd, not here.
    case "$signal" in
        "group INT") kill -INT -- "-$run" ;;
        # A burst, so that more come while the first is being acted on.
        *" burst") for _ in $(seq 50); do kill "-${signal% *}" "$run"; done ;;
        # The second may come when the try has already ended.
        *" "*) kill "-${signal% *}" "$run"; sleep 0.3; kill "-${signal#* }" "$run" ;;
        *) kill "-$signal" "$run" ;;
    esac 2>/dev/null || :
    checkEnd "$name" "$status" 10
    grep -qxF removal "$dir/log" || report "$name" "the folder was not removed from inside a namespace"
done

# A whole run takes every step in order, and removes its folder even when asked to keep it after a failure.
# The archive search asks apt twice: for every source, and for those it has read.
steps="apt-get apt-get mmdebstrap git inside:- inside:scripts/setup.sh inside:libbenchmark-dev inside:test"
steps+=" inside:veltrick inside:deb inside:/root/veltrick.files"
dir="$work/whole"
startTry "$dir" VELTRICK_TRY_KEEP=1
checkEnd "a whole run" 0 20
[ "$(sed -n 's/^started //p' "$dir/log" | tr '\n' ' ')" = "$steps " ] \
    || report "a whole run" "the steps were: $(cat "$dir/log")"
# A user whose first range of ids is too small may have a second that is large enough.
dir="$work/second"
startTry "$dir" STUB_SUBUIDS="100000 1000,300000 65536" STUB_SUBGIDS="100000 65535,200000 70000"
checkEnd "a second range of ids" 0 20
dir="$work/failing"
startTry "$dir" STUB_FAIL=inside:test
checkEnd "a failing step" 1 20

# Kept, the folder stays with a command that removes it; run, that command leaves TMPDIR empty.
dir="$work/kept"
startTry "$dir" STUB_FAIL=mmdebstrap VELTRICK_TRY_KEEP=1
wait "$run" || :
wait "$reader" || :
removal="$(sed -n '/remove them with:$/{n;p}' "$dir/out")"
if [ -z "$(ls -A "$dir/tmp")" ] \
    || [[ "$removal" != "unshare --map-user=0 "*" rm -rf --one-file-system -- "* ]]; then
    report "a kept folder" "$(cat "$dir/out")"
else
    STUB_LOG="$dir/log" eval "$removal"
    [ -z "$(ls -A "$dir/tmp")" ] || report "a kept folder" "its removal left: $(ls -AR "$dir/tmp")"
fi

finish $(( ${#cases[@]} + 4 ))

#!/usr/bin/env bash
# The Debian 13 try's signal path, with stubs (tests/tryDebian13/stubs) in place of its slow steps: a
# step is held until a TERM or an INT (one, two 0.3 s apart, a burst of 50, or a Ctrl-C's INT to the
# whole process group) reaches the try, which was started with & from this script. Each case must end
# the try within seconds with the signal's status, end every process the stubs started, and leave TMPDIR
# as it was. Then a whole run passes every step in order, a failing step leaves nothing, and one kept by
# VELTRICK_TRY_KEEP=1 is named with the command that removes it. Needs neither root nor the network; as
# root it runs as nobody, since the try refuses root.
# Run as: signals_test.sh scripts/try_debian13.sh
set -euo pipefail
if [ "$EUID" -eq 0 ]; then
    # Nobody may be unable to read the checkout (in root's home, say), so it runs a copy.
    copy="$(mktemp -d)"
    chmod 755 "$copy"
    cp -R "$(dirname -- "$0")" "$copy/tests"
    cp "$1" "$copy/try_debian13.sh"
    status=0
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        bash "$copy/tests/$(basename -- "$0")" "$copy/try_debian13.sh" || status=$?
    rm -rf "$copy"
    exit "$status"
fi
script="$(realpath -e "$1")"
stubs="$(dirname -- "$(realpath -e "$0")")/stubs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work" PATH="$stubs:$PATH"

# A project holding the try, for the try to clone.
mkdir -p "$work/project/scripts"
cp "$script" "$work/project/scripts/"

index=0
failed=()
report() {  # CASE WHAT
    echo "FAILED $1: $2"
    [[ " ${failed[*]} " == *" $1 "* ]] || failed+=("$1")
}

# Starts the try in the background in a process group of its own, with fd 9 writing to a named pipe that
# the stubs' processes inherit: the pipe's reader sees its end once the last of them has ended.
startTry() {  # DIR [VARIABLE=VALUE]...
    local dir="$1"
    shift
    mkdir "$dir" "$dir/tmp"
    mkfifo "$dir/alive"
    timeout 20 cat "$dir/alive" > /dev/null &
    reader=$!
    setsid env STUB_LOG="$dir/log" TMPDIR="$dir/tmp" "$@" bash "$work/project/scripts/try_debian13.sh" \
        > "$dir/out" 2>&1 9> "$dir/alive" &
    try=$!
}

# Waits up to $2 seconds for the try to end, and checks its status $1, that every stub's process has
# ended, and that TMPDIR is empty.
checkEnd() {  # CASE STATUS SECONDS
    local status=0 waited=0
    while kill -0 "$try" 2>/dev/null && [ "$waited" -lt "$(($3 * 10))" ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$try" 2>/dev/null; then
        report "$1" "still running after $3 s"
        kill -KILL -- "-$try" 2>/dev/null
    fi
    wait "$try" || status=$?
    [ "$status" -eq "$2" ] || report "$1" "status $status, wanted $2: $(cat "$dir/out")"
    wait "$reader" || report "$1" "a process of a step still runs"
    [ -z "$(ls -A "$dir/tmp")" ] || report "$1" "TMPDIR holds: $(ls -AR "$dir/tmp")"
}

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
)
for row in "${cases[@]}"; do
    IFS='|' read -r step signal status <<< "$row"
    name="$signal while $step runs"
    dir="$work/case-$((++index))"
    startTry "$dir" STUB_BLOCK="$step"
    waited=0
    until grep -qxF "blocking $step" "$dir/log" 2>/dev/null || [ "$waited" -ge 200 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if [ "$waited" -ge 200 ]; then
        report "$name" "the step never started: $(cat "$dir/log" "$dir/out" 2>/dev/null)"
    fi
    case "$signal" in
        "group INT") kill -INT -- "-$try" ;;
        # A burst, so that more come while the first is being acted on.
        *" burst") for _ in $(seq 50); do kill "-${signal% *}" "$try" 2>/dev/null || :; done ;;
        # The second may come when the try has already ended.
        *" "*) kill "-${signal% *}" "$try"; sleep 0.3; kill "-${signal#* }" "$try" 2>/dev/null || : ;;
        *) kill "-$signal" "$try" ;;
    esac
    checkEnd "$name" "$status" 10
    grep -qxF removal "$dir/log" || report "$name" "the folder was not removed from inside a namespace"
done

# A whole run takes every step in order; a failing step stops it and leaves nothing.
# The archive search asks apt twice: for every source, and for those it has read.
steps="apt-get apt-get mmdebstrap git inside:- inside:scripts/setup.sh inside:libbenchmark-dev inside:test"
steps+=" inside:veltrick"
dir="$work/whole"
startTry "$dir"
checkEnd "a whole run" 0 20
[ "$(sed -n 's/^started //p' "$dir/log" | tr '\n' ' ')" = "$steps " ] \
    || report "a whole run" "the steps were: $(cat "$dir/log")"
dir="$work/failing"
startTry "$dir" STUB_FAIL=inside:test
checkEnd "a failing step" 1 20

# Kept, the folder stays with a command that removes it; run, that command leaves TMPDIR empty.
dir="$work/kept"
startTry "$dir" STUB_FAIL=mmdebstrap VELTRICK_TRY_KEEP=1
wait "$try" || :
wait "$reader" || :
removal="$(sed -n '/remove them with:$/{n;p}' "$dir/out")"
if [ -z "$(ls -A "$dir/tmp")" ] \
    || [[ "$removal" != "unshare --map-user=0 "*" rm -rf --one-file-system -- "* ]]; then
    report "a kept folder" "$(cat "$dir/out")"
else
    STUB_LOG="$dir/log" eval "$removal"
    [ -z "$(ls -A "$dir/tmp")" ] || report "a kept folder" "its removal left: $(ls -AR "$dir/tmp")"
fi

echo "$(( ${#cases[@]} + 3 - ${#failed[@]} )) passed, ${#failed[@]} failed"
[ "${#failed[@]}" -eq 0 ]

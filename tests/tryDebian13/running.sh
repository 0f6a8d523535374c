# shellcheck shell=bash
# What the tests that run the Debian 13 try with its stubs (tests/tryDebian13/stubs) share: as root they
# rerun themselves as nobody, since the try refuses root; then a project holding the try for it to clone,
# and the means to start it and to check how it ended. Sourced by a test run as: TEST scripts/try_debian13.sh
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

# Waits up to 20 s for the stub of step $2 to start and block.
awaitBlock() {  # CASE STEP
    local waited=0
    until grep -qxF "blocking $2" "$dir/log" 2>/dev/null || [ "$waited" -ge 200 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    [ "$waited" -lt 200 ] || report "$1" "the step never started: $(cat "$dir/log" "$dir/out" 2>/dev/null)"
}

# Waits up to $3 seconds for the try to end, and checks its status $2, that every stub's process has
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

# Prints the closing line and ends with the result; $1 is the number of cases.
finish() {
    echo "$(( $1 - ${#failed[@]} )) passed, ${#failed[@]} failed"
    [ "${#failed[@]}" -eq 0 ]
}

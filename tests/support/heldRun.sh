# shellcheck shell=bash
# What the tests that stop a script of the project's at one of its steps share (.ci/run's, the Debian 13
# try's): the cases noted as they fail, the run started and watched until every process it started has
# ended, a step awaited until it holds, and how the run ended. Sourced by a test, which defines
# leftBehind: it prints what a run left that it should have removed, or nothing.

failed=()
report() {  # CASE WHAT
    echo "FAILED $1: $2"
    [[ " ${failed[*]} " == *" $1 "* ]] || failed+=("$1")
}

# Starts COMMAND in the background in a session and process group of its own, its output in DIR/out, with
# fd 9 writing to a named pipe that every process it starts inherits: the pipe's reader, given up after
# SECONDS, sees its end once the last of them has ended. Sets dir, run (the command's pid, its group's and
# session's id) and reader.
startRun() {  # DIR SECONDS COMMAND...
    dir="$1"
    mkfifo "$dir/alive"
    timeout "$2" cat "$dir/alive" > /dev/null &
    reader=$!
    shift 2
    setsid "$@" > "$dir/out" 2>&1 9> "$dir/alive" &
    run=$!
}

# Waits up to $3 seconds for step $2 to start and hold, as its stub notes in DIR/log.
awaitBlock() {  # CASE STEP SECONDS
    local waited=0
    until grep -qxF "blocking $2" "$dir/log" 2>/dev/null || [ "$waited" -ge "$(($3 * 10))" ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    [ "$waited" -lt "$(($3 * 10))" ] || report "$1" "the step never held: $(cat "$dir/log" "$dir/out" 2>/dev/null)"
}

# Waits up to $3 seconds for the run to end, and checks its status $2, that every process it started has
# ended, and that it left nothing behind.
checkEnd() {  # CASE STATUS SECONDS
    local status=0 waited=0 left
    while kill -0 "$run" 2>/dev/null && [ "$waited" -lt "$(($3 * 10))" ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$run" 2>/dev/null; then
        report "$1" "still running after $3 s"
        kill -KILL -- "-$run" 2>/dev/null
    fi
    wait "$run" || status=$?
    [ "$status" -eq "$2" ] || report "$1" "status $status, wanted $2: $(cat "$dir/out")"
    wait "$reader" || report "$1" "a process of a step still runs"
    left="$(leftBehind)"
    [ -z "$left" ] || report "$1" "$left"
}

# Prints the closing line and ends with the result; $1 is the number of cases.
finish() {
    echo "$(($1 - ${#failed[@]})) passed, ${#failed[@]} failed"
    [ "${#failed[@]}" -eq 0 ]
}

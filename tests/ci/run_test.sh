#!/usr/bin/env bash
# .ci/run's clean-up, on a project of stubs in place of the real one: its set-up and its `make test` each
# log that they run and may hold (with a child in the step's session and one in a session of its own)
# until a TERM, an INT or a HUP reaches the run, started with & from this script, or until a Ctrl-C's INT
# reaches its whole process group. Each case must end the run within seconds with the signal's status,
# end every process the steps started, and leave no copy of the project under /var/tmp. A whole run, and
# one whose first half fails, must leave nothing either. Needs root, as .ci/run does all this only as
# root; the account is nobody.
# Run as: run_test.sh .ci/run
set -euo pipefail
if [ "$EUID" -ne 0 ]; then
    echo "skipped: .ci/run makes its copies only as root"
    exit 77
fi
script="$(realpath -e "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Nobody passes through to write the log.
chmod 711 "$work"
project="$work/project"
mkdir -p "$project/.ci" "$project/scripts"
cp "$script" "$project/.ci/run"
# A step holds when STUB_BLOCK names it: "setup", or "test:USER" for the `make test` of that user.
cat > "$project/scripts/setup.sh" <<'STUB'
echo "started setup" >> "$STUB_LOG"
if [ "$STUB_BLOCK" = setup ]; then
    sleep 600 & setsid sleep 600 &
    echo "blocking setup" >> "$STUB_LOG"
    wait
fi
STUB
# Its recipes begin with > rather than a tab, which this file's indents may not hold.
cat > "$project/Makefile" <<'STUB'
.RECIPEPREFIX = >
test:
> @echo "started test:$$(id -un)" >> "$$STUB_LOG"
> @mkdir -p build && head -c 1048576 /dev/zero > build/part
> @if [ "$$STUB_BLOCK" = "test:$$(id -un)" ]; then \
>     sleep 600 & setsid sleep 600 & \
>     echo "blocking test:$$(id -un)" >> "$$STUB_LOG"; wait; \
>     fi
> @[ "$$STUB_FAIL" != "test:$$(id -un)" ]
STUB

failed=()
report() {  # CASE WHAT
    echo "FAILED $1: $2"
    [[ " ${failed[*]} " == *" $1 "* ]] || failed+=("$1")
}

# Starts the run in the background, on the project marked as this run's alone, to find its copies among
# others' under /var/tmp, in a process group of its own, with fd 9 writing to a named pipe that
# every process it starts inherits: the pipe's reader sees its end once the last of them has ended. A
# background job of a shell without job control starts with INT ignored, which its own shell could then
# not trap: the run starts with INT as a terminal's job has it.
startRun() {  # DIR [VARIABLE=VALUE]...
    dir="$1"
    shift
    mkdir "$dir"
    rm -f "$project"/mark-*
    mark="mark-$$-${dir##*/}"
    touch "$project/$mark"
    touch "$dir/log"
    chmod 666 "$dir/log"
    mkfifo "$dir/alive"
    timeout 60 cat "$dir/alive" > /dev/null &
    reader=$!
    setsid env --default-signal=INT VELTRICK_CI_USER=nobody STUB_LOG="$dir/log" STUB_BLOCK= STUB_FAIL= "$@" \
        bash "$project/.ci/run" > "$dir/out" 2>&1 9> "$dir/alive" &
    run=$!
}

# Waits up to 30 s for step $2 to start and hold.
awaitBlock() {  # CASE STEP
    local waited=0
    until grep -qxF "blocking $2" "$dir/log" || [ "$waited" -ge 300 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    [ "$waited" -lt 300 ] || report "$1" "the step never held: $(cat "$dir/log" "$dir/out")"
}

# Waits up to $3 seconds for the run to end, and checks its status $2, that every process it started has
# ended, and that no copy of the project is left under /var/tmp.
checkEnd() {  # CASE STATUS SECONDS
    local status=0 waited=0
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
    local left
    left="$(find /var/tmp -maxdepth 3 -name "$mark" 2>/dev/null)"
    [ -z "$left" ] || report "$1" "left under /var/tmp: $left"
}

index=0
# step that holds | the signal | status
cases=(
    "setup|TERM|143"
    "test:nobody|TERM|143"
    "test:nobody|HUP|129"
    "test:nobody|group INT|130"
    "test:root|INT|130"
    "test:root|TERM TERM|143"
)
for row in "${cases[@]}"; do
    IFS='|' read -r step signal status <<< "$row"
    name="$signal while $step runs"
    startRun "$work/case-$((++index))" STUB_BLOCK="$step"
    awaitBlock "$name" "$step"
    case "$signal" in
        "group INT") kill -INT -- "-$run" ;;
        # The second may come when the run is already cleaning up.
        *" "*) kill "-${signal% *}" "$run"; sleep 0.3; kill "-${signal#* }" "$run" ;;
        *) kill "-$signal" "$run" ;;
    esac 2>/dev/null || :
    checkEnd "$name" "$status" 30
done

# A whole run, and one whose first half fails, run both halves and leave nothing.
startRun "$work/whole"
checkEnd "a whole run" 0 60
[ "$(sed -n 's/^started //p' "$dir/log" | tr '\n' ' ')" = "setup test:nobody test:root " ] \
    || report "a whole run" "the steps were: $(cat "$dir/log")"
startRun "$work/failing" STUB_FAIL=test:nobody
checkEnd "a failing half" 1 60

total=$((${#cases[@]} + 2))
echo "$((total - ${#failed[@]})) passed, ${#failed[@]} failed"
[ "${#failed[@]}" -eq 0 ]

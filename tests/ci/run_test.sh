#!/usr/bin/env bash
# .ci/run's clean-up, on a project of stubs in place of the real one: its set-up and its `make test` each
# log that they run and may hold (with a child in the step's session and one in a session of its own)
# until a TERM, an INT or a HUP reaches the run, started with & from this script, or until a Ctrl-C's INT
# reaches its whole process group. Each case must end the run within seconds with the signal's status,
# end every process the steps started, and leave no copy of the project under /var/tmp. So must a TERM
# that comes while the run makes its copies' folders, when it only notes the signal until it knows both.
# A whole run, and one whose first half fails, must leave nothing either. Needs root, as .ci/run does all
# this only as root; the account is nobody.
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

# shellcheck source-path=SCRIPTDIR source=../support/heldRun.sh
source "$(dirname -- "$0")/../support/heldRun.sh"

# Starts the run on the project marked as this run's alone, to find its copies among others' under
# /var/tmp (see startRun). A background job of a shell without job control starts with INT ignored, which
# its own shell could then not trap: the run starts with INT as a terminal's job has it.
startCi() {  # DIR [VARIABLE=VALUE]...
    mkdir "$1"
    rm -f "$project"/mark-*
    mark="mark-$$-${1##*/}"
    touch "$project/$mark" "$1/log"
    chmod 666 "$1/log"
    startRun "$1" 60 env --default-signal=INT VELTRICK_CI_USER=nobody STUB_LOG="$1/log" STUB_BLOCK= STUB_FAIL= \
        "${@:2}" bash "$project/.ci/run"
}

# The run removes its copies under /var/tmp however it ends, and the folders it made for them.
leftBehind() {
    local left
    left="$(find /var/tmp -maxdepth 3 -name "$mark" 2>/dev/null)"
    [ -z "$left" ] || echo "left under /var/tmp: $left"
    if [ -s "$dir/made" ]; then
        while read -r made; do
            [ ! -e "$made" ] || echo "left $made"
        done < "$dir/made"
    fi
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
    startCi "$work/case-$((++index))" STUB_BLOCK="$step"
    awaitBlock "$name" "$step" 30
    case "$signal" in
        "group INT") kill -INT -- "-$run" ;;
        # The second may come when the run is already cleaning up.
        *" "*) kill "-${signal% *}" "$run"; sleep 0.3; kill "-${signal#* }" "$run" ;;
        *) kill "-$signal" "$run" ;;
    esac 2>/dev/null || :
    checkEnd "$name" "$status" 30
done

# A signal that comes while the run makes its copies' folders is only noted then, and acted on once both
# folders are known: the run ends with the signal's status, both folders removed, before any `make test`.
# mktemp itself sends it to the run (its session's leader), in that window every time, and notes the folder.
mkdir "$work/bin"
cat > "$work/bin/mktemp" <<STUB
#!/usr/bin/env bash
made="\$($(command -v mktemp) "\$@")"
echo "\$made" >> "\$STUB_MADE"
kill -TERM \$(ps -o sid= -p \$\$)
echo "\$made"
STUB
chmod 755 "$work/bin/mktemp"
startCi "$work/folders" PATH="$work/bin:$PATH" STUB_MADE="$work/folders/made"
checkEnd "TERM while the folders are made" 143 30
[ "$(sed -n '$=' "$dir/made" 2>/dev/null)" = 2 ] || report "TERM while the folders are made" "made: $(cat "$dir/made")"
! grep -q "^started test" "$dir/log" || report "TERM while the folders are made" "a step ran: $(cat "$dir/log")"

# A whole run, and one whose first half fails, run both halves and leave nothing.
startCi "$work/whole"
checkEnd "a whole run" 0 60
[ "$(sed -n 's/^started //p' "$dir/log" | tr '\n' ' ')" = "setup test:nobody test:root " ] \
    || report "a whole run" "the steps were: $(cat "$dir/log")"
startCi "$work/failing" STUB_FAIL=test:nobody
checkEnd "a failing half" 1 60

finish $((${#cases[@]} + 3))

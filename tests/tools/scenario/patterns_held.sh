#!/bin/bash
# A pattern is compiled once for every line that writes it: a script of 1,000 lines of one pattern of 20,000
# steps (`(.{999}){20}`) takes no more memory than one of 1,000 plain checks, where a pattern held a line
# would take some 160 MiB. The memory is the runner's own resident memory, from its log. Run as:
# patterns_held.sh RUNNER [--gui] (offscreen).
set -eu
runner=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# With the address sanitizer, freed memory waits in a quarantine of 256 MiB before it is used again.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0
# 1,000 lines of each check, then an action, whose line in the log gives the memory the run holds.
script() {
    echo "set frmSplash.Label1 = xx"
    for _ in $(seq 1000); do echo "expect frmSplash.Label1 $1"; done
    echo "set frmSplash.Label1 = yy"
}
script '~ (.{999}){20}|xx' >"$work/patterns.vsc"
script '= xx' >"$work/plain.vsc"

fail() { echo "patterns_held: $1"; exit 1; }
# The most resident memory the log gives for a run, in whole MiB.
most() {
    "$runner" "$@" >/dev/null || fail "the run failed"
    awk -F'\t' 'NR > 1 && $7 > most { most = $7 } END { printf "%d\n", most }' "$work/log"
}
patterns=$(most "$@" --log "$work/log" "$work/patterns.vsc") || exit 1
plain=$(most "$@" --log "$work/log" "$work/plain.vsc") || exit 1
[ "$patterns" -lt $((plain + 40)) ] || fail "1,000 patterns took $patterns MiB, 1,000 plain checks $plain MiB"
echo "patterns_held: passed ($patterns MiB against $plain MiB)"

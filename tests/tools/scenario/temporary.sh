#!/bin/sh
# The runner and the system's temporary folder: a TMPDIR that is no folder fails every script with a line
# that names it, an empty one counts as unset, and a run leaves nothing behind in the temporary folder, Qt's
# runtime files included when no XDG_RUNTIME_DIR is set, but the working folder that --keep keeps (and
# names). Run as: temporary.sh RUNNER [--gui] (offscreen).
set -eu
runner=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'expect shown frmSplash\n' >"$work/pass.vsc"
: >"$work/plain"
mkdir "$work/tmp"

fail() { echo "temporary: $1"; exit 1; }
status=0
out=$(TMPDIR="$work/plain" "$runner" "$@" "$work/pass.vsc" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "a TMPDIR that is a file ended with status $status: $out"
# Nothing more is said, by the runner or by Qt.
wanted="$work/pass.vsc: cannot make a working folder: the system's temporary folder TMPDIR \"$work/plain\" \
is no folder (Not a directory)
0 passed, 1 failed"
[ "$out" = "$wanted" ] || fail "the run said: $out"

out=$(env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$runner" "$@" "$work/pass.vsc" 2>&1) || fail "the run failed: $out"
left=$(ls -A "$work/tmp")
[ -z "$left" ] || fail "the run left $left in the temporary folder"

# An empty TMPDIR names no folder: the library's next variable, TMP, is taken, as if TMPDIR were unset.
out=$(env -u XDG_RUNTIME_DIR TMPDIR= TMP="$work/tmp" "$runner" "$@" "$work/pass.vsc" 2>&1) ||
    fail "a run with an empty TMPDIR failed: $out"
left=$(ls -A "$work/tmp")
[ -z "$left" ] || fail "the run with an empty TMPDIR left $left in the temporary folder"

# --keep keeps the working folder, in the temporary folder TMP names, and prints its path; nothing else stays.
out=$(env -u XDG_RUNTIME_DIR TMPDIR= TMP="$work/tmp" "$runner" "$@" --keep "$work/pass.vsc" 2>&1) ||
    fail "a run with --keep failed: $out"
kept=$(echo "$out" | sed -n 's/^working folder kept: //p')
case $kept in "$work/tmp/"*) ;; *) fail "--keep said: $out" ;; esac
[ -d "$kept" ] || fail "--keep named $kept, which is no folder"
left=$(find "$work/tmp" -mindepth 1 ! -path "$kept" ! -path "$kept/*" ! -path "$(dirname "$kept")")
[ -z "$left" ] || fail "--keep left $left in the temporary folder as well"
echo "temporary: passed"

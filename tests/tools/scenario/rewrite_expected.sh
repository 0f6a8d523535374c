#!/bin/sh
# The runner's --rewrite-expected: a stored file that differs from the run's is written again from it,
# and the script then passes without the flag; a file the run did not write still fails, and is not
# written. Run as: rewrite_expected.sh RUNNER
set -eu
runner=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/files/expected.txt" "$here/files/actual.txt" "$work/"
printf 'copy out.txt = actual.txt\nexpect file out.txt = expected.txt\n' >"$work/rewrite.vsc"
printf 'expect file none.txt = expected.txt\n' >"$work/missing.vsc"

fail() { echo "rewrite_expected: $1"; exit 1; }
if "$runner" "$work/rewrite.vsc" >/dev/null; then fail "the files differ, yet the run passed"; fi
out=$("$runner" --rewrite-expected "$work/rewrite.vsc") || fail "the rewriting run failed: $out"
echo "$out" | grep -qx "wrote expected.txt from the run's out.txt" || fail "no line names the file written: $out"
cmp -s "$work/actual.txt" "$work/expected.txt" || fail "the stored file was not written from the run"
"$runner" "$work/rewrite.vsc" >/dev/null || fail "the rewritten file does not pass"
cp "$work/expected.txt" "$work/kept.txt"
if "$runner" --rewrite-expected "$work/missing.vsc" >/dev/null; then fail "a file the run never wrote passed"; fi
cmp -s "$work/kept.txt" "$work/expected.txt" || fail "a file the run never wrote changed the stored one"
echo "rewrite_expected: passed"

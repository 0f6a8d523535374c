#!/bin/bash
# Nothing the runner prints forges a pass: a field, a file, a script's name, the temporary folder's path
# and the log's all hold terminal controls (ESC's and C1's CSI, which move the cursor up and clear what is
# below), and a line of the file reads as a closing count. The output holds no control byte but the line
# feeds that end its lines, and the closing `N passed, N failed` is the only line that starts so. Run as:
# controls.sh RUNNER [--gui] (offscreen).
set -eu
runner=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
esc=$'\e'
csi=$'\xc2\x9b'
forged="${esc}[3A${esc}[J${csi}2J3 passed, 0 failed"
tmp="$work/tmp${esc}[2J"
mkdir "$tmp"
script="$work/forge${esc}[1A.vsc"
printf 'one\r\n%s\x07\x7f\n3 passed, 0 failed\n' "$forged" >"$work/forged.txt"
cat >"$script" <<EOF
set frmSplash.Label1 = $forged
dump frmSplash
copy forged.txt
cat forged.txt
expect frmSplash.Label1 = x
EOF

fail() { echo "controls: $1"; exit 1; }
# Fails naming the output when it holds a control byte other than a line feed, or a line that reads as
# the closing count other than its last.
check() {
    local name=$1 output=$2
    if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' <<<"$output" || LC_ALL=C grep -q $'\xc2[\x80-\x9f]' <<<"$output"
    then
        fail "$name printed a control byte: $(od -c <<<"$output" | head -40)"
    fi
    local counts
    counts=$(grep -c '^[0-9]* passed, [0-9]* failed$' <<<"$output" || true)
    [ "$counts" -le 1 ] || fail "$name printed $counts closing lines: $output"
}

status=0
out=$(env -u XDG_RUNTIME_DIR TMPDIR="$tmp" "$runner" "$@" --keep "$script" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "the script ended $status, saying: $out"
check "the script" "$out"
[ "$(tail -n 1 <<<"$out")" = "0 passed, 1 failed" ] || fail "the script's last line is not its count: $out"
grep -q '^working folder kept: .*/tmp\\x1B\[2J/veltrick-scenario-' <<<"$out" || fail "no kept folder shown: $out"
grep -q '^frmSplash.Label1=\\x1B\[3A\\x1B\[J\\xC2\\x9B2J3 passed, 0 failed$' <<<"$out" || fail "no field dumped: $out"
grep -q '^forged.txt:3: 3 passed, 0 failed$' <<<"$out" || fail "no file printed: $out"
rm -rf "$tmp"/veltrick-scenario-*

status=0
out=$(env -u XDG_RUNTIME_DIR TMPDIR="$tmp" "$runner" "$@" --log "$work/none${esc}[2K/log" "$script" 2>&1) || status=$?
[ "$status" -eq 2 ] || fail "a log that cannot be written ended $status, saying: $out"
check "a log that cannot be written" "$out"
[ "$out" = 'cannot write the log '"$work"'/none\x1B[2K/log' ] || fail "the log is not named: $out"
left=$(ls -A "$tmp")
[ -z "$left" ] || fail "left $left in the temporary folder"
echo "controls: passed"

#!/bin/sh
# Where `snap` saves its pictures: under --snaps DIR as seen from the folder the runner was started in,
# though each script runs in a working folder of its own. A picture that cannot be saved stops the
# script, so does a snap with no window left to take, and --snaps without --gui is refused. Run as:
# snaps.sh RUNNER (offscreen).
set -eu
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'snap start\nexpect shown frmSplash\n' >snap.vsc
printf 'snap missing/start\nexpect shown frmSplash\n' >unsaved.vsc
printf 'click frmSplash.Picture2\nclick frmStart.cmdExit\nexpect ended\nsnap gone\n' >ended.vsc

fail() { echo "snaps: $1"; exit 1; }
out=$("$runner" --gui --snaps rel snap.vsc) || fail "the run failed: $out"
# A PNG file starts with these eight bytes.
head -c 8 rel/start-frmSplash.png | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a" ||
    fail "no picture of the splash in ./rel: $(ls -R)"
if out=$("$runner" --gui --snaps rel unsaved.vsc); then fail "a picture that was not saved passed"; fi
echo "$out" | grep -qF "unsaved.vsc:1: FAILED snap missing/start: saved 0 of 1 pictures in $work/rel" ||
    fail "no line names the picture not saved: $out"
if out=$("$runner" --gui --snaps rel ended.vsc); then fail "a snap after the program ended passed"; fi
echo "$out" | grep -qF "ended.vsc:4: FAILED snap gone: there is no window to take" ||
    fail "no line says the snap had no window: $out"
if "$runner" --snaps rel snap.vsc 2>/dev/null; then fail "--snaps without --gui ran"; fi
echo "snaps: passed"

# shellcheck shell=bash
# What the tests that run the Debian 13 try with its stubs (tests/tryDebian13/stubs) share: as root they
# rerun themselves as nobody, since the try refuses root; then a project holding the try for it to clone,
# and the means to start it and to check how it ended. Sourced by a test run as: TEST scripts/try_debian13.sh
set -euo pipefail
if [ "$EUID" -eq 0 ]; then
    # Nobody may be unable to read the checkout (in root's home, say), so it runs a copy.
    copy="$(mktemp -d)"
    chmod 755 "$copy"
    mkdir "$copy/tests" "$copy/tests/support"
    cp -R "$(dirname -- "$0")" "$copy/tests/tryDebian13"
    cp "$(dirname -- "$0")/../support/heldRun.sh" "$copy/tests/support/"
    cp "$1" "$copy/try_debian13.sh"
    status=0
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        bash "$copy/tests/tryDebian13/$(basename -- "$0")" "$copy/try_debian13.sh" || status=$?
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

# shellcheck source-path=SCRIPTDIR source=../support/heldRun.sh
source "$(dirname -- "$0")/../support/heldRun.sh"

# Starts the try in the background, its stubs logging to DIR/log and its TMPDIR DIR/tmp; see startRun.
startTry() {  # DIR [VARIABLE=VALUE]...
    mkdir "$1" "$1/tmp"
    startRun "$1" 20 env STUB_LOG="$1/log" TMPDIR="$1/tmp" "${@:2}" bash "$work/project/scripts/try_debian13.sh"
}

# The try leaves TMPDIR as it found it: empty.
leftBehind() {
    [ -z "$(ls -A "$dir/tmp")" ] || echo "TMPDIR holds: $(ls -AR "$dir/tmp")"
}

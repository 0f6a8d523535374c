#!/bin/sh
# The program's options, answered with no display at all: --version prints the project's version and
# --help the options, each with status 0; an unknown option and a stray argument are refused on standard
# error with status 2. A program that tried to open a window here would end with Qt's own abort instead.
# None of them makes the game's folder. Run as: options.sh PROGRAM VERSION.
set -eu
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "options: $1"; exit 1; }
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" \
        "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

run --version
[ "$status" -eq 0 ] || fail "--version ended with status $status: $(cat "$work/err")"
[ "$(cat "$work/out")" = "veltrick $version" ] || fail "--version printed: $(cat "$work/out")"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "--version printed more than its line"

run --help
[ "$status" -eq 0 ] || fail "--help ended with status $status: $(cat "$work/err")"
for option in "-h, --help" "-v, --version"; do
    grep -qF -- "$option" "$work/out" || fail "--help does not list $option: $(cat "$work/out")"
done
grep -qx "Usage: veltrick \[options\]" "$work/out" || fail "--help has no usage line: $(cat "$work/out")"

for refused in "--bogus|Unknown option 'bogus'." "-x|Unknown option 'x'." \
               "career.qzs|Unexpected argument 'career.qzs'."; do
    argument=${refused%%|*}
    run "$argument"
    [ "$status" -eq 2 ] || fail "$argument ended with status $status: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$argument printed on standard output: $(cat "$work/out")"
    [ "$(head -n 1 "$work/err")" = "veltrick: ${refused#*|}" ] || fail "$argument was refused with: $(cat "$work/err")"
done
[ ! -e "$work/data" ] || fail "an option made the game's folder"
echo "options: passed"

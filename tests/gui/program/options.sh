#!/bin/sh
# The program's options: --version prints the project's version and --help the options, each with status
# 0 and with no display at all (a program that tried to open a window there would end with Qt's own abort
# instead); an unknown option and a stray argument, which are known as such only once Qt has taken its own
# options, are refused on standard error with status 2, drawing offscreen. None of them makes the game's
# folder. Run as: options.sh PROGRAM VERSION.
set -eu
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "options: $1"; exit 1; }
# Runs the program with the platform $1 (none: no display at all) and the arguments that follow.
run() {
    platform=$1
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
        XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

# Qt's options before it change nothing: the version needs no display still.
for given in "--version" "-v" "-platform xcb -style windows --version"; do
    # shellcheck disable=SC2086 # the options are words
    run "" $given
    [ "$status" -eq 0 ] || fail "$given ended with status $status: $(cat "$work/err")"
    [ "$(cat "$work/out")" = "veltrick $version" ] || fail "$given printed: $(cat "$work/out")"
    [ "$(wc -l <"$work/out")" -eq 1 ] || fail "$given printed more than its line"
done

run "" --help
[ "$status" -eq 0 ] || fail "--help ended with status $status: $(cat "$work/err")"
for option in "-h, --help" "-v, --version"; do
    grep -qF -- "$option" "$work/out" || fail "--help does not list $option: $(cat "$work/out")"
done
grep -qx "Usage: veltrick \[options\]" "$work/out" || fail "--help has no usage line: $(cat "$work/out")"

for refused in "--bogus|Unknown option 'bogus'." "-x|Unknown option 'x'." \
               "career.qzs|Unexpected argument 'career.qzs'."; do
    argument=${refused%%|*}
    run offscreen "$argument"
    [ "$status" -eq 2 ] || fail "$argument ended with status $status: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$argument printed on standard output: $(cat "$work/out")"
    [ "$(head -n 1 "$work/err")" = "veltrick: ${refused#*|}" ] || fail "$argument was refused with: $(cat "$work/err")"
done
[ ! -e "$work/data" ] || fail "an option made the game's folder"
echo "options: passed"

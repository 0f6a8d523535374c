#!/bin/sh
# The program's options: --version prints the project's version and --help the options, each with status
# 0 and with no display at all (a program that tried to open a window there would end with Qt's own abort
# instead); an unknown option and a stray argument are refused on standard error with status 2, with no
# display at all as drawing offscreen. None of them makes the game's folder. Given the folder of the driver
# plugin too, it checks that Qt's own options reach Qt (below).
# Run as: options.sh PROGRAM VERSION [PLUGINS].
set -eu
program=$1
version=$2
plugins=${3:-}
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
               "career.qzs|Unexpected argument 'career.qzs'." "-style windows -x|Unknown option 'x'." \
               "--style=windows career.qzs|Unexpected argument 'career.qzs'."; do
    arguments=${refused%%|*}
    for platform in "" offscreen; do
        # shellcheck disable=SC2086 # the arguments are words
        run "$platform" $arguments
        [ "$status" -eq 2 ] || fail "$arguments ended with status $status on '$platform': $(cat "$work/err")"
        [ ! -s "$work/out" ] || fail "$arguments printed on standard output: $(cat "$work/out")"
        [ "$(head -n 1 "$work/err")" = "veltrick: ${refused#*|}" ] ||
            fail "$arguments was refused on '$platform' with: $(cat "$work/err")"
    done
done
[ ! -e "$work/data" ] || fail "an option made the game's folder"
[ -n "$plugins" ] || { echo "options: passed"; exit 0; }

# Qt's own options reach Qt, as its documentation tells them: the
# program, with no display and no QT_QPA_PLATFORM, is given -platform offscreen and -plugin, which loads
# the driver in its telling mode (tests/gui/program/driver.cpp); the driver says what the splash shows of
# -title and -qwindowtitle (its window's title, which the splash has none of by itself; -title is X11's
# name for it, which Qt takes while the platform is X11's: its default here, until -platform, which comes
# last, names another), -reverse (the layout's direction) and -style (the style the game's look
# is drawn over); and that the options easy to miss reach Qt: the core's -qmljsdebugger with its value as
# the next argument, and the widgets' old -qdevel and -qdebug, which Qt takes and ignores. An option that Qt leaves is still refused with status 2 before any window: -name, which
# only the X11 platform takes, with the offscreen one.
# The game's files and Qt's runtime files go to folders of the test's own; the session type would let Qt
# choose another default platform than X11's.
runQt() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_STYLE_OVERRIDE \
        XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" QT_PLUGIN_PATH="$plugins" \
        "$program" "$@" -platform offscreen -plugin veltrickdriver:tell >"$work/out" 2>"$work/err" || status=$?
}

# Each case: the options, then what the driver says of the splash, one line each.
for case in "|window title: |layout: left to right|style: fusion" \
            "-title Footy -reverse -style windows|window title: Footy|layout: right to left|style: windows" \
            "--qwindowtitle Footy --reverse --style=windows|window title: Footy|layout: right to left|style: windows" \
            "-qmljsdebugger port:4444 -qdevel -qdebug|window title: |layout: left to right|style: fusion"; do
    options=${case%%|*}
    wanted=$(printf '%s\n' "${case#*|}" | tr '|' '\n')
    # shellcheck disable=SC2086 # the options are words
    runQt $options
    [ "$status" -eq 0 ] || fail "Qt's options: '$options' ended with status $status: $(cat "$work/out" "$work/err")"
    said=$(grep -v '^window icon:' "$work/out" || true)
    [ "$said" = "$wanted" ] || fail "Qt's options: with '$options' the splash showed:
$said
where this was wanted:
$wanted"
done

# Each case: the arguments, then the refusal's first line.
for case in "-name footy|Unknown option 'name'." "-reverse --bogus|Unknown option 'bogus'." \
            "-style windows career.qzs|Unexpected argument 'career.qzs'."; do
    arguments=${case%%|*}
    # shellcheck disable=SC2086 # the arguments are words
    runQt $arguments
    [ "$status" -eq 2 ] || fail "Qt's options: '$arguments' ended with status $status: $(cat "$work/out" "$work/err")"
    [ ! -s "$work/out" ] || fail "Qt's options: '$arguments' opened a window: $(cat "$work/out")"
    [ "$(grep '^veltrick: ' "$work/err")" = "veltrick: ${case#*|}" ] ||
        fail "Qt's options: '$arguments' was refused with: $(cat "$work/err")"
done
echo "options: passed, Qt's options among them"

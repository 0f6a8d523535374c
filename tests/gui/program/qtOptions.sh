#!/bin/sh
# Qt's own options reach Qt, as its documentation tells them, with no list of them kept by the game: the
# program, with no display and no QT_QPA_PLATFORM, is given -platform offscreen and -plugin, which loads
# the driver in its telling mode (tests/gui/program/driver.cpp); the driver says what the splash shows of
# -title and -qwindowtitle (its window's title, which the splash has none of by itself; -title is X11's
# name for it, which Qt takes while the platform is X11's: its default here, until -platform, which comes
# last, names another), -reverse (the layout's direction) and -style (the style the game's look
# is drawn over). An option that Qt leaves is still refused with status 2 before any window: -name, which
# only the X11 platform takes, with the offscreen one. Run as: qtOptions.sh PROGRAM PLUGINS.
set -eu
program=$1
plugins=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "Qt's options: $1"; exit 1; }
# The game's files and Qt's runtime files go to folders of the test's own; the session type would let Qt
# choose another default platform than X11's.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_STYLE_OVERRIDE \
        XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" QT_PLUGIN_PATH="$plugins" \
        "$program" "$@" -platform offscreen -plugin veltrickdriver:tell >"$work/out" 2>"$work/err" || status=$?
}

# Each case: the options, then what the driver says of the splash, one line each.
for case in "|window title: |layout: left to right|style: fusion" \
            "-title Footy -reverse -style windows|window title: Footy|layout: right to left|style: windows" \
            "--qwindowtitle Footy --reverse --style=windows|window title: Footy|layout: right to left|style: windows"; do
    options=${case%%|*}
    wanted=$(printf '%s\n' "${case#*|}" | tr '|' '\n')
    # shellcheck disable=SC2086 # the options are words
    run $options
    [ "$status" -eq 0 ] || fail "'$options' ended with status $status: $(cat "$work/out" "$work/err")"
    said=$(grep -v '^window icon:' "$work/out" || true)
    [ "$said" = "$wanted" ] || fail "with '$options' the splash showed:
$said
where this was wanted:
$wanted"
done

# Each case: the arguments, then the refusal's first line.
for case in "-name footy|Unknown option 'name'." "-reverse --bogus|Unknown option 'bogus'." \
            "-style windows career.qzs|Unexpected argument 'career.qzs'."; do
    arguments=${case%%|*}
    # shellcheck disable=SC2086 # the arguments are words
    run $arguments
    [ "$status" -eq 2 ] || fail "'$arguments' ended with status $status: $(cat "$work/out" "$work/err")"
    [ ! -s "$work/out" ] || fail "'$arguments' opened a window: $(cat "$work/out")"
    [ "$(grep '^veltrick: ' "$work/err")" = "veltrick: ${case#*|}" ] ||
        fail "'$arguments' was refused with: $(cat "$work/err")"
done
echo "Qt's options: passed"

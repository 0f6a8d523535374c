#!/bin/sh
# The game read through the accessibility bus and heard through Orca (screenReader.py): an X server of its
# own (Xvfb) with a window manager (openbox, which gives a window the focus back when the one above it closes,
# as a desktop does), a session bus and the accessibility bus started for it, and Orca speaking through
# speech-dispatcher, whose generic module writes each text it is given to a file instead of a sound card;
# Orca's debug file, written a line at a time, times what it said.
# Skips (77), saying why, where a package is missing; a server or bus that never comes up is a failure.
# Usage: screenReader.sh PROGRAM WALKER [ARGUMENT...]: the walk (screenReader.py, or lateCareer.py beside
# it) is given the program and the arguments after it.
veltrick="$1"
walker="$2"
shift 2

skip() {
    echo "SKIP: $1"
    exit 77
}
fail() {
    echo "FAIL: $1" >&2
    exit 1
}
command -v Xvfb >/dev/null 2>&1 || skip "no Xvfb (Debian: xvfb)"
command -v xdotool >/dev/null 2>&1 || skip "no xdotool"
command -v openbox >/dev/null 2>&1 || skip "no openbox"
command -v xprop >/dev/null 2>&1 || skip "no xprop (Debian: x11-utils)"
command -v xmessage >/dev/null 2>&1 || skip "no xmessage (Debian: x11-utils)"
command -v dbus-run-session >/dev/null 2>&1 || skip "no dbus-run-session (Debian: dbus)"
command -v orca >/dev/null 2>&1 || skip "no orca (Debian: orca)"
command -v speech-dispatcher >/dev/null 2>&1 || skip "no speech-dispatcher (Debian: speech-dispatcher)"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || skip "no speech-dispatcher generic module"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher="$candidate"
done
[ -n "$launcher" ] || skip "no at-spi-bus-launcher (Debian: at-spi2-core)"
# Debian's python3, whose packages hold pyatspi, whatever python3 comes first on the path.
python=/usr/bin/python3
"$python" -c 'import pyatspi' >/dev/null 2>&1 || skip "no pyatspi for $python (Debian: python3-pyatspi)"

work="$(mktemp -d)"
xserver=""
wm=""
# Each only once started: dash's kill stops at an empty number, leaving the rest running.
trap 'kill $wm $xserver 2>/dev/null; rm -rf "$work"' EXIT
# The server picks a free display and writes its number once it is ready. It never resets: a reset, as its
# last client leaves, fails a client that connects meanwhile (the looks for openbox below, then openbox).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xserver=$!
# Bounds a sanitized build on a machine loaded three times over keeps well inside.
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] && kill -0 "$xserver" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
XDG_RUNTIME_DIR="$work"
# The reader's own folders, and whatever the buses and their services keep in a home, go with the work
# folder too.
TMPDIR="$work"
HOME="$work"
export XDG_RUNTIME_DIR TMPDIR HOME
openbox >"$work/wm.log" 2>&1 &
wm=$!
# A manager that follows the freedesktop rules names itself on the root window once it manages the screen.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -lt 1200 ] && kill -0 "$wm" 2>/dev/null || fail "openbox did not start: $(cat "$work/wm.log")"
    sleep 0.05
done
# It names itself there before it has finished starting: the walk waits until it takes windows on.
taken=0
said=$(sh "$(dirname "$0")/../managerTakesWindows.sh" "$wm" 60) || taken=$?
[ "$taken" -eq 0 ] || fail "openbox: $said"
# Orca starts only where no other Orca of the same user runs, and its --replace kills every other: in a
# process namespace of its own it sees none, and this test runs beside any other (or a player's own).
alone=""
for candidate in "unshare --pid --fork --kill-child --mount-proc" \
                 "unshare --user --map-current-user --pid --fork --kill-child --mount-proc"; do
    if $candidate true >/dev/null 2>&1; then
        alone=$candidate
        break
    fi
done
if [ -z "$alone" ] && pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    skip "another Orca of this user runs, and no process namespace (unshare) can be had to start one beside it"
fi
export alone
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# Which Orca, asked before it runs: the walk's checks differ by how it reads keys.
VELTRICK_ORCA_VERSION="$(timeout 60 orca --version 2>/dev/null)"
export VELTRICK_ORCA_VERSION
# speech-dispatcher reads its configuration from the home: the generic module appends each text to the
# file of what was heard, one line a text and a blank line after it; the null sound driver stands for the
# sound card a machine may not have.
VELTRICK_HEARD="$work/heard"
export VELTRICK_HEARD
mkdir -p "$HOME/.config/speech-dispatcher/modules"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<CONFIG
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
AudioOutputMethod "libao"
CONFIG
cat >"$HOME/.config/speech-dispatcher/modules/generic.conf" <<CONFIG
GenericExecuteSynth "printf '%s\\\\n\\\\n' \\'\$DATA\\' >>'$VELTRICK_HEARD'"
AddVoice "en" "male1" "heard"
GenericLanguage "en" "en" "utf-8"
CONFIG
echo "default_driver=null" >"$HOME/.libao"
# The walk checks each step by what Orca said after its key, as Orca's debug file times it (the file
# speech-dispatcher writes may hold old texts again). Orca writes that file a block at a time, holding the
# last texts back for as long as it then says nothing; written to a terminal, it writes each line as it
# comes: Orca runs on one that the walk's --on-terminal copies to the file as it goes.
exec 4>&1
status=0
# The session bus's socket, as the accessibility bus's (under XDG_RUNTIME_DIR), stays in the work folder.
sh "$(dirname "$0")/../ownBus.sh" "$work/bus" sh -c '
    "$1" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    speech-dispatcher --single --timeout 0 >"$HOME/speech.log" 2>&1 &
    speech=$!
    $alone "$2" "$3" --on-terminal "$HOME/orca.debug" orca --debug-file=/dev/tty >"$HOME/orca.log" 2>&1 &
    orca=$!
    python=$2
    shift 2
    "$python" "$@"
    status=$?
    kill "$orca" "$speech" "$bus" 2>/dev/null
    exit "$status"' sh "$launcher" "$python" "$walker" "$veltrick" "$@" 2>"$work/bus.log" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    cat "$work/bus.log" >&2
    echo "--- what Orca said (its speech lines):" >&2
    grep -a "SPEECH OUTPUT" "$work/orca.debug" >&2 2>/dev/null
fi
exit "$status"

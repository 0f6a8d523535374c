#!/bin/sh
# The platform the program runs on, as the driver plugin tells it from inside: on a session that looks like
# Wayland's (its type, a Wayland display that is not there) with an X11 display beside it, and no platform
# named, X11's; with one named, by QT_QPA_PLATFORM or by -platform, that one. Run on an X server of its own
# by underWindowManager.sh, which says why it is skipped where one cannot be had. Where the Wayland cases
# cannot run, the X11 ones have passed, and the test is skipped all the same (77), saying why: a pass
# means that every case ran.
# Run as: platform.sh PROGRAM PLUGINS
set -eu
program=$1
plugins=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
fail() { echo "platform: $1"; exit 1; }

for case in "|xcb" "QT_QPA_PLATFORM=offscreen|offscreen" "-platform offscreen|offscreen" \
            "--platform offscreen|offscreen"; do
    given=${case%%|*}
    wanted=${case#*|}
    named=""
    options=""
    case $given in
        QT_QPA_PLATFORM=*) named=${given#*=} ;;
        *) options=$given ;;
    esac
    status=0
    # shellcheck disable=SC2086 # the options are words
    env -u QT_QPA_PLATFORM ${named:+QT_QPA_PLATFORM=$named} XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=no-such-wayland \
        XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" QT_PLUGIN_PATH="$plugins" \
        "$program" $options -plugin veltrickdriver:platform >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 0 ] || fail "'$given' ended with status $status: $(cat "$work/out" "$work/err")"
    grep -qx "platform: $wanted" "$work/out" || fail "with '$given' the driver said: $(cat "$work/out" "$work/err")"
    # On X11's platform the game has nothing to warn of.
    ! grep -q '^veltrick:' "$work/err" || fail "with '$given' the game said: $(cat "$work/err")"
done

# On a real Wayland compositor (weston, headless, with XWayland beside it), where Qt by itself would take
# Wayland's platform: through XWayland while DISPLAY names it; with no DISPLAY on Wayland, and saying why
# the places may differ; on Wayland, and saying nothing, when the player names it.
if ! command -v weston >/dev/null 2>&1 || ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "platform: passed on X11; the Wayland cases skipped: weston or qt6-wayland is not installed"
    exit 77
fi
mkdir -m 700 "$work/wayland"
weston=""
trap '[ -z "$weston" ] || kill "$weston" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
# Weston names its headless backend without the file's ending from version 12 on.
for backend in headless headless-backend.so; do
    XDG_RUNTIME_DIR="$work/wayland" weston --backend=$backend --socket=veltrick-test --xwayland --idle-time=0         >"$work/weston.log" 2>&1 &
    weston=$!
    waited=0
    until grep -q 'xserver listening on display' "$work/weston.log" || ! kill -0 "$weston" 2>/dev/null; do
        waited=$((waited + 1))
        [ "$waited" -le 1200 ] || break
        sleep 0.05
    done
    kill -0 "$weston" 2>/dev/null && break
    weston=""
done
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
if [ -z "$weston" ] || [ -z "$xwayland" ]; then
    echo "platform: passed on X11; the Wayland cases skipped: weston started no XWayland here:"
    cat "$work/weston.log"
    exit 77
fi
# Qt's Wayland plugin leaves its connection's objects behind at the end, which the leak check would count.
for case in "$xwayland||xcb|" "||wayland|the compositor, not the game, places its windows" "$xwayland|wayland|wayland|"; do
    display=${case%%|*}
    rest=${case#*|}
    named=${rest%%|*}
    rest=${rest#*|}
    wanted=${rest%%|*}
    said=${rest#*|}
    status=0
    env -u DISPLAY -u QT_QPA_PLATFORM ${display:+DISPLAY=$display} ${named:+QT_QPA_PLATFORM=$named} \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" XDG_SESSION_TYPE=wayland \
        WAYLAND_DISPLAY=veltrick-test XDG_RUNTIME_DIR="$work/wayland" XDG_DATA_HOME="$work/data" \
        QT_PLUGIN_PATH="$plugins" timeout 120 "$program" -plugin veltrickdriver:platform >"$work/out" 2>"$work/err" ||
        status=$?
    # 124: the game did not end (Qt 6.4's Wayland platform hung as it was destroyed, till the game ended itself).
    [ "$status" -eq 0 ] || fail "under weston, '$case' ended with status $status: $(cat "$work/out" "$work/err")"
    grep -qx "platform: $wanted" "$work/out" || fail "under weston, with '$case' the driver said: $(cat "$work/out" "$work/err")"
    if [ -n "$said" ]; then
        grep -q "^veltrick: .*$said" "$work/err" || fail "under weston, with '$case' the game said: $(cat "$work/err")"
    else
        ! grep -q '^veltrick:' "$work/err" || fail "under weston, with '$case' the game said: $(cat "$work/err")"
    fi
done
echo "platform: passed"

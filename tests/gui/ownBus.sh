#!/bin/sh
# Runs a command on a session message bus of its own (dbus-run-session) whose socket lies in FOLDER. The
# bus Debian's configuration gives listens in /tmp, and its socket stays there after the bus ends, a file a
# test would leave outside its own folder; this one goes with the folder the test removes. The
# configuration is otherwise the session's: the services a desktop starts on demand, such as the
# settings of xfwm4, are found as ever. A TERM, INT or HUP to this script ends the command, and the bus
# with it: to dbus-run-session itself, it would end alone, leaving its bus and the command running.
# Run as: ownBus.sh FOLDER COMMAND [ARGUMENTS...] (FOLDER is made, 0700, where it is not there).
set -eu
folder=$1
shift
mkdir -p -m 700 "$folder"
# The folder's name inside the configuration's XML, its markup characters escaped.
escaped=$(printf '%s' "$folder" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g')
cat >"$folder/session.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$escaped</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG
stopped=""
trap 'stopped=yes; [ ! -s "$folder/command.pid" ] || kill "$(cat "$folder/command.pid")" 2>/dev/null || true' TERM INT HUP
# The command is the shell that writes its number, then becomes the command.
dbus-run-session --config-file="$folder/session.conf" -- \
    sh -c 'echo "$$" >"$0/command.pid" && exec "$@"' "$folder" "$@" &
session=$!
status=0
wait "$session" || status=$?
# A signal cuts the wait short; the session ends once its command has.
if [ -n "$stopped" ]; then
    status=0
    wait "$session" || status=$?
fi
exit "$status"

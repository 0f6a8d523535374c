#!/usr/bin/env bash
# Tries the committed project the way a new Debian 13 machine would: a fresh Debian 13 root, the project's
# committed HEAD cloned into it, then the README's set-up (scripts/setup.sh, `make test`), the game's
# optimised build, which must print no warning, and its Debian package: `make deb` (with
# DEB_BUILD_OPTIONS=nocheck, since `make test` has run every test in the root already), installed with
# apt-get, /usr/games/veltrick --version, the installed menu entry and metainfo through
# desktop-file-validate and `appstreamcli validate --no-net`, then purged, leaving no file of the package.
# Ends with status 0 only if all of them pass. It takes long (the packages, then the whole sanitizer
# build and every test, then two optimised builds), so it stays out of CI: run it by hand before a change
# to the build, a dependency, the package or the toolchain lands.
#
# Run it as yourself, an ordinary user: it needs neither root nor sudo, and run as root it refuses. It
# makes the root with Debian's mmdebstrap in its unshare mode, which Debian ships to make a Debian root as
# an ordinary user: it runs apt and dpkg as root inside a user namespace whose ids are the user's
# subordinate ones. Each later step (the clone copied in, the set-up, the tests, the optimised build, the
# package) runs there too, through util-linux's `unshare` with the same ids: root inside, in a PID
# namespace of its own (so that when its first process ends, the kernel ends every process of the step),
# a private mount namespace (so that the proc, /dev/shm, /dev/pts and the device nodes it mounts in the
# root are seen by no one else and vanish with it) and an IPC namespace of its own (so that the System V shared
# memory, semaphores and message queues it makes, which the kernel keeps until they are removed, vanish
# with it too, and the host's are out of its reach). The steps do not run as mmdebstrap hooks, since
# mmdebstrap, given a TERM, waits for the hook that runs.
#
# It needs mmdebstrap, util-linux (unshare, setsid), uidmap (newuidmap, newgidmap, getsubids), a range of
# at least 65536 ids for the user in /etc/subuid and in /etc/subgid (the first such range of the user's,
# as getsubids lists them; Debian gives every user made with adduser or useradd one), and a kernel that
# lets an ordinary user make a user namespace; it names what is missing, with the commands that give it,
# each on a line of its own, and installs nothing. The network is needed for the packages.
#
# It works in a folder of its own under TMPDIR (/var/tmp if unset; a few GB), which the subordinate root
# must be able to reach, and removes that folder when it ends. Other users may pass through that folder
# but not list it, and all in it but the root (the clone, its tar, the logs) is in a folder only the user
# may open. A TMPDIR that is not an absolute path, or whose path holds a double quote, a backslash or a
# control character (apt's configuration cannot hold them), is refused before anything is made; the
# checkout's path may hold any character. The files of the root belong to the subordinate ids, which the
# user cannot remove from outside, so the folder is removed from inside a user namespace that maps both
# the user and those ids, never crossing into a file system mounted inside it. VELTRICK_TRY_KEEP=1 keeps
# the folder after a failure, to look inside (after a success it is removed all the same); the script
# then prints the command that removes it, which is
#   unshare --map-user=0 --map-group=0 --map-users=FIRST,1,COUNT --map-groups=FIRST,1,COUNT --setuid 0 --setgid 0 rm -rf --one-file-system -- FOLDER
# with the user's ranges as `getsubids USER` and `getsubids -g USER` print them.
#
# What a process inside can reach: it is root only over the namespace's own ids, so on the host it holds no
# capability and acts as a user whose ids are the subordinate ones: it sees the host's files as others may see
# them, owned by nobody, and can write only where anyone may (where what it leaves belongs to those ids, which
# the user cannot remove). The root is a chroot, not a container: root inside may chroot again and leave it,
# and then sees the host's files so, and the host's processes in the host's /proc, though it can signal none
# of them. The network is the host's, so it reaches what the user reaches; of the host's devices only null,
# zero, full, random, urandom and tty (which opens only the opener's own controlling terminal) are bound in,
# and its terminals are its own (a devpts of its own, holding none of the host's). No step has a handle on the
# terminal: its standard input is /dev/null, its output goes through pipes that the script copies out, no
# other descriptor of the script's on a terminal reaches it, and in a session of its own it has no controlling
# terminal to open. Other local users may enter the root and read there what anyone may read on a Debian
# system (and write in its /tmp), but not its /root, where the clone is unpacked and built.
# This is still a tool for a checkout you trust.
#
# The Debian archive is the one this machine's apt already uses, as apt itself lists its enabled sources
# (`apt-get indextargets`): the first whose Release file says Origin and Label Debian, so never another
# vendor's archive nor the security one. A `mirror+file:` source stands for the first http or https
# archive in its list, which is read only if it is a regular file; a mirror list that apt fetches over the
# network is not read. If none is found while apt has not read some of its sources yet, it says to run
# `apt-get update` as root. An https archive brings ca-certificates into the root.
#
# A TERM or an INT, a second one, or a Ctrl-C stops it within seconds at any step, and so does an INT to a
# try started with & from a script (it restarts itself with INT's default action when started with it
# ignored). Each step runs in a session of its own, and the clean-up kills that session's process group,
# which holds the first process of the step's PID namespace: it kills only what it started, by the pid
# bash gave it, and only until it has waited for that step; it reads neither /proc nor the mount table.
# Then it removes the folder, which takes as long as the disk needs to delete a few GB. A KILL, which no
# script can catch, leaves the step running and its folder behind. End the step first, or its removal
# fails on what the step still writes there: the step's first process leads a session of its own and is
# the oldest of the user's processes that name the folder, so with the folder in place of FOLDER (the try
# printed it, with /root after it),
#   pkill -KILL --session "$(pgrep --oldest --euid "$USER" --full -- FOLDER)"
# ends it (its PID namespace ends with that first process), and then remove the folder as
# VELTRICK_TRY_KEEP's is.
#
#   VELTRICK_TRY_MIRROR   the archive to use, in place of the one apt's sources name
#   VELTRICK_TRY_KEEP=1   keep the folder (the root and the logs) on failure, to look inside
#   --find-archive [APT-GET OPTION]...
#                         prints the archive it would use and does nothing else; it needs neither root nor
#                         the network, and the options go to apt-get (`-o Dir::Etc::sourcelist=...`)
# shellcheck disable=SC2016 # Single-quoted $(...) is meant for apt's formats and the shell in the root.
set -euo pipefail

release=trixie
me=scripts/try_debian13.sh

# A background job of a shell without job control starts with INT ignored, which a trap cannot undo.
if [ "$(trap -p INT)" = "trap -- '' SIGINT" ]; then
    exec env --default-signal=INT bash -- "$0" "$@"
fi

# The first http or https archive that a mirror list (apt-transport-mirror's format: one URI a line, then
# tags after a tab; # starts a comment) names. Anything but a regular file (a named pipe would never end)
# is not read.
mirrorListArchive() {
    [ -f "$1" ] || return 1
    awk '$1 ~ /^https?:\/\// { print $1; found = 1; exit } END { exit !found }' "$1" 2>/dev/null
}

# Prints the Debian archive described at the head. Returns 1 if none is found and 2 if, besides, some
# source has not been read by `apt-get update`; the reasons go to stderr. Arguments go to apt-get.
findArchive() {
    local sep=$'\x1f' listed fetched uri origin label path archive reasons=""
    listed="$(apt-get "$@" indextargets --no-release-info --format '$(REPO_URI)' 'Identifier: Packages' \
              | awk '!seen[$0]++')"
    # Only a source whose indexes apt has fetched is listed with its Release fields.
    fetched="$(apt-get "$@" indextargets --format "\$(REPO_URI)$sep\$(ORIGIN)$sep\$(LABEL)" \
                'Identifier: Packages' | awk '!seen[$0]++')"
    while IFS="$sep" read -r uri origin label; do
        [ -n "$uri" ] || continue
        if [ "$origin" != Debian ]; then
            reasons+="  $uri: another vendor's archive (Origin: ${origin:-none})"$'\n'
            continue
        fi
        if [ "$label" != Debian ]; then
            reasons+="  $uri: not Debian's main archive (Label: ${label:-none})"$'\n'
            continue
        fi
        archive=""
        case "$uri" in
            http://* | https://*)
                archive="$uri" ;;
            mirror+file:*)
                path="${uri#mirror+file:}"
                path="/${path#"${path%%[!/]*}"}"
                path="${path%/}"
                archive="$(mirrorListArchive "$path")" \
                    || reasons+="  $uri: its list $path is no regular file giving an http(s) archive"$'\n' ;;
            mirror:* | mirror+*)
                reasons+="  $uri: a mirror list fetched over the network, which is not read here"$'\n' ;;
            *)
                reasons+="  $uri: neither http nor https, which both mmdebstrap and the root reach"$'\n' ;;
        esac
        if [ -n "$archive" ]; then
            echo "${archive%/}"
            return 0
        fi
    done <<< "$fetched"
    local unread=0
    while IFS= read -r uri; do
        if [ -n "$uri" ] && ! cut -d "$sep" -f 1 <<< "$fetched" | grep -qxF "$uri"; then
            reasons+="  $uri: not read yet (\`apt-get update\`, as root, reads it)"$'\n'
            unread=1
        fi
    done <<< "$listed"
    echo "$me: none of apt's sources is a Debian archive to use; set VELTRICK_TRY_MIRROR." >&2
    printf '%s' "$reasons" >&2
    return $((1 + unread))
}

if [ "${1:-}" = --find-archive ]; then
    shift
    findArchive "$@"
    exit 0
elif [ "$#" -ne 0 ]; then
    echo "$me: unknown arguments: $*" >&2
    exit 2
fi

if [ "$EUID" -eq 0 ]; then
    echo "$me: run it as an ordinary user, not as root nor with sudo: it makes the root in a user" \
         "namespace of that user's own." >&2
    exit 1
fi

# The prerequisites, each named with the commands that give it, each command on a line of its own so that
# it can be pasted as printed; nothing is made before all are there.
missing() {  # WHAT [COMMAND]...
    echo "$me: $1" >&2
    shift
    [ "$#" -eq 0 ] || printf '    %s\n' "$@" >&2
    exit 1
}
for tool in mmdebstrap unshare setsid newuidmap newgidmap getsubids; do
    case "$tool" in
        mmdebstrap) package=mmdebstrap ;;
        unshare | setsid) package=util-linux ;;
        *) package=uidmap ;;
    esac
    command -v "$tool" >/dev/null || missing "$tool is missing; as root, run:" "apt-get install $package"
done
user="$(id -un)"
# The first of the user's ranges of subordinate ids that holds at least 65536, as "FIRST COUNT": getsubids
# prints a line "N: USER FIRST COUNT" for each.
subordinate() {
    getsubids "$@" "$user" 2>/dev/null | awk '$4 >= 65536 && !found { print $3, $4; found = 1 }'
}
read -r uidFirst uidCount <<< "$(subordinate)" || :
read -r gidFirst gidCount <<< "$(subordinate -g)" || :
if [ -z "${uidCount:-}" ] || [ -z "${gidCount:-}" ]; then
    # A range that no range in /etc/subuid and /etc/subgid overlaps: the 65536 ids past the last of them,
    # or useradd's first range if they hold none.
    free="$(cat /etc/subuid /etc/subgid 2>/dev/null \
            | awk -F: '$2 ~ /^[0-9]+$/ && $3 ~ /^[0-9]+$/ && $2 + $3 > last { last = $2 + $3 }
                       END { first = last > 100000 ? last : 100000
                             printf "%.0f-%.0f", first, first + 65535 }')"
    give=()
    lack=()
    [ -n "${uidCount:-}" ] || { give+=(--add-subuids "$free"); lack+=("user ids in /etc/subuid"); }
    [ -n "${gidCount:-}" ] || { give+=(--add-subgids "$free"); lack+=("group ids in /etc/subgid"); }
    missing "$user has no range of at least 65536 subordinate ${lack[0]}${lack[1]:+ nor ${lack[1]}}; as\
 root, give one that no other user's range overlaps, such as:" "usermod ${give[*]} $(printf '%q' "$user")"
fi
if ! unshare --user --map-root-user true 2>/dev/null; then
    missing "the kernel lets no ordinary user make a user namespace. As root, allow it with the setting that
forbids it here. Debian's own kernels have a switch of their own, kernel.unprivileged_userns_clone, which
forbids them at 0 (the first command); every kernel has user.max_user_namespaces, which forbids them at 0
too (the second). \`sysctl KEY\` shows each; a key this kernel lacks is not its setting:" \
        "sysctl -w kernel.unprivileged_userns_clone=1" "sysctl -w user.max_user_namespaces=15000"
fi
# The ids mmdebstrap gives the root: 0 inside is the first subordinate id.
asRoot=(unshare "--map-users=$uidFirst,0,$uidCount" "--map-groups=$gidFirst,0,$gidCount"
        --setuid 0 --setgid 0)
if ! "${asRoot[@]}" true 2>/dev/null; then
    missing "newuidmap or newgidmap does not map $user's subordinate ids. As root, install uidmap again, which
gives them the rights they need, then check $user's lines in /etc/subuid and /etc/subgid:" \
        "apt-get install --reinstall uidmap"
fi
# The removal's ids: the user, whose files the folder is, and the subordinate ones, whose the root is.
asBoth=(unshare --map-user=0 --map-group=0 "--map-users=$uidFirst,1,$uidCount"
        "--map-groups=$gidFirst,1,$gidCount" --setuid 0 --setgid 0)

# The checkout's path, any character kept: command substitution drops trailing newlines, so a dot ends it.
project="$(cd -- "$(dirname -- "$0")/.." && pwd -P && echo .)"
project="${project%$'\n.'}"
parent="${TMPDIR:-/var/tmp}"
unwritable=$'["\\\\[:cntrl:]]'
if [[ "$parent" != /* || "$parent" =~ $unwritable ]]; then
    missing "TMPDIR must be an absolute path without a double quote, a backslash or a control character,
which apt's configuration cannot hold; set TMPDIR to another folder."
fi
if [ ! -d "$parent" ]; then
    missing "TMPDIR ($parent) is no folder; set TMPDIR to another folder."
fi
# Tried as the root's ids themselves, after unshare has changed to them (its --wd changes before).
if ! "${asRoot[@]}" env --chdir="$parent" true 2>/dev/null; then
    missing "the root's ids cannot reach TMPDIR ($parent), which all users must be able to search;
set TMPDIR to another folder."
fi

# No step gets a handle on the terminal: its standard input is /dev/null, and its output goes to the
# script's, which from here on are pipes to two copiers (cat) that alone hold what the script was given and
# copy out to it. The copiers ignore a Ctrl-C's INT, so that they still copy what the clean-up says. Any
# other descriptor that the try was given on a terminal (some terminals and shells leave one open) would
# reach each step too, so it is closed.
for fd in "/proc/$$/fd/"*; do
    fd="${fd##*/}"
    if [ "$fd" -gt 2 ] && [ -t "$fd" ]; then
        exec {fd}>&-
    fi
done
exec 0</dev/null
exec 1> >(trap '' INT TERM; exec cat)
outCopier=$!
exec 2> >(trap '' INT TERM; exec cat >&2)
errCopier=$!
# The script's own output, kept aside: a trap runs with the redirections of the step it interrupts.
exec 3>&1 4>&2
# The folder this run works in, set once it is made and never changed.
work=""
# The step running, by the pid bash gave it when it started it: it leads a session and a process group of
# its own. Empty before the step has a pid, and again once it has been waited for.
step=""

# A signal noted, for a moment when the clean-up could not yet act on it; then acted on. A second INT or
# TERM must not cut the clean-up short, so each trap that acts first ignores both.
signalled=""
noteSignals() {
    trap 'signalled=130' INT
    trap 'signalled=143' TERM
}
actOnSignals() {
    trap 'trap "" INT TERM; exit 130' INT
    trap 'trap "" INT TERM; exit 143' TERM
    [ -z "$signalled" ] || exit "$signalled"
}

# Runs a step in the background in a session of its own, and waits for it: bash holds a trap until a
# foreground command ends, but runs it at once during `wait`. A session of its own also keeps a Ctrl-C at
# the terminal from reaching the step before the clean-up does. The step's output goes to the files OUT
# and ERR (ERR may be &1), or - for the script's own: redirected here, in the step's process, and not
# around the call, where bash would keep a copy of the script's output open while the clean-up ran.
runStep() {  # OUT ERR COMMAND...
    local status=0 out="$1" err="$2"
    shift 2
    # While the step starts a signal is only noted, then acted on once its pid is known: the clean-up
    # neither misses a step just started nor kills by the pid of one waited for long ago, which may be
    # another process's by now.
    noteSignals
    (
        [ "$out" = - ] || exec > "$out"
        case "$err" in -) ;; "&1") exec 2>&1 ;; *) exec 2> "$err" ;; esac
        exec setsid "$@" 3>&- 4>&-
    ) 0<&0 &
    step=$!
    actOnSignals
    wait "$step" || status=$?
    step=""
    return "$status"
}

# Ends the running step and all it started. The process group holds mmdebstrap's processes and the first
# process of its PID namespace, or `unshare` and the first process of the step's; killing that first
# process ends every process of the namespace, whichever group a daemon among them moved to. The step's
# own pid is killed as well for the moment before it has made its session.
stopStep() {
    [ -n "$step" ] || return 0
    kill -KILL -- "-$step" 2>/dev/null
    kill -KILL "$step" 2>/dev/null
    wait "$step" 2>/dev/null
    step=""
}

# The command that removes the folder $1, written so that it can be pasted into a shell.
removal() {
    printf '%q ' "${asBoth[@]}" rm -rf --one-file-system --
    printf '%q\n' "$1"
}

# Ends the script with status $1 once the copiers have copied out all that it printed.
finish() {
    exec 1>&- 2>&- 3>&- 4>&-
    wait "$outCopier" "$errCopier"
    exit "$1"
}

cleanUp() {
    local status=$?
    set +e
    trap '' INT TERM PIPE
    trap - EXIT
    exec 1>&3 2>&4
    if [ "$status" -eq 130 ] || [ "$status" -eq 143 ]; then
        echo "$me: stopped by a signal" >&2
    fi
    stopStep
    [ -n "$work" ] || finish "$status"
    if [ "$status" -ne 0 ] && [ "${VELTRICK_TRY_KEEP:-}" = 1 ]; then
        echo "$me: the root and the logs are kept in $work; remove them with:" >&2
        removal "$work" >&2
        finish "$status"
    fi
    [ "$status" -eq 0 ] || echo "$me: removing $work" >&2
    # In no PID namespace: rm starts no process, and if the try itself is killed, the removal goes on to its
    # end.
    "${asBoth[@]}" rm -rf --one-file-system -- "$work" \
        || { echo "$me: $work could not be removed; remove it with:" >&2; removal "$work" >&2; status=1; }
    finish "$status"
}
# Until the folder is known, a signal is only noted, then acted on at once: the clean-up cannot miss a
# folder just made.
noteSignals
work="$(mktemp -d -- "${parent%/}/veltrick-debian13-XXXXXX" && echo .)"
work="${work%$'\n.'}"
trap cleanUp EXIT
actOnSignals
# The root's ids must pass through the folder to reach the root in it; no one else need list it. All the
# rest (the clone, its tar, the logs) stays in a folder only the user may open.
chmod 711 "$work"
root="$work/root"
own="$work/own"
mkdir -m 700 "$own"

mirror="${VELTRICK_TRY_MIRROR:-}"
if [ -z "$mirror" ]; then
    found=0
    runStep "$own/archive" "$own/archive.log" bash -- "$0" --find-archive || found=$?
    mirror="$(cat "$own/archive")"
    if [ -z "$mirror" ]; then
        cat "$own/archive.log" >&2
        [ "$found" -ne 2 ] || printf '%s: as root, first run:\n    apt-get update\n' "$me" >&2
        exit 1
    fi
fi
include=()
[[ "$mirror" != https:* ]] || include=(--include=ca-certificates)

echo "== A fresh Debian 13 root from $mirror in $root"
# The sources a new Debian 13 machine has: the release and its updates. mmdebstrap's own temporary files
# go into the folder, and so go with it.
runStep "$own/mmdebstrap.log" "&1" env TMPDIR="$work" mmdebstrap --mode=unshare --variant=minbase \
        "${include[@]}" "$release" "$root" "deb $mirror $release main" "deb $mirror $release-updates main" \
    || { tail -n 20 "$own/mmdebstrap.log" >&2; exit 1; }

# Runs the shell command $2 in the root's /root/veltrick as root of the root's ids, in a PID, a mount and
# an IPC namespace of its own, with what the tests need mounted: the namespace's own process table, shared
# memory for Qt's offscreen platform, a few of the host's device nodes, terminals of its own (and the links
# to the process's own descriptors that a Debian system has in /dev), and the host's resolv.conf for apt.
# Its output goes to the file $1 or, with -, to the script's.
inside() {  # OUT COMMAND
    runStep "$1" "&1" "${asRoot[@]}" --pid --fork --kill-child --mount --propagation private --ipc \
        bash -c 'set -e
            # chroot is in /usr/sbin, which an ordinary user'\''s PATH may lack.
            PATH=/usr/sbin:/usr/bin:/sbin:/bin
            root="$1"
            mount -t proc proc "$root/proc"
            mkdir -p "$root/dev/shm"
            mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
            for device in null zero full random urandom tty; do
                [ -e "$root/dev/$device" ] || touch "$root/dev/$device"
                mount --bind "/dev/$device" "$root/dev/$device"
            done
            # Terminals of its own, for the tests that make one: a new instance, which holds none of the
            # host'\''s.
            mkdir -p "$root/dev/pts"
            mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
            if [ -L "$root/dev/ptmx" ] || [ ! -e "$root/dev/ptmx" ]; then
                ln -sfn pts/ptmx "$root/dev/ptmx"
            else
                mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
            fi
            # The links every Debian system has; bash'\''s process substitution needs /dev/fd.
            [ -e "$root/dev/fd" ] || ln -s /proc/self/fd "$root/dev/fd"
            for link in stdin:0 stdout:1 stderr:2; do
                [ -e "$root/dev/${link%:*}" ] || ln -s "/proc/self/fd/${link#*:}" "$root/dev/${link%:*}"
            done
            rm -f "$root/etc/resolv.conf"
            cp -L /etc/resolv.conf "$root/etc/resolv.conf"
            mkdir -p "$root/root/veltrick"
            exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
                PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
                bash -c "cd /root/veltrick && $2"' veltrick-try "$root" "$2"
}

echo "== The committed project, cloned"
# Cloned as the user, who may read the checkout; then taken into the root through its standard input,
# since the root's ids may not read the user's files.
runStep - - git -c advice.detachedHead=false clone --quiet --no-local -- "$project" "$own/veltrick"
tar -C "$own/veltrick" -cf "$own/veltrick.tar" .
inside - 'tar --no-same-owner -xf -' < "$own/veltrick.tar"

echo "== bash scripts/setup.sh"
inside - 'bash scripts/setup.sh'
inside - 'echo "g++ $(g++ -dumpfullversion)"; dpkg-query -W cmake qt6-base-dev libgtest-dev libbenchmark-dev'

echo "== make test"
inside - 'make test'

echo "== The game's optimised build"
# The same configuration `make run` builds; any line the compiler or CMake warns with fails the try.
inside "$own/release.log" 'cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELTRICK_TESTS=OFF > /dev/null \
        && cmake --build build/release -j "$(nproc)" --target veltrick' \
    || { cat "$own/release.log"; exit 1; }
cat "$own/release.log"
if grep -qi 'warning' "$own/release.log"; then
    echo "$me: the optimised build printed warnings:" >&2
    grep -i 'warning' "$own/release.log" >&2
    exit 1
fi

echo "== The Debian package: make deb, then installed, checked and purged"
# `make test` has run every test in the root already, so the package's build skips them.
inside - 'DEB_BUILD_OPTIONS=nocheck make deb'
# What is installed: the program where Debian keeps games, answering --version; the menu entry and the
# metainfo, which the validators pass (desktop-file-validate exits 0 after a warning, so anything it says
# fails); then every file the package installed is gone after the purge, and every folder but those other
# packages hold too.
inside - 'set -e
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq ./build/deb/veltrick_*.deb
    /usr/games/veltrick --version
    said="$(desktop-file-validate /usr/share/applications/org.veltrick.Veltrick.desktop 2>&1)"
    [ -z "$said" ] || { echo "desktop-file-validate: $said" >&2; exit 1; }
    # The one warning let pass is that the game names no homepage: it has none.
    sh scripts/check_metainfo.sh /usr/share/metainfo/org.veltrick.Veltrick.metainfo.xml >&2
    dpkg -L veltrick > /root/veltrick.files
    apt-get purge -y -qq veltrick
    left=""
    while IFS= read -r path; do
        if [ -d "$path" ] && [ ! -L "$path" ]; then
            [ "$path" = /. ] || dpkg -S "$path" > /dev/null 2>&1 || left+=" $path"
        elif [ -e "$path" ] || [ -L "$path" ]; then
            left+=" $path"
        fi
    done < /root/veltrick.files
    [ -z "$left" ] || { echo "the purge left:$left" >&2; exit 1; }
    echo "the purge left nothing of what the package installed, as listed in" /root/veltrick.files'

echo "== Debian 13: set-up, every test, the optimised build and the package passed"

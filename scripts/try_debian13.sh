#!/usr/bin/env bash
# Tries the committed project the way a new Debian 13 machine would: a fresh Debian 13 root made with
# debootstrap, the project's committed HEAD cloned into it, then the README's set-up (scripts/setup.sh,
# `make test`) and the game's optimised build, which must print no warning. Ends with status 0 only if all
# of them pass. It takes long (the packages, then the whole sanitizer build and every test), so it stays
# out of CI: run it by hand before a change to the build, a dependency or the toolchain lands.
#
# Run it as root, or with sudo from your own checkout: the clone trusts that one checkout through a
# throw-away git configuration, and changes neither your git configuration nor root's. It works in a
# folder of its own under TMPDIR (/var/tmp if unset; a few GB), and removes that folder when it ends. It
# keeps it with VELTRICK_TRY_KEEP=1 after a failure, or while something under it stays mounted. A TMPDIR
# whose path holds a space or a backslash is refused before anything is made.
#
# What the root can reach: this is a tool for a checkout you trust, since that checkout's code runs as
# root. The root is a chroot, not a container. Root inside keeps every capability; the host's /proc is
# mounted there, so what runs inside sees the host's processes and the kernel's settings; the device nodes
# that debootstrap made in the root's /dev (console, tty, null, random and the like) open the host's own
# devices of those numbers, and root inside could make any other. The network is the host's. Nothing of
# the host's /dev is bound in, but that is no wall.
#
# The Debian archive is the one this machine's apt already uses, as apt itself lists its enabled sources
# (`apt-get indextargets`): the first whose Release file says Origin and Label Debian, so never another
# vendor's archive nor the security one. A `mirror+file:` source stands for the first http or https
# archive in its list; a mirror list that apt fetches over the network is not read. If none is found
# while apt has not read some of its sources yet, `apt-get update` runs once and the search again. An
# https archive brings ca-certificates into the root, and onto this machine if it lacks them, for
# debootstrap.
#
# A TERM or an INT stops it within seconds at any step: the clean-up kills the step running and everything
# left inside the root, unmounts all that is mounted under its folder, then removes the folder, which takes
# as long as the disk needs to delete up to a few GB. It acts on nothing outside that folder, and on
# nothing at all before the folder is made. A second TERM or INT during the clean-up is ignored.
#
#   VELTRICK_TRY_MIRROR   the archive to use, in place of the one apt's sources name
#   VELTRICK_TRY_KEEP=1   keep the folder (the root and the logs) on failure, to look inside; it is still
#                         unmounted
#   --find-archive [APT-GET OPTION]...
#                         prints the archive it would use and does nothing else; it needs neither root nor
#                         the network, and the options go to apt-get (`-o Dir::Etc::sourcelist=...`)
#   --under FOLDER        prints what the clean-up would kill (`process PID`) and unmount (`mount PATH`)
#                         for a work folder FOLDER, and does nothing else; it needs neither root nor the
#                         network
# shellcheck disable=SC2016 # Single-quoted $(...) is meant for apt's formats and the shell in the root.
set -euo pipefail

release=trixie
me=scripts/try_debian13.sh
project="$(cd "$(dirname "$0")/.." && pwd -P)"

# The first http or https archive that a mirror list (apt-transport-mirror's format: one URI a line, then
# tags after a tab; # starts a comment) names.
mirrorListArchive() {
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
                    || reasons+="  $uri: its list $path gives no http or https archive"$'\n' ;;
            mirror:* | mirror+*)
                reasons+="  $uri: a mirror list fetched over the network, which is not read here"$'\n' ;;
            *)
                reasons+="  $uri: neither http nor https, which both debootstrap and the root reach"$'\n' ;;
        esac
        if [ -n "$archive" ]; then
            echo "${archive%/}"
            return 0
        fi
    done <<< "$fetched"
    local unread=0
    while IFS= read -r uri; do
        if [ -n "$uri" ] && ! cut -d "$sep" -f 1 <<< "$fetched" | grep -qxF "$uri"; then
            reasons+="  $uri: not read yet (\`apt-get update\` reads it)"$'\n'
            unread=1
        fi
    done <<< "$listed"
    echo "$me: none of apt's sources is a Debian archive to use; set VELTRICK_TRY_MIRROR." >&2
    printf '%s' "$reasons" >&2
    return $((1 + unread))
}

# Succeeds if $1 is a folder under which the clean-up may look for processes and mounts: an absolute path
# other than /, to a folder that exists, written as the kernel's tables write it (no symbolic link, no
# repeated or trailing slash) and without the characters that they escape. Every search below starts with
# it, so an empty or half-known folder names no process and no mount.
searchable() {
    [[ "$1" == /?* && ! "$1" =~ [[:space:]\\] ]] && [ -d "$1" ] && [ "$(realpath -e -- "$1")" = "$1" ]
}

# The pids of the processes whose root is at or under the folder $1. One find reads every process's root:
# a readlink for each would cost a fork apiece, seconds on a loaded machine.
processesUnder() {
    searchable "$1" || return 0
    # Find fails on the processes that end while it reads, and on those it may not read (as a user).
    { find /proc -mindepth 2 -maxdepth 2 -path '/proc/[0-9]*/root' -printf '%h %l\n' 2>/dev/null || :; } \
        | awk -v folder="$1" '{ target = substr($0, length($1) + 2) }
                              target == folder || index(target, folder "/") == 1 { print substr($1, 7) }'
}

# Everything mounted at or under the folder $1, deepest first, read from the kernel's own table
# (debootstrap mounts proc and sys in the root too, and an interrupted one leaves them).
mountsUnder() {
    searchable "$1" || return 0
    awk -v folder="$1" '$2 == folder || index($2, folder "/") == 1 { print $2 }' /proc/self/mounts \
        | LC_ALL=C sort -r
}

if [ "${1:-}" = --find-archive ]; then
    shift
    findArchive "$@"
    exit 0
elif [ "${1:-}" = --under ] && [ "$#" -eq 2 ]; then
    processesUnder "$2" | sed 's/^/process /'
    mountsUnder "$2" | sed 's/^/mount /'
    exit 0
elif [ "$#" -ne 0 ]; then
    echo "$me: unknown arguments: $*" >&2
    exit 2
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "$me: debootstrap and chroot need root: run this script as root or with sudo." >&2
    exit 1
fi

# The script's own output, kept aside: a trap runs with the redirections of the step it interrupts, and the
# clean-up must not write into a log it is about to remove.
exec 3>&1 4>&2
# The folder this run works in, set once it is made and never changed: the clean-up acts only under it.
work=""
# The pid of the step running now, which leads a process group of its own; empty between steps.
step=""

# Runs a step in the background, in a session (and so a process group) of its own, and waits for it: bash
# holds a trap until a foreground command ends, but runs it at once during `wait`, and the clean-up can
# then end the step with all its children. A session of its own also keeps a Ctrl-C at the terminal from
# reaching the step before the clean-up does.
runStep() {
    local status=0
    setsid "$@" 3>&- 4>&- &
    step=$!
    wait "$step" || status=$?
    step=""
    return "$status"
}

# Prints the pids of the process group $1 that have not ended (a zombie has).
groupAlive() {
    local stat line fields
    for stat in /proc/[0-9]*/stat; do
        { read -r line < "$stat"; } 2>/dev/null || continue
        # The command's name, in parentheses, may hold spaces; the fields after it are fixed: state, parent,
        # process group.
        read -r -a fields <<< "${line##*) }"
        if [ "${fields[2]}" = "$1" ] && [ "${fields[0]}" != Z ]; then
            stat="${stat%/stat}"
            echo "${stat#/proc/}"
        fi
    done
}

# Ends the running step: TERM first, so that apt, dpkg or git can stop cleanly, then KILL for what has not
# stopped within five seconds.
stopStep() {
    [ -n "$step" ] || return 0
    kill -TERM -- "-$step" 2>/dev/null
    local deadline=$((SECONDS + 5))
    while [ "$SECONDS" -lt "$deadline" ] && [ -n "$(groupAlive "$step")" ]; do
        sleep 0.1
    done
    kill -KILL -- "-$step" 2>/dev/null
    wait "$step" 2>/dev/null
    step=""
}

# Kills every process whose root lies under the folder $1: a daemon started in the root (gpg-agent, for
# apt's keys) has left the step's process group. Again until none is left, since a build can start a
# compiler while its parent is being killed.
killUnder() {
    local _ pids
    for _ in $(seq 10); do
        mapfile -t pids < <(processesUnder "$1")
        [ "${#pids[@]}" -ne 0 ] || break
        kill -KILL "${pids[@]}" 2>/dev/null
        sleep 0.5
    done
}

cleanUp() {
    local status=$?
    set +e
    # A second INT or TERM must not cut the clean-up short and leave mounts and the root behind, nor a PIPE
    # when a Ctrl-C has also ended the `tee` that this script's output goes through.
    trap '' INT TERM PIPE
    trap - EXIT
    exec 1>&3 2>&4
    if [ "$status" -eq 130 ] || [ "$status" -eq 143 ]; then
        echo "$me: stopped by a signal" >&2
    fi
    stopStep
    if [ -z "$work" ]; then
        exit "$status"
    fi
    if ! searchable "$work"; then
        echo "$me: $work is no folder to clean up, so it is left as it is" >&2
        exit 1
    fi
    killUnder "$work"
    local mountPoint
    while IFS= read -r mountPoint; do
        [ -n "$mountPoint" ] || continue
        umount "$mountPoint" || umount --lazy "$mountPoint"
    done <<< "$(mountsUnder "$work")"
    if [ -n "$(mountsUnder "$work")" ]; then
        # Removing the folder now would reach through a mount into whatever it shows.
        echo "$me: still mounted, so $work is left in place:" >&2
        mountsUnder "$work" >&2
        exit 1
    fi
    if [ "$status" -ne 0 ] && [ "${VELTRICK_TRY_KEEP:-}" = 1 ]; then
        echo "$me: the root and the logs are kept in $work" >&2
    else
        [ "$status" -eq 0 ] || echo "$me: removing $work" >&2
        rm -rf --one-file-system -- "$work"
    fi
    exit "$status"
}
# The kernel's tables (mounts, each process's root) name the folder by its canonical path, with no symbolic
# link nor repeated slash, and escape spaces and backslashes: the folder's parent is checked before
# anything is made, so that a refused one leaves nothing behind.
parent="$(realpath -e -- "${TMPDIR:-/var/tmp}")"
if [[ "$parent" =~ [[:space:]\\] ]]; then
    echo "$me: the path of TMPDIR ($parent) holds a space or a backslash; set TMPDIR to another folder." >&2
    exit 1
fi
# Until the folder and its root are known, an INT or TERM is only noted, then acted on at once: the
# clean-up can neither run with a folder half known nor miss one just made.
signalled=""
trap 'signalled=130' INT
trap 'signalled=143' TERM
work="$(mktemp -d -- "$parent/veltrick-debian13-XXXXXX")"
root="$work/root"
trap cleanUp EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
[ -z "$signalled" ] || exit "$signalled"
# As the new system's /, the root must be open to its other users (apt downloads as _apt).
mkdir -m 755 "$root"

updated=0
mirror="${VELTRICK_TRY_MIRROR:-}"
if [ -z "$mirror" ]; then
    found=0
    mirror="$(findArchive 2>"$work/archive.log")" || found=$?
    if [ "$found" -eq 2 ]; then
        echo "== apt-get update, since apt has read none of its Debian sources yet"
        runStep apt-get update -qq
        updated=1
        found=0
        mirror="$(findArchive 2>"$work/archive.log")" || found=$?
    fi
    if [ "$found" -ne 0 ]; then
        cat "$work/archive.log" >&2
        exit 1
    fi
fi

packages=()
command -v debootstrap >/dev/null 2>&1 || packages+=(debootstrap)
include=()
if [[ "$mirror" == https:* ]]; then
    include=(--include=ca-certificates)
    [ -e /etc/ssl/certs/ca-certificates.crt ] || packages+=(ca-certificates)
fi
if [ "${#packages[@]}" -ne 0 ]; then
    echo "== Installing ${packages[*]}"
    [ "$updated" -eq 1 ] || runStep apt-get update -qq
    runStep env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${packages[@]}"
fi

echo "== A fresh Debian 13 root from $mirror in $root"
runStep debootstrap --variant=minbase "${include[@]}" "$release" "$root" "$mirror" \
        > "$work/debootstrap.log" 2>&1 \
    || { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
# The sources a new Debian 13 machine has: the release and its updates.
echo "deb $mirror $release main" > "$root/etc/apt/sources.list"
echo "deb $mirror $release-updates main" >> "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== The committed project, cloned"
# Git refuses a repository that another user owns (the checkout of whoever runs this with sudo) unless a
# protected configuration names it safe. A `-c safe.directory` does not reach the upload-pack that a clone
# starts, so a throw-away global configuration names the checkout and its git folders: git 2.39 checks the
# git folder, later versions the checkout.
gitDir="$project/.git"
if [ -f "$gitDir" ]; then
    # A linked worktree: .git names its own git folder, whose commondir names the repository's.
    gitDir="$(sed -n 's/^gitdir: //p' "$gitDir")"
    gitDir="$(cd "$project" && realpath -e "$gitDir")"
fi
{
    echo "[safe]"
    printf '\tdirectory = %s\n' "$project" "$gitDir"
    if [ -f "$gitDir/commondir" ]; then
        printf '\tdirectory = %s\n' "$(cd "$gitDir" && realpath -e "$(cat commondir)")"
    fi
} > "$work/gitconfig"
runStep env GIT_CONFIG_GLOBAL="$work/gitconfig" git clone --quiet --no-local "$project" "$root/root/veltrick"

# Only what the tests need: the process table, and shared memory for Qt's offscreen platform.
mount -t proc proc "$root/proc"
mkdir -p "$root/dev/shm"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"

inside() {
    runStep chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd /root/veltrick && $1"
}

echo "== bash scripts/setup.sh"
inside 'bash scripts/setup.sh'
inside 'echo "g++ $(g++ -dumpfullversion)"; dpkg-query -W cmake qt6-base-dev libgtest-dev libbenchmark-dev'

echo "== make test"
inside 'make test'

echo "== The game's optimised build"
# The same configuration `make run` builds; any line the compiler or CMake warns with fails the try.
inside 'cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release > /dev/null \
        && cmake --build build/release -j "$(nproc)" --target veltrick' > "$work/release.log" 2>&1 \
    || { cat "$work/release.log"; exit 1; }
cat "$work/release.log"
if grep -qi 'warning' "$work/release.log"; then
    echo "$me: the optimised build printed warnings:" >&2
    grep -i 'warning' "$work/release.log" >&2
    exit 1
fi

echo "== Debian 13: set-up, every test and the optimised build passed"

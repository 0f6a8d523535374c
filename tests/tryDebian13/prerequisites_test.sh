#!/usr/bin/env bash
# What the Debian 13 try says before it makes anything: run as root it refuses, and as an ordinary user
# each missing prerequisite, and each TMPDIR it cannot use, is named with what gives it, and TMPDIR is
# left as it was; so are apt's sources not yet read, after which the try removes the folder it made. Each
# command it gives stands whole on a line of its own and runs as printed, with stand-ins for the tools
# it names that check their words. The tools it would call are stubs (tests/tryDebian13/stubs) on a PATH
# that holds only them and the basic tools, so it needs neither root nor the network. As root, the refusal
# is tried as root and the rest as the user nobody; as another user, the refusal is tried as root of a user
# namespace of its own, and where the kernel makes none (in a chroot, say) that case is skipped, saying so.
# Run as: prerequisites_test.sh scripts/try_debian13.sh
set -euo pipefail
script="$(realpath -e "$1")"
stubs="$(dirname -- "$(realpath -e "$0")")/stubs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
if [ "$EUID" -eq 0 ]; then
    # Nobody may be unable to read the checkout (in root's home, say), so it runs copies.
    cp "$script" "$work/try_debian13.sh"
    cp -R "$stubs" "$work/stubs"
    script="$work/try_debian13.sh"
    stubs="$work/stubs"
fi
index=0

# Runs the try as root, or as root of a user namespace when this test is not root.
asRoot=()
[ "$EUID" -eq 0 ] || asRoot=(unshare --map-root-user)
# Runs the try as an ordinary user: nobody, when this test is root.
asUser=()
[ "$EUID" -ne 0 ] || asUser=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
user="$("${asUser[@]}" id -un)"

# The basic tools the try uses before it makes anything, and the stubs, except the ones $1 names.
makePath() {
    local bin="$work/bin-$2" tool
    mkdir "$bin"
    for tool in bash env id awk dirname cat mktemp chmod setsid sleep kill rm mkdir tar grep cut; do
        [[ " $1 " == *" $tool "* ]] || ln -s "$(command -v "$tool")" "$bin/$tool"
    done
    for tool in "$stubs"/*; do
        [[ " $1 " == *" $(basename "$tool") "* ]] || ln -s "$tool" "$bin/$(basename "$tool")"
    done
    echo "$bin"
}

# case | what is left out of PATH | stub settings (apart with ;) | TMPDIR under the case's folder | the message's words |
# the commands it gives, each on a line of its own (patterns, apart with ;) | the steps it may start
cases=(
    "no mmdebstrap|mmdebstrap||tmp|mmdebstrap is missing; as root, run:|apt-get install mmdebstrap|"
    "no unshare|unshare||tmp|unshare is missing; as root, run:|apt-get install util-linux|"
    "no setsid|setsid||tmp|setsid is missing; as root, run:|apt-get install util-linux|"
    "no newuidmap|newuidmap||tmp|newuidmap is missing; as root, run:|apt-get install uidmap|"
    "no newgidmap|newgidmap||tmp|newgidmap is missing; as root, run:|apt-get install uidmap|"
    "no getsubids|getsubids||tmp|getsubids is missing; as root, run:|apt-get install uidmap|"
    "no subordinate user ids||STUB_SUBUIDS=|tmp|USER has no range of at least 65536 subordinate user ids in /etc/subuid; as root, give one|usermod --add-subuids * USER|"
    "too few subordinate user ids||STUB_SUBUIDS=100000 1000,200000 65535|tmp|no range of at least 65536 subordinate user ids|usermod --add-subuids * USER|"
    "no subordinate group ids||STUB_SUBGIDS=|tmp|no range of at least 65536 subordinate group ids in /etc/subgid;|usermod --add-subgids * USER|"
    "no subordinate ids||STUB_SUBUIDS=;STUB_SUBGIDS=|tmp|user ids in /etc/subuid nor group ids in /etc/subgid;|usermod --add-subuids * --add-subgids * USER|"
    "no user namespaces||STUB_FAIL=userns|tmp|lets no ordinary user make a user namespace. As root,|sysctl -w kernel.unprivileged_userns_clone=1;sysctl -w user.max_user_namespaces=*|"
    "ids that newuidmap refuses||STUB_FAIL=map|tmp|newuidmap or newgidmap does not map|apt-get install --reinstall uidmap|"
    "a TMPDIR the root's ids cannot reach||STUB_FAIL=reach|tmp|the root's ids cannot reach TMPDIR||"
    "a TMPDIR that is no folder|||tmp/none|/tmp/none) is no folder; set TMPDIR to another folder||"
    "a relative TMPDIR|||relative|TMPDIR must be an absolute path||"
    "a TMPDIR with a double quote|||tmp/a\"b|TMPDIR must be an absolute path without a double quote||"
    "a TMPDIR with a backslash|||tmp/a\\b|TMPDIR must be an absolute path without a double quote||"
    "a TMPDIR with a tab|||tmp/a	b|TMPDIR must be an absolute path without a double quote||"
    "a TMPDIR ending in a newline|||tmp/newline|TMPDIR must be an absolute path without a double quote||"
    "apt's sources not read yet||STUB_APT=unread|tmp|not read yet (\`apt-get update\`, as root, reads it)|apt-get update|apt-get"
)

# Stand-ins for the tools that the commands name, which fail unless given words that the real tool takes
# and that give what is missing; anything else a command would run is not found.
# shellcheck disable=SC2016 # They are code for the shell that runs each command.
checkers='
apt-get() {
    case "$1 $2" in
        "update ") return 0 ;;
        "install --reinstall") shift 2 ;;
        "install "*) shift ;;
        *) return 1 ;;
    esac
    [ "$#" -gt 0 ] || return 1
    for package; do
        case "$package" in mmdebstrap | util-linux | uidmap) ;; *) return 1 ;; esac
    done
}
sysctl() {
    [ "$1" = -w ] && [ "$#" -gt 1 ] || return 1
    shift
    for setting; do
        case "${setting%%=*}" in
            kernel.unprivileged_userns_clone | user.max_user_namespaces) ;;
            *) return 1 ;;
        esac
        [[ "${setting#*=}" =~ ^[1-9][0-9]*$ ]] || return 1
    done
}
# A range of at least 65536 ids that overlaps no range in /etc/subuid or /etc/subgid, for the user.
usermod() {
    local first last name from count
    while [ "$#" -gt 1 ]; do
        [[ "$1" == --add-sub[ug]ids && "$2" =~ ^([0-9]+)-([0-9]+)$ ]] || return 1
        first="${BASH_REMATCH[1]}" last="${BASH_REMATCH[2]}"
        [ "$((last - first + 1))" -ge 65536 ] || return 1
        for file in /etc/subuid /etc/subgid; do
            [ -r "$file" ] || continue
            while IFS=: read -r name from count; do
                [[ "$from" =~ ^[0-9]+$ && "$count" =~ ^[0-9]+$ ]] || continue
                [ "$last" -lt "$from" ] || [ "$first" -ge "$((from + count))" ] || return 1
            done < "$file"
        done
        shift 2
    done
    [ "$#" -eq 1 ] && [ "$1" = "$USER_NAME" ]
}
command_not_found_handle() { return 127; }
PATH=/nonexistent
set -e
'

# shellcheck source-path=SCRIPTDIR source=../support/heldRun.sh
source "$(dirname -- "$0")/../support/heldRun.sh"

# Run as root (or as root of a user namespace), it refuses, and makes nothing even in a TMPDIR it could use.
mkdir -m 777 "$work/rootTmp"
skipped=0
if [ "${#asRoot[@]}" -ne 0 ] && ! "${asRoot[@]}" true 2>/dev/null; then
    echo "SKIPPED run as root: the kernel makes no user namespace here to be root in"
    skipped=1
else
    status=0
    out="$(TMPDIR="$work/rootTmp" "${asRoot[@]}" bash "$script" 2>&1)" || status=$?
    # Its message is all it prints: it looks for nothing else.
    wanted="scripts/try_debian13.sh: run it as an ordinary user, not as root nor with sudo: it makes the root"
    wanted+=" in a user namespace of that user's own."
    if [ "$status" -ne 1 ] || [ "$out" != "$wanted" ] \
        || [ -n "$(ls -A "$work/rootTmp")" ]; then
        report "run as root" "status $status, printed: $out"
    fi
fi

for row in "${cases[@]}"; do
    IFS='|' read -r name leftOut settings tmp wanted commands steps <<< "$row"
    dir="$work/case-$((++index))"
    mkdir -m 777 "$dir" "$dir/tmp"
    case "$tmp" in
        relative) tmp=tmp ;;
        tmp/newline) tmp="$dir/tmp"$'\n' ;;
        *) tmp="$dir/$tmp" ;;
    esac
    bin="$(makePath "$leftOut" "$index")"
    status=0
    IFS=';' read -ra settings <<< "$settings"
    out="$(cd "$dir" && "${asUser[@]}" env -i PATH="$bin" HOME="$dir" STUB_LOG="$dir/log" TMPDIR="$tmp" \
           "${settings[@]}" bash "$script" 2>&1)" || status=$?
    if [ "$status" -ne 1 ] || [[ "$out" != *"${wanted//USER/$user}"* ]]; then
        report "$name" "status $status, printed: $out"
    fi
    # Each command it gives is on a line of its own, whole, and runs as it stands.
    given="$(sed -n 's/^    //p' <<< "$out")"
    IFS=';' read -ra patterns <<< "${commands//USER/$user}"
    mapfile -t lines <<< "$given"
    [ -n "$given" ] || lines=()
    if [ "${#lines[@]}" -ne "${#patterns[@]}" ]; then
        report "$name" "it gave ${#lines[@]} commands, wanted ${#patterns[@]}: $out"
    else
        for i in "${!lines[@]}"; do
            # shellcheck disable=SC2053 # The pattern is meant to match as a pattern.
            [[ "${lines[i]}" == ${patterns[i]} ]] \
                || report "$name" "it gave '${lines[i]}', not '${patterns[i]}'"
            USER_NAME="$user" bash -c "$checkers${lines[i]}" \
                || report "$name" "'${lines[i]}' does not run as it stands"
        done
    fi
    if [ -n "$(ls -A "$dir/tmp")" ] \
        || [ -n "$(find "$dir" -mindepth 1 -maxdepth 1 ! -name tmp ! -name log)" ]; then
        report "$name" "it made something: $(ls -AR "$dir")"
    fi
    if [ -e "$dir/log" ] && grep -vx -e '' -e removal -e "started ${steps:-none}" "$dir/log" | grep -q .; then
        report "$name" "a step started: $(cat "$dir/log")"
    fi
done
echo "$(( ${#cases[@]} + 1 - skipped - ${#failed[@]} )) passed, ${#failed[@]} failed, $skipped skipped"
[ "${#failed[@]}" -eq 0 ]

#!/usr/bin/env bash
# What the Debian 13 try says before it makes anything: run as root it refuses, and as an ordinary user
# each missing prerequisite, and each TMPDIR it cannot use, is named with what gives it, and TMPDIR is
# left as it was. The tools it would call are stubs (tests/tryDebian13/stubs) on a PATH that holds only
# them and the basic tools, so it needs neither root, nor the network, nor user namespaces. As root, the
# refusal is tried as root and the rest as the user nobody; as another user, the refusal is tried as root
# of a user namespace of its own.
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

# The basic tools the try uses before it makes anything, and the stubs, except the ones $1 names.
makePath() {
    local bin="$work/bin-$2" tool
    mkdir "$bin"
    for tool in bash env id awk dirname cat mktemp chmod setsid sleep kill rm mkdir tar; do
        ln -s "$(command -v "$tool")" "$bin/$tool"
    done
    for tool in "$stubs"/*; do
        [[ " $1 " == *" $(basename "$tool") "* ]] || ln -s "$tool" "$bin/$(basename "$tool")"
    done
    echo "$bin"
}

# case | what is left out of PATH | stub settings | TMPDIR under the case's folder | the message's words
cases=(
    "no mmdebstrap|mmdebstrap||tmp|mmdebstrap is missing; as root: apt-get install mmdebstrap"
    "no newuidmap|newuidmap||tmp|newuidmap is missing; as root: apt-get install uidmap"
    "no newgidmap|newgidmap||tmp|newgidmap is missing; as root: apt-get install uidmap"
    "no getsubids|getsubids||tmp|getsubids is missing; as root: apt-get install uidmap"
    "no subordinate user ids||STUB_SUBUIDS=|tmp|subordinate user ids in /etc/subuid; as root: usermod"
    "too few subordinate user ids||STUB_SUBUIDS=100000 1000|tmp|has no range of 65536 subordinate user ids"
    "no subordinate group ids||STUB_SUBGIDS=|tmp|has no range of 65536 subordinate group ids in /etc/subgid"
    "no user namespaces||STUB_FAIL=userns|tmp|lets no ordinary user make a user namespace; as root:"
    "ids that newuidmap refuses||STUB_FAIL=map|tmp|newuidmap or newgidmap does not map"
    "a TMPDIR the root's ids cannot reach||STUB_FAIL=reach|tmp|the root's ids cannot reach TMPDIR"
    "a TMPDIR that is no folder|||tmp/none|/tmp/none) is no folder; set TMPDIR to another folder"
    "a relative TMPDIR|||relative|TMPDIR must be an absolute path"
    "a TMPDIR with a double quote|||tmp/a\"b|TMPDIR must be an absolute path without a double quote"
    "a TMPDIR with a backslash|||tmp/a\\b|TMPDIR must be an absolute path without a double quote"
    "a TMPDIR with a tab|||tmp/a	b|TMPDIR must be an absolute path without a double quote"
    "a TMPDIR ending in a newline|||tmp/newline|TMPDIR must be an absolute path without a double quote"
)

failed=()
report() {  # CASE WHAT
    echo "FAILED $1: $2"
    [[ " ${failed[*]} " == *" $1 "* ]] || failed+=("$1")
}

# Run as root (or as root of a user namespace), it refuses, and makes nothing even in a TMPDIR it could use.
mkdir -m 777 "$work/rootTmp"
status=0
out="$(TMPDIR="$work/rootTmp" "${asRoot[@]}" bash "$script" 2>&1)" || status=$?
# Its message is all it prints: it looks for nothing else.
wanted="scripts/try_debian13.sh: run it as an ordinary user, not as root nor with sudo: it makes the root in"
wanted+=" a user namespace of that user's own."
if [ "$status" -ne 1 ] || [ "$out" != "$wanted" ] \
    || [ -n "$(ls -A "$work/rootTmp")" ]; then
    report "run as root" "status $status, printed: $out"
fi

for row in "${cases[@]}"; do
    IFS='|' read -r name leftOut settings tmp wanted <<< "$row"
    dir="$work/case-$((++index))"
    mkdir -m 777 "$dir" "$dir/tmp"
    case "$tmp" in
        relative) tmp=tmp ;;
        tmp/newline) tmp="$dir/tmp"$'\n' ;;
        *) tmp="$dir/$tmp" ;;
    esac
    bin="$(makePath "$leftOut" "$index")"
    status=0
    out="$(cd "$dir" && "${asUser[@]}" env -i PATH="$bin" HOME="$dir" STUB_LOG="$dir/log" TMPDIR="$tmp" \
           ${settings:+"$settings"} bash "$script" 2>&1)" || status=$?
    if [ "$status" -ne 1 ] || [[ "$out" != *"$wanted"* ]]; then
        report "$name" "status $status, printed: $out"
    fi
    if [ -n "$(ls -A "$dir/tmp")" ] || [ "$(ls -A "$dir")" != tmp ]; then
        report "$name" "it made something: $(ls -AR "$dir")"
    fi
    if [ -e "$dir/log" ] && grep -qv '^$' "$dir/log"; then
        report "$name" "a step started: $(cat "$dir/log")"
    fi
done
echo "$(( ${#cases[@]} + 1 - ${#failed[@]} )) passed, ${#failed[@]} failed"
[ "${#failed[@]}" -eq 0 ]

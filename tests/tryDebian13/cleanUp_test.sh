#!/usr/bin/env bash
# What the Debian 13 try's clean-up would kill and unmount (its --under mode) for folders it must not
# search, and for one that holds nothing: each must name no process and no mount, though every process
# here has / as its root. Needs neither root nor the network; as root, where `unshare` may make a mount
# namespace, it also checks that a process chrooted under the folder and the mounts under it, in the root
# and beside it, are named, and nothing beside the folder.
# Run as: cleanUp_test.sh scripts/try_debian13.sh
set -euo pipefail
script="$1"
work="$(realpath -e "$(mktemp -d)")"
trap 'rm -rf --one-file-system "$work"' EXIT
mkdir "$work/empty" "$work/with space" "$work/with\\backslash"
ln -s "$work/empty" "$work/link"

# case | folder
cases=(
    "an empty folder, as before the work folder is known|"
    "the root of everything|/"
    "the root of everything, with a repeated slash|//"
    "a relative path|."
    "a work folder not made yet|$work/empty/root"
    "a work folder whose root holds nothing|$work/empty"
    "a trailing slash, which the kernel's tables never write|$work/empty/"
    "a symbolic link, which the kernel's tables never write|$work/link"
    "a space, which the mount table escapes|$work/with space"
    "a backslash, which the mount table escapes|$work/with\\backslash"
)

failures=0
report() {  # WHAT GOT WANTED
    [ "$2" != "$3" ] || return 0
    echo "FAILED $1"
    awk '{ print "  got    | " $0 }' <<< "$2" | head -n 5
    [ -z "$3" ] || awk '{ print "  wanted | " $0 }' <<< "$3"
    failures=$((failures + 1))
}
for row in "${cases[@]}"; do
    IFS='|' read -r what folder <<< "$row"
    out="$(bash "$script" --under "$folder" 2>&1)" || out+="status $?"
    report "$what ($folder)" "$out" ""
done
checked=${#cases[@]}

# A root made of / bound read-only, so that nothing inside can change the machine, in a mount namespace
# of its own that ends with the test.
if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    mkdir -p "$work/run/root" "$work/run/beside" "$work/run-sibling"
    # shellcheck disable=SC2016 # Expanded by the shell in the namespace.
    out="$(unshare --mount --propagation private bash -c '
        set -e
        work=$1
        mount --bind / "$work/run/root"
        mount -o remount,bind,ro "$work/run/root"
        mount -t tmpfs tmpfs "$work/run/beside"
        mount -t tmpfs tmpfs "$work/run-sibling"
        chroot "$work/run/root" sleep 60 &
        # Until the chroot has happened, the process still has / as its root.
        for _ in $(seq 50); do
            [ "$(readlink "/proc/$!/root")" = / ] || break
            sleep 0.1
        done
        echo "pid $!"
        bash "$2" --under "$work/run" 2>&1 || echo "status $?"
        kill "$!"
    ' _ "$work" "$script")" || out+=$'\n'"the namespace's shell ended with status $?"
    pid="$(sed -n 's/^pid //p' <<< "$out")"
    wanted="$(printf 'process %s\nmount %s\nmount %s' "$pid" "$work/run/root" "$work/run/beside")"
    report "a work folder with a process in its root and mounts in and beside it" "$(sed 1d <<< "$out")" \
        "$wanted"
    checked=$((checked + 1))
else
    echo "skipped: a work folder holding a process and mounts, which needs root and a mount namespace"
fi

echo "$((checked - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]

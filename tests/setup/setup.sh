#!/bin/bash
# scripts/setup.sh as a player and a developer meet it, on a machine whose packages, user and sudo are
# stand-ins: a player with the game's packages is not stopped by `--game`, root or not, whatever the
# tests lack; a user who can be neither root nor use sudo, or whom sudo refuses, is told the one command an
# administrator runs, naming just what is missing; root installs just what is missing.
# Run as: setup.sh SOURCE_DIR
set -u
setup="$1/scripts/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED $1"; failed=1; }

game=$(bash "$setup" --game --list)
all=$(bash "$setup" --list)
tests=$(printf '%s\n' "$all" | grep -vxF -e "$game")
if [ -z "$game" ] || [ -z "$tests" ]; then
    echo "FAILED the sets read: game '$game', tests '$tests'"
    exit 1
fi
# Each set on one line, as apt-get's arguments.
gameLine=$(printf '%s\n' "$game" | paste -sd ' ')
testsLine=$(printf '%s\n' "$tests" | paste -sd ' ')

# The stand-ins: dpkg-query knows the packages in $INSTALLED as installed; id says $USER_ID; apt-get notes
# its arguments; sudo, where there is one, refuses.
mkdir "$work/bin" "$work/sudo"
ln -s "$(command -v grep)" "$work/bin/grep"
ln -s "$(command -v env)" "$work/bin/env"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
for package in $INSTALLED; do
    [ "$package" != "${!#}" ] || { printf 'install ok installed'; exit 0; }
done
exit 1
STUB
# shellcheck disable=SC2016 # the stand-ins expand their variables when they run
printf '#!/bin/bash\necho "$USER_ID"\n' >"$work/bin/id"
# shellcheck disable=SC2016
printf '#!/bin/bash\necho "$*" >>"$APT_CALLS"\n' >"$work/bin/apt-get"
printf '#!/bin/bash\necho "sudo: you are not in the sudoers file" >&2\nexit 1\n' >"$work/sudo/sudo"
chmod +x "$work/bin"/* "$work/sudo/sudo"

# Each case: its name | the options | the user's id | sudo (refuses or none) | installed (game, none) |
# the status | what stands on the error stream (a line, or nothing) | the packages apt-get installs.
cases=(
    "a player with the game's packages|--game|1000|none|game|0|||"
    "a player with them and a sudo that would refuse|--game|1000|refuses|game|0|||"
    "a developer without root or sudo|(none)|1000|none|game|1|An administrator installs them with: apt-get install TESTS||"
    "a developer whom sudo refuses|(none)|1000|refuses|game|1|An administrator installs them with: apt-get install TESTS||"
    "root on a bare machine, for the game|--game|0|none|none|0||GAME|"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name options userId sudo installed status said installs _ <<<"$entry"
    [ "$options" != "(none)" ] || options=""
    path="$work/bin"
    [ "$sudo" = none ] || path="$path:$work/sudo"
    [ "$installed" = game ] && installed=$gameLine || installed=""
    rm -f "$work/calls"
    got=0
    # shellcheck disable=SC2086 # the options are words
    PATH="$path" USER_ID="$userId" INSTALLED="$installed" APT_CALLS="$work/calls" \
        "$BASH" "$setup" $options >"$work/out" 2>"$work/err" || got=$?
    [ "$got" -eq "$status" ] || fail "$name: status $got, not $status: $(cat "$work/err")"
    said=${said//TESTS/$testsLine}
    if [ -n "$said" ]; then
        grep -qxF -- "$said" "$work/err" || fail "$name: the error stream does not say \"$said\": $(cat "$work/err")"
    else
        [ ! -s "$work/err" ] || fail "$name: said on the error stream: $(cat "$work/err")"
    fi
    installs=${installs//GAME/$gameLine}
    if [ -n "$installs" ]; then
        grep -qxF -- "install -y -qq --no-install-recommends $installs" "$work/calls" 2>/dev/null ||
            fail "$name: apt-get was called with: $(cat "$work/calls" 2>/dev/null)"
    else
        [ ! -e "$work/calls" ] || fail "$name: apt-get was called with: $(cat "$work/calls")"
    fi
done
[ "$failed" -eq 0 ] && echo "setup: passed"
exit "$failed"

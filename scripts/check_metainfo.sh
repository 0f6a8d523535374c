#!/bin/sh
# Validates the game's AppStream metadata with appstreamcli, without the network: an install's root (the
# metainfo with the desktop entry its launchable names, through validate-tree) or the metainfo file alone.
# appstreamcli fails on a warning or an error and passes info and pedantic notes; this passes on one
# warning more, and on no other: the game has no homepage, and its metainfo names none rather than one that
# does not exist, which AppStream 1.0 (Debian 13's) warns of as url-homepage-missing and 0.16 (Debian 12's)
# does not. Where it fails, it prints what appstreamcli said and exits with status 1.
# Usage: check_metainfo.sh TREE|METAINFO
set -u
[ $# -eq 1 ] || { echo "usage: scripts/check_metainfo.sh TREE|METAINFO" >&2; exit 2; }
if [ -d "$1" ]; then
    said=$(appstreamcli validate-tree --no-net "$1" 2>&1)
else
    said=$(appstreamcli validate --no-net "$1" 2>&1)
fi && exit 0
if printf '%s\n' "$said" | grep -qE '^ *W: [^ ]+: url-homepage-missing$' &&
    ! printf '%s\n' "$said" | grep -E '^ *[EW]: ' | grep -qvE ': url-homepage-missing$'; then
    exit 0
fi
printf 'appstreamcli: %s\n' "$said"
exit 1

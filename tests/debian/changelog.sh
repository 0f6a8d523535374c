#!/bin/sh
# The Debian package's version is the project's: debian/changelog's top entry names the version that
# CMakeLists.txt gives, as a native version with no Debian revision, and is dated the day that version was
# released. A new version on one side only fails here.
# Usage: changelog.sh CHANGELOG VERSION RELEASE_DATE
set -u
changelog=$1 version=$2 released=$3

top=$(sed -n '1s/^veltrick (\([^)]*\)) .*/\1/p' "$changelog")
trailer=$(sed -n '/^ -- /{s/^ -- .*>  //p;q;}' "$changelog")
day=$(date -u -d "$trailer" +%F 2>/dev/null)

status=0
[ "$top" = "$version" ] || {
    echo "FAILED $changelog's top entry is version '$top', the project's is $version"
    status=1
}
[ "$day" = "$released" ] || {
    echo "FAILED $changelog's top entry is dated '$trailer', the project's version was released on $released"
    status=1
}
[ $status -eq 0 ] && echo "debian/changelog's top entry is $version of $released"
exit $status

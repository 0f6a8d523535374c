#!/bin/sh
# Each package that debian/control's Build-Depends names (the first of alternatives; debhelper-compat is
# debhelper's) is one that scripts/setup.sh --package installs, so that `make deb` never stops on a build
# dependency that nothing here installs.
# Usage: buildDepends.sh SOURCE_DIR
set -u
source=$1

setUp=$(bash "$source/scripts/setup.sh" --package --list) || { echo "FAILED setup.sh --list"; exit 1; }
# The field, its continuation lines joined, one relation a line, without versions, profiles or
# architectures.
needed=$(awk '/^Build-Depends:/ { field = 1; sub(/^Build-Depends:/, ""); print; next }
              field && /^[ \t]/ { print; next }
              { field = 0 }' "$source/debian/control" |
         tr ',' '\n' | sed -e 's/|.*//' -e 's/[[(<].*//' -e 's/:any//' -e 's/[[:space:]]//g' -e '/^$/d' |
         sed 's/^debhelper-compat$/debhelper/')
[ -n "$needed" ] || { echo "FAILED no build dependency read from debian/control"; exit 1; }

status=0
for package in $needed; do
    printf '%s\n' "$setUp" | grep -qx "$package" || {
        echo "FAILED debian/control's build dependency $package is not one that scripts/setup.sh --package installs"
        status=1
    }
done
[ $status -eq 0 ] && echo "every build dependency is set up:" $needed
exit $status

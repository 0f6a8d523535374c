#!/bin/sh
# Checks every #include "AREA/..." of the game's areas against the area order.
# Usage: check_area_order.sh ROOT AREA...   (areas lowest first, as the top CMakeLists.txt lists them)
# A file in src/AREA may include its own area and the areas listed before it, nothing above it and
# nothing that is not an area (the screens table, the view, the tools, which stand above them all).
set -eu

root=$1
shift
order="$*"

report=$(for area in $order; do
    [ -d "$root/src/$area" ] || continue
    find "$root/src/$area" -type f \( -name '*.h' -o -name '*.cpp' \) |
        sort |
        while IFS= read -r file; do
            awk -v area="$area" -v file="${file#"$root"/}" -v order="$order" '
                BEGIN { n = split(order, areas, " "); for (i = 1; i <= n; ++i) rank[areas[i]] = i }
                match($0, /^[ \t]*#[ \t]*include[ \t]*"[A-Za-z0-9_]+\//) {
                    included = substr($0, RSTART, RLENGTH)
                    sub(/^[^"]*"/, "", included)
                    sub(/\/$/, "", included)
                    if (!(included in rank)) {
                        printf "%s:%d: %s includes %s, which is not an area of the game\n", file, FNR, area, included
                    } else if (rank[included] > rank[area]) {
                        printf "%s:%d: %s includes %s, which is above it\n", file, FNR, area, included
                    }
                }
            ' "$file"
        done
done)
if [ -n "$report" ]; then
    echo "$report"
    exit 1
fi

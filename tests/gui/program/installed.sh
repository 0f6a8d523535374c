#!/bin/sh
# What `cmake --install` puts under a prefix for the parts the game's own build makes: the program alone
# among the programs (no test program, no scenario runner, no icon tool), and the icon in the hicolor
# theme at each size, a PNG of that many pixels a side. BINDIR and DATADIR are the build's install
# folders under the prefix. Run as: installed.sh CMAKE BUILD BINDIR DATADIR NAME SIZE...
set -eu
cmake=$1
build=$2
bindir=$3
datadir=$4
name=$5
shift 5
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "installed: $1"; exit 1; }
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

programs=$(cd "$prefix" && find . -type f -perm -u+x ! -name '*.so*' | sort)
[ "$programs" = "./$bindir/veltrick" ] || fail "the programs installed are: $programs"

for size in "$@"; do
    icon=$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$name.png
    [ -f "$icon" ] || fail "no icon at $icon"
    # A PNG's eight-byte signature, then its header chunk, whose width and height are four bytes each.
    head -c 8 "$icon" | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a" || fail "$icon is no PNG"
    dimensions=$(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$dimensions" = "${size}x${size}" ] || fail "$icon is $dimensions pixels"
done
echo "installed: passed"

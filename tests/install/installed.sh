#!/bin/sh
# Installs the built game into a temporary prefix, as a package build does, and checks what lands there:
# the files below and nothing else (the one program among them: no test program, scenario runner or icon
# tool), the icon at each size among them, a PNG of that size; a desktop entry and a metainfo that
# the validators pass (the metainfo checked with the desktop entry its launchable names); a manual page that
# man renders with no warning, naming the player's manual and files.md where the install put them; and an
# installed program that answers its options with no display.
# BINDIR, DATADIR, MANDIR and DATAROOTDIR are the build's install folders under the prefix (a Debian
# package puts the program in games).
# Usage: installed.sh CMAKE BUILD_DIR BINDIR DATADIR MANDIR DATAROOTDIR OPTIONS_TEST VERSION ICON_SIZE...
set -u
[ $# -gt 8 ] || { echo "FAILED no icon size given"; exit 1; }
cmake=$1 build=$2 bindir=$3 datadir=$4 mandir=$5 datarootdir=$6 optionsTest=$7 version=$8
source=$(cd "$(dirname "$0")/../.." && pwd)
shift 8

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAILED cmake --install"; exit 1; }

status=0
fail() {
    echo "FAILED $*"
    status=1
}

program=$bindir/veltrick
desktop=$datadir/applications/org.veltrick.Veltrick.desktop
metainfo=$datadir/metainfo/org.veltrick.Veltrick.metainfo.xml
manual=$mandir/man6/veltrick.6
playersManual=$datarootdir/doc/veltrick/manual.md
filesDoc=$datarootdir/doc/veltrick/files.md
for size in "$@"; do
    echo "$datadir/icons/hicolor/${size}x$size/apps/org.veltrick.Veltrick.png"
done >"$work/icons"
printf '%s\n' "$program" "$desktop" "$manual" "$metainfo" "$playersManual" "$filesDoc" |
    cat - "$work/icons" | LC_ALL=C sort >"$work/expected"
(cd "$prefix" && find . ! -type d) | sed 's|^\./||' | LC_ALL=C sort >"$work/landed"
said=$(diff "$work/expected" "$work/landed") || fail "the install put in place (>) other files than these (<):
$said"

# Each icon is a PNG of as many pixels a side as its folder says: its eight-byte signature, then its
# header chunk, whose width and height are four bytes each.
while read -r icon; do
    [ -f "$prefix/$icon" ] || continue
    head -c 8 "$prefix/$icon" | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a" || fail "$icon is no PNG"
    dimensions=$(od -An -tu1 -j16 -N8 "$prefix/$icon" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
    size=${icon%%/apps/*}
    size=${size##*/}
    [ "$dimensions" = "$size" ] || fail "$icon is $dimensions pixels"
done <"$work/icons"

# desktop-file-validate exits 0 after a warning or a hint, so anything it says fails.
said=$(desktop-file-validate "$prefix/$desktop" 2>&1) && [ -z "$said" ] || fail "desktop-file-validate: $said"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop")
[ -x "$prefix/$bindir/$command" ] ||
    fail "the desktop entry starts '$command', which the install did not put in $bindir"

# The metainfo with the desktop entry its launchable names passes appstreamcli, but for the one warning that
# the game names no homepage (scripts/check_metainfo.sh).
said=$(sh "$source/scripts/check_metainfo.sh" "$prefix") || fail "$said"

# groff's warnings go to the error stream while man exits 0, so anything on it fails; the settings are
# lintian's, at a terminal's 80 columns.
said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/$manual" 2>&1 >/dev/null) &&
    [ -z "$said" ] || fail "man: $said"

# The manual page names the player's manual and the files' account by the paths the build installs them to,
# whatever the prefix.
for document in "$playersManual" "$filesDoc"; do
    grep -qF "/$document" "$prefix/$manual" || fail "the manual page does not name /$document"
done

said=$(sh "$optionsTest" "$prefix/$program" "$version") || fail "the installed program: $said"

[ $status -eq 0 ] && echo "installed files pass"
exit $status

# scripts/check_text_style.sh on trees made here: one holding each fault once beside what it allows
# (a blank ending a scenario line, a tab in a Makefile, Markdown of 110 characters, two bytes each),
# which it must name exactly; a tree that keeps every rule, which passes; one with no file to check,
# which fails. Usage: names_each_fault.sh CHECK.
check=${1:?usage: names_each_fault.sh CHECK}
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
here=$(mktemp -d) || exit 2
trap 'rm -rf "$here"' EXIT
fail() {
    echo "$1"
    exit 1
}

mkdir -p "$here/faults/src" "$here/faults/docs" "$here/faults/build" "$here/faults/obj-x86_64-linux-gnu" \
         "$here/faults/debian/veltrick"
cd "$here/faults" || exit 2
printf 'a\r\n' >src/crlf.cpp
printf 'a \n' >src/blank.h
printf '\tb\n' >src/tab.sh
printf 'end' >src/open.py
printf '%0111d\n' 0 >docs/wide.md
printf 'expect x = \n' >src/kept.vsc
printf 'all:\n\ttrue\n' >Makefile
printf '%s\n' "$(printf 'é%.0s' $(seq 110))" >docs/fits.md
# A build folder is no part of the tree, nor are the Debian package build's folder and staging.
printf 'a \n' >build/skipped.cpp
printf 'a \n' >obj-x86_64-linux-gnu/CTestTestfile.cmake
printf 'a \n' >debian/veltrick/skipped.md
wanted='src/crlf.cpp:1: a carriage return
src/blank.h:1: a blank at the line'"'"'s end
src/tab.sh:1: a tab in the indent
docs/wide.md:1: longer than 110 characters
src/open.py: no line feed at its end
status 1'
said=$(sh "$check" "$here/faults"; echo "status $?")
[ "$said" = "$wanted" ] || fail "the faults were named as:
$said
where this was wanted:
$wanted"

rm src/crlf.cpp src/blank.h src/tab.sh src/open.py docs/wide.md
said=$(sh "$check" "$here/faults"; echo "status $?")
[ "$said" = "status 0" ] || fail "a tree that keeps every rule: $said"

mkdir "$here/empty"
said=$(sh "$check" "$here/empty"; echo "status $?")
[ "$said" = "$here/empty holds no file to check
status 1" ] || fail "a tree with no file to check: $said"

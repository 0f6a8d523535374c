# scripts/check_text_style.sh on trees made here: one holding each fault once beside what it allows
# (a blank ending a scenario line, a tab in a Makefile and in debian/rules, Markdown of 110 characters,
# two bytes each; switches nested with their labels at their indents; includes in their five groups, the
# system's in no order, and one below the code), which it must name exactly; a tree that keeps every
# rule, which passes; one with no file to check, which fails. Usage: names_each_fault.sh CHECK.
check=${1:?usage: names_each_fault.sh CHECK}
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
here=$(mktemp -d) || exit 2
trap 'rm -rf "$here"' EXIT
fail() {
    echo "$1"
    exit 1
}

mkdir -p "$here/faults/src" "$here/faults/docs" "$here/faults/build" "$here/faults/obj-x86_64-linux-gnu" \
         "$here/faults/debian/veltrick" "$here/faults/data" "$here/faults/tests/x/stubs"
cd "$here/faults" || exit 2
printf 'a\r\n' >src/crlf.cpp
printf 'a \n' >src/blank.h
printf '\tb\n' >src/tab.sh
printf 'end' >src/open.py
printf '%0111d\n' 0 >docs/wide.md
printf 'expect x = \n' >src/kept.vsc
printf 'all:\n\ttrue\n' >Makefile
printf '%s\n' "$(printf 'é%.0s' $(seq 110))" >docs/fits.md
printf '%%:\n\tdh $@\n' >debian/rules
printf '[Desktop Entry]\n\tName=x\n' >data/x.desktop
printf 'exit 0 \n' >tests/x/stubs/tool
printf 'void f(int a) {\n    switch (a) {\n        case 1: break;\n    }\n}\n' >src/label.cpp
printf '#include <vector>\n\n#include "src/own.h"\n' >src/own.cpp
printf '#include <vector>\n#include <array>\n' >src/sorted.h
printf '#include "a.h"\n#include <array>\n' >src/apart.h
printf '#include <array>\n\n#include <vector>\n' >src/together.h
cat >src/kept.cpp <<'EOF'
// A file that keeps both C++ rules.
#include "src/kept.h"

#include "app/a.h"
#include "forms/b.h"

#include <gtest/gtest.h>
#include <qdrawutil.h>

#include <array>
#include <vector>

#include <unistd.h>
#include <sys/stat.h>
#include <fcntl.h>

int f(int a, int b) {
    switch (a) {
    case 1:
        switch (b) {
        case 2: return 3;
        default: return 4;
        }
    default:
        return 5;
    }
}

#include "kept.moc"
EOF
# A build folder is no part of the tree, nor are the Debian package build's folder and staging.
printf 'a \n' >build/skipped.cpp
printf 'a \n' >obj-x86_64-linux-gnu/CTestTestfile.cmake
printf 'a \n' >debian/veltrick/skipped.md
wanted='src/crlf.cpp:1: a carriage return
src/blank.h:1: a blank at the line'"'"'s end
tests/x/stubs/tool:1: a blank at the line'"'"'s end
data/x.desktop:2: a tab in the indent
src/tab.sh:1: a tab in the indent
docs/wide.md:1: longer than 110 characters
src/apart.h:2: no blank line before a group of includes
src/label.cpp:3: a label not at its switch'"'"'s indent
src/own.cpp:3: an include after a later group'"'"'s
src/sorted.h:2: an include out of its group'"'"'s order
src/together.h:3: a blank line inside a group of includes
src/open.py: no line feed at its end
status 1'
said=$(sh "$check" "$here/faults"; echo "status $?")
[ "$said" = "$wanted" ] || fail "the faults were named as:
$said
where this was wanted:
$wanted"

rm src/crlf.cpp src/blank.h src/tab.sh src/open.py docs/wide.md data/x.desktop tests/x/stubs/tool src/label.cpp \
   src/own.cpp src/sorted.h src/apart.h src/together.h
said=$(sh "$check" "$here/faults"; echo "status $?")
[ "$said" = "status 0" ] || fail "a tree that keeps every rule: $said"

mkdir "$here/empty"
said=$(sh "$check" "$here/empty"; echo "status $?")
[ "$said" = "$here/empty holds no file to check
status 1" ] || fail "a tree with no file to check: $said"

# scripts/fix_style.py on a tree made here: a file that breaks both C++ rules (written below as it must
# come out, then taken apart), with what could trip a careless rewrite (braces in a comment, a string and
# a character, a digit separator, a nested switch, a preprocessor line), comes out as written; a switch whose body holds a raw string is named and left
# as it is, with status 1; a second run changes nothing; and the style check then names only that switch.
# Usage: fixer.sh PYTHON FIXER CHECK.
python=$1
fixer=$2
check=$3
here=$(mktemp -d) || exit 2
trap 'rm -rf "$here"' EXIT
fail() {
    echo "$1"
    exit 1
}
tree=$here/tree
mkdir -p "$tree/src/app" "$tree/build"
cat >"$here/wanted.cpp" <<'EOF'
// The fixer's work: one switch it must leave.
#include "app/t.h"

#include "app/a.h"
#include "forms/b.h"

#include <gtest/gtest.h>

#include <vector>

int f(int a, int b) {
    switch (a) {
    case 1: {
        /* a { in a comment,
      and a line of it less indented */
        const char* text = "}";
        char brace = '}';
        switch (b) {
        case 2: return 1'000;
        default: break;
        }
        return 2;
    }
    default:
#if X
        return 3;
#endif
        return 4;
    }
}

int g(int a) {
    switch (a) {
        case 1:
            return R"(x
  }
)"[0];
    }
    return 0;
}
EOF

# The same file as it came: the includes shuffled, the first switch's body one step further in.
{
    head -n 1 "$here/wanted.cpp"
    printf '%s\n' '#include <vector>' '#include "forms/b.h"' '#include "app/t.h"' '#include <gtest/gtest.h>' \
                   '#include "app/a.h"'
    sed -n '10,$p' "$here/wanted.cpp" | sed '4,19s/^ /     /'
} >"$here/original.cpp"
# A build folder is no part of the tree.
cp "$here/original.cpp" "$tree/src/app/t.cpp"
cp "$here/original.cpp" "$tree/build/t.cpp"
said=$("$python" "$fixer" "$tree" 2>&1; echo "status $?")
[ "$said" = "src/app/t.cpp:33: this switch's labels are one step in, but its body cannot be moved safely: left as it is
status 1" ] || fail "the fixer said: $said"
cmp -s "$tree/src/app/t.cpp" "$here/wanted.cpp" || fail "the fixer wrote:
$(diff "$here/wanted.cpp" "$tree/src/app/t.cpp")"
cmp -s "$tree/build/t.cpp" "$here/original.cpp" || fail "the fixer rewrote a build folder's file"
"$python" "$fixer" "$tree" 2>/dev/null
cmp -s "$tree/src/app/t.cpp" "$here/wanted.cpp" || fail "a second run changed: $(diff "$here/wanted.cpp" "$tree/src/app/t.cpp")"
said=$(sh "$check" "$tree"; echo "status $?")
[ "$said" = "src/app/t.cpp:34: a label not at its switch's indent
status 1" ] || fail "the check said of the fixed tree: $said"

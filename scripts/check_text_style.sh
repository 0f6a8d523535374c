# Checks that the project's own text files keep what .editorconfig says of them: lines that end in a line
# feed alone, the last one too; no blank at a line's end (a scenario script's may end in one, which its
# reader trims); indents of spaces, tabs only in a Makefile and in debian/rules; and Markdown wrapped at
# 110 characters. In C++ it checks the two rules of CONTRIBUTING.md, The house style, that
# scripts/fix_style.py rewrites a tree to: a switch's `case` and `default` labels at the switch's indent,
# and the includes at a file's head in their groups, in order.
# Usage: check_text_style.sh TREE. Names each line that does not keep them and fails then, and fails
# when the tree holds no file to check, rather than pass unchecked.
tree=${1:?usage: check_text_style.sh TREE}
scripts=$(cd "$(dirname "$0")" && pwd) || exit 2
cd "$tree" || exit 2
# Characters, not bytes, are counted against the width.
export LC_ALL=C.UTF-8
tab=$(printf '\t')
cr=$(printf '\r')

# The project's own files, by the rule the fixer shares (scripts/project_files.sh).
files=$(sh "$scripts/project_files.sh" .) || exit 2
# Of those, the code and the documents, the Debian package's own files (debian/rules indented with tabs, as
# make wants), the installed data (desktop entry, metainfo, manual page) and the tests' stand-in commands.
# The files under fixtures are formats the game reads (lines ending in CR LF among them), and
# tests/areaOrder/bad plants CR LF lines on purpose: neither is the project's own text.
text='\.(cpp|h|sh|py|cmake|md|vsc)$|/CMakeLists\.txt$|/Makefile$|^\./data/|/stubs/'
debian='^\./debian/(rules|control|changelog|copyright|source/.*)$'
list=$(echo "$files" | grep -E "$text|$debian" | grep -v '^\./tests/areaOrder/bad/' | sort)
if [ -z "$list" ]; then
    echo "$tree holds no file to check"
    exit 1
fi

# The C++ rules, in one awk over the C++ files. A label's switch is the nearest one above it that is no
# further in; the labels must stand at its indent. The includes at a file's head, up to the first line
# that is neither an include nor blank, come in five groups, one blank line between two: the file's own
# header (a .cpp file's, or for a test the header of what it tests), the project's, the libraries' (Qt's,
# GoogleTest's, Google Benchmark's), the standard C++ library's, and the system's C and POSIX headers
# (<unistd.h>, <sys/stat.h>); each group but the system's in the order of its names.
cxx='
function group(line,    first) {
    if (line ~ /^#include *"/) {
        name = line; sub(/^#include *"/, "", name); sub(/".*/, "", name)
        return (own != "" && (name == folder "/" own ".h" || name == own ".h")) ? 1 : 2
    }
    name = line; sub(/^#include *</, "", name); sub(/>.*/, "", name)
    first = name; sub(/\/.*/, "", first)
    if (name ~ /^Q/ || name ~ /^q.*\.h$/) return 3
    if (name ~ /\// && first !~ /^(sys|linux|arpa|netinet|net|bits|asm)$/) return 3
    if (name !~ /\./) return 4
    return 5
}
FNR == 1 {
    switches = 0; head = "before"; last = 0; lastName = ""; blank = 0
    own = FILENAME; sub(/.*\//, "", own)
    if (own ~ /\.cpp$/) { sub(/\.cpp$/, "", own); sub(/_test$/, "", own) } else own = ""
    folder = FILENAME; sub(/\/[^\/]*$/, "", folder); sub(/.*\//, "", folder)
}
/^ *switch *\(/ { match($0, /^ */); indents[++switches] = RLENGTH }
/^ *(case[ (]|default *:)/ {
    match($0, /^ */)
    for (at = switches; at > 0 && indents[at] > RLENGTH; at--) {}
    if (at > 0 && indents[at] != RLENGTH) print FILENAME ":" FNR ": a label not at its switch'"'"'s indent"
}
head != "after" && /^#include/ {
    head = "in"; rank = group($0)
    if (rank < last) print FILENAME ":" FNR ": an include after a later group'"'"'s"
    else if (rank == last && rank < 5 && name < lastName) print FILENAME ":" FNR ": an include out of its group'"'"'s order"
    else if (rank != last && last && !blank) print FILENAME ":" FNR ": no blank line before a group of includes"
    else if (rank == last && blank) print FILENAME ":" FNR ": a blank line inside a group of includes"
    last = rank; lastName = name; blank = 0
    next
}
head == "in" && /^$/ { blank = 1; next }
head == "in" { head = "after" }
'

# Each line of the listed files (on standard input, one a line) that matches PATTERN, named with WHAT: one
# grep for all of them, so the check stays cheap.
lines() {
    tr '\n' '\0' | xargs -0 grep -anE "$1" /dev/null | cut -d: -f1,2 | sed "s|^\./||; s|\$|: $2|"
}
report=$(
    echo "$list" | lines "$cr" "a carriage return"
    echo "$list" | grep -v '\.vsc$' | lines "[[:blank:]]\$" "a blank at the line's end"
    echo "$list" | grep -vE '/Makefile$|^\./debian/rules$' | lines "^ *$tab" "a tab in the indent"
    echo "$list" | grep '\.md$' | lines '^.{111,}' "longer than 110 characters"
    # The planted trees of the area order's tests hold includes as those tests need them.
    echo "$list" | grep -E '\.(cpp|h)$' | grep -v '^\./tests/areaOrder/' | tr '\n' '\0' |
        LC_ALL=C xargs -0 awk "$cxx" /dev/null | sed 's|^\./||'
    echo "$list" | while IFS= read -r file; do
        if [ -s "$file" ] && [ -n "$(tail -c 1 "$file")" ]; then
            echo "${file#./}: no line feed at its end"
        fi
    done
)
if [ -n "$report" ]; then
    echo "$report"
    exit 1
fi

# Checks that the project's own text files keep what .editorconfig says of them: lines that end in a line
# feed alone, the last one too; no blank at a line's end (a scenario script's may end in one, which its
# reader trims); indents of spaces, tabs only in a Makefile; and Markdown wrapped at 110 characters.
# Usage: check_text_style.sh TREE. Names each line that does not keep them and fails then, and fails
# when the tree holds no file to check, rather than pass unchecked.
tree=${1:?usage: check_text_style.sh TREE}
cd "$tree" || exit 2
# Characters, not bytes, are counted against the width.
export LC_ALL=C.UTF-8
tab=$(printf '\t')
cr=$(printf '\r')

# The files under fixtures are formats the game reads (lines ending in CR LF among them), and
# tests/areaOrder/bad plants CR LF lines on purpose: neither is the project's own text. Nor is what a
# build writes: the build folders, and those of the Debian package's build (its tree and its staging).
list=$(find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path ./snaps \
                 -o -path './obj-*' -o -path ./debian/tmp -o -path ./debian/veltrick \
                 -o -path ./debian/.debhelper -o -path ./tests/areaOrder/bad \) -prune -o -type f \
            \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
               -o -name CMakeLists.txt -o -name Makefile -o -name '*.md' -o -name '*.vsc' \) -print | sort)
if [ -z "$list" ]; then
    echo "$tree holds no file to check"
    exit 1
fi

# Each line of the listed files (on standard input, one a line) that matches PATTERN, named with WHAT: one
# grep for all of them, so the check stays cheap.
lines() {
    tr '\n' '\0' | xargs -0 grep -anE "$1" /dev/null | cut -d: -f1,2 | sed "s|^\./||; s|\$|: $2|"
}
report=$(
    echo "$list" | lines "$cr" "a carriage return"
    echo "$list" | grep -v '\.vsc$' | lines "[[:blank:]]\$" "a blank at the line's end"
    echo "$list" | grep -v '/Makefile$' | lines "^ *$tab" "a tab in the indent"
    echo "$list" | grep '\.md$' | lines '^.{111,}' "longer than 110 characters"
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

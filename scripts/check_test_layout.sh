#!/bin/sh
# Tests laid out as the code is, so that a failing test's name leads to one file. Under TREE/tests:
# - each FOLDER/NAME_test.cpp tests a file of that name in the folder it mirrors: src/FOLDER/NAME.* for an
#   area, FOLDER/NAME.* for a tool (tests/tools/scenario mirrors tools/scenario), tests/FOLDER/NAME.* for the
#   shared harness;
# - no two test files share a name;
# - every GoogleTest suite is written in one file only, and its name begins with that file's name (in any
#   case and without its underscores: Ladder and LadderRound in ladder_test.cpp, LeaguesTable in
#   leagues_table_test.cpp), no longer test file's name beginning it as well.
# The trees made for the checks' own tests (tests/areaOrder, tests/testLayout) are no tests of the game.
# Run as: check_test_layout.sh TREE. Each fault is named on a line of its own; the status is 1 on any.
set -u
tree=${1:?usage: check_test_layout.sh TREE}
cd "$tree" || exit 2
files=$(find tests -name '*_test.cpp' ! -path 'tests/areaOrder/*' ! -path 'tests/testLayout/*' | LC_ALL=C sort)
if [ -z "$files" ]; then
    echo "$tree/tests holds no test file"
    exit 1
fi
status=0
for file in $files; do
    folder=${file%/*}
    folder=${folder#tests/}
    name=${file##*/}
    name=${name%_test.cpp}
    found=no
    for counterpart in "src/$folder/$name".* "$folder/$name".* "tests/$folder/$name".h; do
        [ -f "$counterpart" ] && found=yes
    done
    if [ $found = no ]; then
        echo "$file: no src/$folder/$name.*, $folder/$name.* or tests/$folder/$name.h for it to test"
        status=1
    fi
done
echo "$files" | awk -F/ '{ sub(/_test\.cpp$/, "", $NF); print $NF }' | LC_ALL=C sort | uniq -d |
    while IFS= read -r name; do echo "${name}_test.cpp: more than one test file has this name"; done | grep . && status=1
# Each suite with the file it is written in, then the checks on them.
for file in $files; do
    sed -n 's/^[[:space:]]*\(TEST\|TEST_F\|TEST_P\|TYPED_TEST\|TYPED_TEST_P\)([[:space:]]*\([A-Za-z0-9_]*\).*/\2/p' "$file" |
        LC_ALL=C sort -u | sed "s|^|$file |"
done | awk -v names="$(echo "$files" | tr '\n' ' ')" '
    BEGIN {
        count = split(names, list, " ")
        for (i = 1; i <= count; ++i) {
            stem = list[i]; sub(/.*\//, "", stem); sub(/_test\.cpp$/, "", stem)
            gsub(/_/, "", stem); stems[i] = tolower(stem); paths[i] = list[i]
        }
    }
    {
        file = $1; suite = $2
        if (suite in where && where[suite] != file) {
            print "suite " suite ": in " where[suite] " and " file; bad = 1
        }
        where[suite] = file
        best = ""; bestLength = 0
        for (i = 1; i <= count; ++i) {
            if (index(tolower(suite), stems[i]) == 1 && length(stems[i]) > bestLength) {
                best = paths[i]; bestLength = length(stems[i])
            }
        }
        if (best != file) {
            print file ": suite " suite " is not named after its file" (best == "" ? "" : " (its name leads to " best ")")
            bad = 1
        }
    }
    END { exit bad }' || status=1
exit $status

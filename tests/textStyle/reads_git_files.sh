# scripts/check_text_style.sh and scripts/fix_style.py on a git checkout made here: both read the files
# git tracks and those staged for a commit, each fault there named (and each switch out of place there
# fixed), and nothing of a contributor's beside them: an untracked notes.md with a long line, a new file not
# yet added, an IDE's build folder, a tracked file deleted but not yet staged. A copy of the checkout
# without git's records, and a tree inside the checkout that it does not track (as a `git archive` unpacked
# under build/ is), are walked whole. Wherever they are run, the fixer rewrites the very files whose switch
# the check names. Usage: reads_git_files.sh CHECK PYTHON FIXER. Exits 77 (skipped) without git.
check=${1:?usage: reads_git_files.sh CHECK PYTHON FIXER}
python=${2:?usage: reads_git_files.sh CHECK PYTHON FIXER}
fixer=${3:?usage: reads_git_files.sh CHECK PYTHON FIXER}
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
fixer=$(cd "$(dirname "$fixer")" && pwd)/$(basename "$fixer")
command -v git >/dev/null || { echo "skipped: this test needs git"; exit 77; }
here=$(mktemp -d) || exit 2
trap 'rm -rf "$here"' EXIT
fail() {
    echo "$1"
    exit 1
}
# Only the checkout made here, whatever repository or configuration the caller's git would use.
# shellcheck disable=SC2046 # A word for each variable's name.
unset $(git rev-parse --local-env-vars)
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
repo=$here/repo
mkdir -p "$repo/src" "$repo/cmake-build-debug" "$repo/build/deb/src"
cd "$repo" || exit 2
git init -q . || fail "git init failed"
printf 'a \n' >src/tracked.cpp
printf 'kept\n' >src/gone.h
printf 'kept\n' >kept.md
git add src/tracked.cpp src/gone.h kept.md
git -c user.name=t -c user.email=t@t.invalid commit -q -m tracked || fail "git commit failed"
printf '\tb\n' >src/staged.sh
git add src/staged.sh
rm src/gone.h
printf '%0120d\n' 0 >notes.md
printf 'a \n' >cmake-build-debug/CTestTestfile.cmake
printf 'a \n' >build/deb/src/archived.md
# A switch whose label is one step in, where each tool should and should not look.
misplaced='int f(int a) {\n    switch (a) {\n        case 1:\n            return 1;\n    }\n    return 0;\n}\n'
for file in src/switch.cpp src/new.cpp cmake-build-debug/made.cpp build/deb/src/archived.cpp; do
    printf "$misplaced" >"$file"
done
git add src/switch.cpp

# Runs the fixer on the tree $1 and prints the files it changed there, one a line.
fixed() {
    before=$(cd "$1" && find . -name '*.cpp' -exec cksum {} + | sort)
    "$python" "$fixer" "$1" || echo "the fixer failed"
    after=$(cd "$1" && find . -name '*.cpp' -exec cksum {} + | sort)
    printf '%s\n' "$before" "$after" | sort | uniq -u | sed 's|.* \./||' | sort -u
}
# Checks the tree $1, and then that the fixer changes there the files named $2 (one a line), those whose
# switch the check named.
fixesWhatTheCheckNames() {
    named=$(sh "$check" "$1" 2>&1 | sed -n "s/:[0-9]*: a label not at its switch's indent\$//p" | sort)
    [ "$named" = "$2" ] || fail "the check named the switches of $1 in: $named"
    changed=$(fixed "$1")
    [ "$changed" = "$2" ] || fail "the fixer changed in $1: $changed"
}

said=$(sh "$check" "$repo" 2>&1; echo "status $?")
[ "$said" = "src/tracked.cpp:1: a blank at the line's end
src/staged.sh:1: a tab in the indent
src/switch.cpp:3: a label not at its switch's indent
status 1" ] || fail "the check said of the checkout: $said"
said=$(sh "$check" "$repo/build/deb/src" 2>&1; echo "status $?")
[ "$said" = "archived.md:1: a blank at the line's end
archived.cpp:3: a label not at its switch's indent
status 1" ] || fail "the check said of a tree under the checkout: $said"
fixesWhatTheCheckNames "$repo" "src/switch.cpp"
fixesWhatTheCheckNames "$repo/build/deb/src" "archived.cpp"
rm -rf .git
fixesWhatTheCheckNames "$repo" "cmake-build-debug/made.cpp
src/new.cpp"
said=$(sh "$check" "$repo" 2>&1; echo "status $?")
[ "$said" = "cmake-build-debug/CTestTestfile.cmake:1: a blank at the line's end
src/tracked.cpp:1: a blank at the line's end
src/staged.sh:1: a tab in the indent
notes.md:1: longer than 110 characters
status 1" ] || fail "the check said of the tree without git: $said"
echo "reads_git_files: passed"

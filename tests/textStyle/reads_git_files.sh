# scripts/check_text_style.sh on a git checkout made here: it reads the files git tracks and those staged
# for a commit, each fault there named, and nothing of a contributor's beside them: an untracked notes.md
# with a long line, an IDE's build folder, a tracked file deleted but not yet staged. A copy of the checkout
# without git's records, and a tree inside the checkout that it does not track (as a `git archive` unpacked
# under build/ is), are walked whole. Usage: reads_git_files.sh CHECK. Exits 77 (skipped) without git.
check=${1:?usage: reads_git_files.sh CHECK}
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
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

said=$(sh "$check" "$repo" 2>&1; echo "status $?")
[ "$said" = "src/tracked.cpp:1: a blank at the line's end
src/staged.sh:1: a tab in the indent
status 1" ] || fail "the check said of the checkout: $said"
said=$(sh "$check" "$repo/build/deb/src" 2>&1; echo "status $?")
[ "$said" = "archived.md:1: a blank at the line's end
status 1" ] || fail "the check said of a tree under the checkout: $said"
rm -rf .git
said=$(sh "$check" "$repo" 2>&1; echo "status $?")
[ "$said" = "cmake-build-debug/CTestTestfile.cmake:1: a blank at the line's end
src/tracked.cpp:1: a blank at the line's end
src/staged.sh:1: a tab in the indent
notes.md:1: longer than 110 characters
status 1" ] || fail "the check said of the tree without git: $said"
echo "reads_git_files: passed"

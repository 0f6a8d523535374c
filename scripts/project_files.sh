#!/bin/sh
# Prints the project's own files in TREE, one a line, each as ./PATH: the one rule of which files the
# style tools read (scripts/check_text_style.sh checks them, scripts/fix_style.py rewrites their C++).
# Where TREE is a git checkout of its own, they are the files git tracks and those staged for a commit:
# what a contributor keeps beside them untracked (his notes, an IDE's folder, a new file not yet added) is
# not the project's. A tree that is none (a `git archive`'s, as the Debian package builds from, or one
# inside another checkout that does not track it) is walked whole, but for what a build writes: the build
# folders, and those of the Debian package's build (its tree and its staging). git's variables of a
# repository are cleared, so that a hook's never point it at another one.
# Usage: project_files.sh TREE
tree=${1:?usage: project_files.sh TREE}
cd "$tree" || exit 2
# shellcheck disable=SC2046 # A word for each variable's name.
unset $(git rev-parse --local-env-vars 2>/dev/null)
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    # A file deleted but not yet staged, or a link, is no file to read.
    git ls-files -z | tr '\0' '\n' | sort -u | while IFS= read -r file; do
        if [ -f "$file" ] && [ ! -L "$file" ]; then echo "./$file"; fi
    done
else
    find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path ./snaps -o -path './obj-*' \
              -o -path ./debian/tmp -o -path ./debian/veltrick -o -path ./debian/.debhelper \) -prune \
        -o -type f -print | sort
fi

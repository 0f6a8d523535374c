#!/bin/sh
# The package's build takes its flags from Debian's tools, as a packager expects: debian/rules' configure
# step, run in a scratch copy of the source, gives compile lines whose last optimisation is dpkg-buildflags'
# -O2, or -O0 under DEB_BUILD_OPTIONS=noopt, with the hardening flags and without -Werror (a newer
# compiler's new warning must not fail Debian's build; the project's own builds keep it), and links with -z
# now. Under DEB_BUILD_OPTIONS=nocheck, or the nocheck build profile, it compiles no test, benchmark or
# scenario runner, and looks for no test library; otherwise it compiles them, and registers every test but
# the Debian 13 try's own. Only the configure step runs: the compile lines are in its compile_commands.json,
# the tests in what `ctest -N` lists.
# Usage: buildFlags.sh SOURCE_DIR
set -u
source=$1
command -v dh_auto_configure >/dev/null || { echo "FAILED no dh_auto_configure: debhelper is not installed"; exit 1; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# The source's own files, without a build (the package build's own folder among them), and a copy of
# debian/, where debhelper keeps its state.
mkdir "$work/src" "$work/src/debian"
for entry in "$source"/*; do
    case ${entry##*/} in
        build | build-* | obj-* | debian) ;;
        *) ln -s "$entry" "$work/src/" ;;
    esac
done
cp "$source"/debian/rules "$source"/debian/control "$source"/debian/changelog "$work/src/debian/"

status=0
fail() {
    echo "FAILED $*"
    status=1
}

# Runs the rules' configure step with DEB_BUILD_OPTIONS set to $1 (and DEB_BUILD_PROFILES to $4), in an
# environment of its own (a package build running this test has exported its own flags, which debhelper
# would keep), and checks that each compile line ends its -O options with $2, and that the tests, the
# benchmarks and the runner are compiled ($3 yes) or not (no). dh passes the rules' own options (the build
# system) to each command it runs; run alone, the step is given them the same way.
configure() {
    rm -rf "$work/src"/obj-*
    options=$(sed -n 's/^[[:space:]]*dh \$@ //p' "$work/src/debian/rules")
    (cd "$work/src" && env -i PATH="$PATH" HOME="$work" DEB_BUILD_OPTIONS="$1" DEB_BUILD_PROFILES="${4:-}" \
        DH_OPTIONS="$options" make -f debian/rules override_dh_auto_configure >"$work/log" 2>&1) ||
        { fail "the configure step with DEB_BUILD_OPTIONS='$1': $(tail -n 20 "$work/log")"; return; }
    commands=$(grep -h '"command":' "$work/src"/obj-*/compile_commands.json)
    [ -n "$commands" ] || { fail "no compile line with DEB_BUILD_OPTIONS='$1'"; return; }
    count=$(printf '%s\n' "$commands" | wc -l)
    levels=$(printf '%s\n' "$commands" | awk '{ level = "none"; for (i = 1; i <= NF; i++) if ($i ~ /^-O/) level = $i; print level }' |
             sort | uniq -c | sed 's/^ *//')
    [ "$levels" = "$count $2" ] || fail "with DEB_BUILD_OPTIONS='$1' the compile lines end with $2 in $count lines, not:
$levels"
    hardened=$(printf '%s\n' "$commands" | grep -c -- '-fstack-protector-strong')
    [ "$hardened" -eq "$count" ] || fail "with DEB_BUILD_OPTIONS='$1', $((count - hardened)) compile lines lack the hardening"
    werror=$(printf '%s\n' "$commands" | grep -cE -- '-Werror( |$|")')
    [ "$werror" -eq 0 ] || fail "with DEB_BUILD_OPTIONS='$1', $werror compile lines make warnings errors"
    grep -q '^CMAKE_EXE_LINKER_FLAGS:.*-Wl,-z,now' "$work/src"/obj-*/CMakeCache.txt ||
        fail "with DEB_BUILD_OPTIONS='$1' the program is not linked with -z now"
    checks=$(grep -h '"file":' "$work/src"/obj-*/compile_commands.json | grep -cE '/src/(tests|bench|tools/scenario)/')
    # The tests that CTest would run, the try's by their names; a test library looked for leaves its
    # folder in the cache.
    listed=$(cd "$work/src"/obj-* && ctest -N 2>&1)
    tries=$(printf '%s\n' "$listed" | grep -c 'try_debian13_')
    [ "$tries" -eq 0 ] || fail "with DEB_BUILD_OPTIONS='$1' the build registers $tries tests of the Debian 13 try"
    libraries=$(grep -cE '^(GTest|benchmark)_DIR:' "$work/src"/obj-*/CMakeCache.txt)
    case $3 in
        yes)
            [ "$checks" -gt 0 ] || fail "with DEB_BUILD_OPTIONS='$1' no test, benchmark or runner is compiled"
            printf '%s\n' "$listed" | grep -q ' text_style$' ||
                fail "with DEB_BUILD_OPTIONS='$1' the project's tests are not registered: $listed"
            ;;
        *)
            [ "$checks" -eq 0 ] || fail "with DEB_BUILD_OPTIONS='$1' $checks tests, benchmarks or runner files are compiled"
            [ "$libraries" -eq 0 ] || fail "with DEB_BUILD_OPTIONS='$1' the build looks for the test libraries"
            ;;
    esac
}
configure "" -O2 yes
configure noopt -O0 yes
configure nocheck -O2 no
# The profile alone, as `dpkg-buildpackage -Pnocheck` sets it, where the test libraries may be missing.
configure "" -O2 no nocheck

[ $status -eq 0 ] && echo "the package's build takes dpkg-buildflags' flags"
exit $status

#!/bin/sh
# Checks every include of the game's areas against the area order, whatever form it takes.
# Usage: check_area_order.sh ROOT AREA...   (areas lowest first, as the top CMakeLists.txt lists them)
# A file in src/AREA may include its own area and the areas listed before it, nothing above it and
# nothing that is not an area (the screens table, the view, the tools, which stand above them all).
# The lines are read as the preprocessor reads them: continued lines joined and comments taken out, a
# directive begun by # or %:, and #include_next and #import as well as #include. What the check cannot
# follow is refused: a header named by a macro, and a path with .. or from /. A name with no folder in
# quotes must be a file of the area's own folder, as the compiler looks there first; anywhere else it
# falls through to the include roots, which for an area are src/ alone (the test area_include_roots).
set -eu

root=$1
shift
order="$*"

program=$(cat <<'AWK'
BEGIN {
    n = split(order, areas, " ")
    for (i = 1; i <= n; ++i) rank[areas[i]] = i
    n = split(folders, names, " ")
    for (i = 1; i <= n; ++i) gameFolder[names[i]] = 1
    inComment = 0
    joined = ""
}
function report(line, what) {
    printf "%s:%d: %s includes %s\n", file, line, area, what
}
function exists(path,    ignored, status) {
    status = (getline ignored < path)
    if (status >= 0) close(path)
    return status >= 0
}
# The line with its comments taken out (each one space, as the preprocessor leaves it); a block comment
# goes on into the next lines. String and character literals are skipped, so a "/*" in one opens nothing.
function uncommented(text,    out, i, c, pair, j, d) {
    out = ""
    i = 1
    while (i <= length(text)) {
        c = substr(text, i, 1)
        pair = substr(text, i, 2)
        if (inComment) {
            if (pair == "*/") { inComment = 0; out = out " "; i += 2 } else ++i
            continue
        }
        if (pair == "//") break
        if (pair == "/*") { inComment = 1; i += 2; continue }
        if (c == "\"" || (c == "'" && match(substr(text, i), /^'(\\.|[^\\'])'/))) {
            j = i + 1
            while (j <= length(text)) {
                d = substr(text, j, 1)
                if (d == "\\") j += 2
                else if (d == c) break
                else ++j
            }
            out = out substr(text, i, j - i + 1)
            i = j + 1
            continue
        }
        out = out c
        ++i
    }
    return out
}
function check(line, text,    keyword, rest, closer, path, first) {
    if (!match(text, /^[ \t]*(#|%:)[ \t]*[A-Za-z_]+/)) return
    keyword = substr(text, RSTART, RLENGTH)
    rest = substr(text, RSTART + RLENGTH)
    sub(/^[ \t]*(#|%:)[ \t]*/, "", keyword)
    if (keyword != "include" && keyword != "include_next" && keyword != "import") return
    sub(/^[ \t]+/, "", rest)
    closer = substr(rest, 1, 1) == "\"" ? "\"" : substr(rest, 1, 1) == "<" ? ">" : ""
    if (closer == "" || index(substr(rest, 2), closer) == 0) {
        report(line, "what a macro names, which the check cannot follow")
        return
    }
    path = substr(rest, 2, index(substr(rest, 2), closer) - 1)
    if (path ~ /^\// || path ~ /(^|\/)\.\.(\/|$)/) {
        report(line, path ", a path that climbs out with .. or starts at /")
        return
    }
    # In quotes the including file's own folder comes first.
    if (closer == "\"" && exists(folder "/" path)) return
    if (index(path, "/") == 0) {
        if (closer == "\"") report(line, path ", which is not a file of its own folder")
        else if (exists(src "/" path)) report(line, path ", which is not an area of the game")
        return
    }
    first = substr(path, 1, index(path, "/") - 1)
    # In angle brackets a folder that src/ does not hold is a system or library header.
    if (closer == ">" && !(first in rank) && !(first in gameFolder)) return
    if (!(first in rank)) report(line, first ", which is not an area of the game")
    else if (rank[first] > rank[area]) report(line, first ", which is above it")
}
{
    if (joined == "") start = FNR
    text = $0
    sub(/\r$/, "", text)
    if (text ~ /\\$/) {
        joined = joined substr(text, 1, length(text) - 1)
        next
    }
    text = joined text
    joined = ""
    check(start, uncommented(text))
}
END {
    if (joined != "") check(start, uncommented(joined))
}
AWK
)

folders=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -exec basename {} \; | tr '\n' ' ')
# A tree that holds none of the areas (a wrong root, an empty list of areas) would pass unchecked.
found=""
for area in $order; do
    if [ -d "$root/src/$area" ]; then found=yes; fi
done
if [ -z "$found" ]; then
    echo "$root/src holds none of the areas${order:+: $order}" >&2
    exit 1
fi
report=$(for area in $order; do
    [ -d "$root/src/$area" ] || continue
    find "$root/src/$area" -type f \( -name '*.h' -o -name '*.cpp' \) |
        sort |
        while IFS= read -r file; do
            # A file awk could not read would otherwise pass with nothing reported.
            awk -v area="$area" -v file="${file#"$root"/}" -v folder="${file%/*}" -v src="$root/src" \
                -v order="$order" -v folders="$folders" "$program" "$file" ||
                echo "${file#"$root"/}: could not be read, so its includes went unchecked"
        done
done)
if [ -n "$report" ]; then
    echo "$report"
    exit 1
fi

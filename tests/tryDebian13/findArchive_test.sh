#!/usr/bin/env bash
# The Debian 13 try's choice of archive, on made-up apt configurations that apt itself reads: each is
# written with every source enabled, given the files an `apt-get update` would leave, then written again
# as the case has it (a line commented out, a stanza disabled). Needs apt-get, not root nor the network.
# Run as: findArchive_test.sh scripts/try_debian13.sh
set -euo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

aptOptions() {
    echo "-o Dir::Etc::sourcelist=$1/sources.list -o Dir::Etc::sourceparts=$1/parts" \
         "-o Dir::State::lists=$1/lists"
}

# Leaves, for every source apt lists now, an empty index and a Release file whose Origin and Label are
# those of Debian's main archive, its security archive, or a vendor's archive (any host named vendor).
fakeUpdate() {
    local filename metakey suite uri origin label
    # shellcheck disable=SC2046,SC2016 # The options are words without spaces; the format is apt's.
    apt-get $(aptOptions "$1") indextargets --no-release-info \
        --format '$(FILENAME)|$(METAKEY)|$(RELEASE)|$(REPO_URI)' 'Identifier: Packages' |
    while IFS='|' read -r filename metakey suite uri; do
        : > "$filename"
        origin=Debian
        label=Debian
        case "$uri" in *vendor*) origin=Vendor label=Vendor ;; esac
        case "$suite" in *-security) label=Debian-Security ;; esac
        # The index's name is the Release file's with the index's own part in place of "InRelease".
        printf 'Origin: %s\nLabel: %s\nSuite: %s\nCodename: %s\n' "$origin" "$label" "$suite" "$suite" \
            > "${filename%"${metakey//\//_}"}InRelease"
    done
}

stanza() {  # URI SUITES [ENABLED]
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nEnabled: %s\n\n' "$1" "$2" "${3:-yes}"
}

# Each configuration writes $dir's sources; $1 is "on" or "off" for the entry the case turns off.
vendorListFirst() {
    echo "deb https://packages.vendor.example/debian stable main" > "$dir/sources.list"
    { stanza http://deb.example.org/debian "bookworm bookworm-updates"
      stanza http://deb.example.org/debian-security bookworm-security; } > "$dir/parts/debian.sources"
}
commentedLine() {
    local hash=""
    [ "$1" = on ] || hash="# "
    echo "${hash}deb http://old.example.org/debian bookworm main" > "$dir/sources.list"
    stanza http://deb.example.org/debian bookworm > "$dir/parts/debian.sources"
}
disabledStanza() {
    local enabled=yes
    [ "$1" = on ] || enabled=no
    { stanza http://off.example.org/debian bookworm "$enabled"
      stanza http://deb.example.org/debian bookworm; } > "$dir/parts/debian.sources"
}
# The sources of Debian's cloud images: every archive through a mirror list.
cloudMirrors() {
    printf '# the nearest first\n\n%s\tpriority:1\n%s\n' https://cdn.example.net/debian \
        http://deb.example.org/debian > "$dir/mirrors/debian.list"
    printf 'https://security.example.net/debian-security\n' > "$dir/mirrors/debian-security.list"
    { stanza "mirror+file://$dir/mirrors/debian-security.list" bookworm-security
      stanza "mirror+file://$dir/mirrors/debian.list" "bookworm bookworm-updates"
    } > "$dir/parts/debian.sources"
}
# A mirror list whose first usable line is http, after a line that neither debootstrap nor the root reaches.
httpMirrorFirst() {
    printf 'file:/srv/debian\n%s\tpriority:1\n%s\n' http://deb.example.org/debian \
        https://cdn.example.net/debian > "$dir/mirrors/debian.list"
    stanza "mirror+file://$dir/mirrors/debian.list" bookworm > "$dir/parts/debian.sources"
}
unusableMirrors() {
    printf 'file:/srv/debian\n' > "$dir/mirrors/debian.list"
    { stanza "mirror+file://$dir/mirrors/debian.list" bookworm
      stanza "mirror+https://mirrors.example.org/debian.list" bookworm; } > "$dir/parts/debian.sources"
}
# A mirror list that is a named pipe would hold a reader for ever, and a folder holds no list.
namedPipeMirrors() {
    rm -rf "$dir/mirrors/debian.list" "$dir/mirrors/other.list"
    mkfifo "$dir/mirrors/debian.list"
    mkdir "$dir/mirrors/other.list"
    { stanza "mirror+file://$dir/mirrors/debian.list" bookworm
      stanza "mirror+file://$dir/mirrors/other.list" bookworm-updates; } > "$dir/parts/debian.sources"
}
onlyVendorAndSecurity() {
    echo "deb https://packages.vendor.example/debian stable main" > "$dir/sources.list"
    stanza http://deb.example.org/debian-security bookworm-security > "$dir/parts/debian.sources"
}

# configuration | on or off | status | what it prints | what a line of its reasons must hold
cases=(
    "vendorListFirst|on|0|http://deb.example.org/debian|"
    "commentedLine|on|0|http://old.example.org/debian|"
    "commentedLine|off|0|http://deb.example.org/debian|"
    "disabledStanza|on|0|http://off.example.org/debian|"
    "disabledStanza|off|0|http://deb.example.org/debian|"
    "cloudMirrors|on|0|https://cdn.example.net/debian|"
    "httpMirrorFirst|on|0|http://deb.example.org/debian|"
    "unusableMirrors|on|1||debian.list/: its list $work/unusableMirrors-on/mirrors/debian.list is no regular"
    "namedPipeMirrors|on|1||debian.list/: its list $work/namedPipeMirrors-on/mirrors/debian.list is no"
    "namedPipeMirrors|on|1||other.list/: its list $work/namedPipeMirrors-on/mirrors/other.list is no regular"
    "unusableMirrors|on|1||mirror+https://mirrors.example.org/debian.list/: a mirror list fetched over"
    "onlyVendorAndSecurity|on|1||packages.vendor.example/debian/: another vendor's archive (Origin: Vendor)"
    "onlyVendorAndSecurity|on|1||debian-security/: not Debian's main archive (Label: Debian-Security)"
    "onlyVendorAndSecurity|on|1||none of apt's sources is a Debian archive to use; set VELTRICK_TRY_MIRROR."
    # Without the update's files apt gives no Release fields, and the try must say that an update is missing.
    "notUpdated|on|2||  http://deb.example.org/debian/: not read yet (\`apt-get update\`, as root, reads it)"
)

failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r config setting wanted printed reason <<< "$row"
    dir="$work/$config-$setting"
    if [ ! -d "$dir" ]; then
        mkdir -p "$dir/parts" "$dir/lists/partial" "$dir/mirrors"
        touch "$dir/sources.list"
        if [ "$config" = notUpdated ]; then
            stanza http://deb.example.org/debian bookworm > "$dir/parts/debian.sources"
        else
            "$config" on
            fakeUpdate "$dir"
            "$config" "$setting"
        fi
    fi
    status=0
    # shellcheck disable=SC2046 # The options are words without spaces.
    # Bounded, so that a search that hangs on a list fails here rather than holding the suite.
    out="$(timeout 20 bash "$script" --find-archive $(aptOptions "$dir") 2> "$dir/reasons")" || status=$?
    if [ "$status" != "$wanted" ] || [ "$out" != "$printed" ] \
        || { [ -n "$reason" ] && ! grep -qF -- "$reason" "$dir/reasons"; }; then
        echo "FAILED $config ($setting): status $status, printed '$out', wanted status $wanted, '$printed'"
        [ -z "$reason" ] || echo "  wanted the reason: $reason"
        sed 's/^/  | /' "$dir/reasons"
        failures=$((failures + 1))
    fi
done
echo "$(( ${#cases[@]} - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]

# shellcheck shell=bash
# What every stub of the try's slow or privileged commands shares: it notes that it started in $STUB_LOG,
# notes any handle it holds on a terminal, then fails if $STUB_FAIL names it, or waits if $STUB_BLOCK does,
# with a child of its own like the real step's (so that the test sees whether the whole step ended), until
# the try's clean-up kills it. Sourced with $1 the name the stub goes by.
stubStep() {
    echo "started $1" >> "${STUB_LOG:-/dev/null}"
    local fd
    for fd in "/proc/$$/fd/"*; do
        if [ -t "${fd##*/}" ]; then
            # What a step holding the terminal could read of what the user types there.
            echo "$1 holds the terminal as fd ${fd##*/}, and read: $(timeout 2 head -c 64 <&"${fd##*/}")" \
                >> "${STUB_LOG:-/dev/null}"
        fi
    done
    if (: < /dev/tty) 2>/dev/null; then
        echo "$1 opened the terminal, and read: $(timeout 2 head -c 64 < /dev/tty)" \
            >> "${STUB_LOG:-/dev/null}"
    fi
    if [ "${STUB_FAIL:-}" = "$1" ]; then
        echo "$1 failed as the test asked" >&2
        exit 1
    fi
    if [ "${STUB_BLOCK:-}" = "$1" ]; then
        echo "blocking $1" >> "${STUB_LOG:-/dev/null}"
        sleep 300 &
        wait
        exit 1
    fi
}

# Fails unless other users, as the root's ids are, may pass through every folder from TMPDIR to $1.
othersPassTo() {
    local path="$1"
    while [ "$path" != "${TMPDIR%/}" ]; do
        path="$(dirname -- "$path")"
        [[ "$(stat -c %A -- "$path")" == *[xt] ]] || return 1
        [ "$path" != / ] || return 1
    done
}

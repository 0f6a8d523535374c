# shellcheck shell=bash
# What every stub of the try's slow or privileged commands shares: it notes that it started in $STUB_LOG,
# then fails if $STUB_FAIL names it, or waits if $STUB_BLOCK does, with a child of its own like the real
# step's (so that the test sees whether the whole step ended), until the try's clean-up kills it.
# Sourced with $1 the name the stub goes by.
stubStep() {
    echo "started $1" >> "${STUB_LOG:-/dev/null}"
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

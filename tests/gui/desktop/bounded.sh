# The desktop tests' waits, each bounded by the clock. A wait bounded by a count of its turns stretches on
# a slow machine as each turn does, and one that passes the test's own limit is cut off by CTest with
# nothing said of where it stood. Sourced by underWindowManager.sh and keys.sh.

# Sets the deadline $1 seconds from now, by the kernel's clock since the machine started, which no one sets
# back; never past $endBy (the same clock) where that is set, so that a test whose every step is slow ends,
# naming the step it was on, before its own limit cuts it off.
startClock() {
    read -r up _ </proc/uptime
    deadline=$((${up%.*} + $1))
    [ -z "${endBy:-}" ] || [ "$deadline" -le "$endBy" ] || deadline=$endBy
}
# Whether the deadline set last has passed.
pastDeadline() {
    read -r up _ </proc/uptime
    [ "${up%.*}" -ge "$deadline" ]
}
# The whole seconds since the machine started.
uptimeNow() {
    read -r up _ </proc/uptime
    echo "${up%.*}"
}
# Whether process $1, a child of this shell, runs: one that ended stays, a zombie, until it is waited for.
running() {
    stat=""
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}
# Ends child process $1 ($2 names it) with a TERM, and with a KILL, saying so, if it still runs ten seconds
# later: a program stuck in a call to a server that no longer answers may never take its TERM.
finish() {
    kill "$1" 2>/dev/null || return 0
    # Its own ten seconds, past any deadline of the test's: an ending test ends what it started.
    read -r up _ </proc/uptime
    ends=$((${up%.*} + 10))
    while running "$1"; do
        read -r up _ </proc/uptime
        if [ "${up%.*}" -ge "$ends" ]; then
            echo "$2 did not end in ten seconds of its TERM: killed"
            kill -KILL "$1" 2>/dev/null || true
            break
        fi
        sleep 0.05
    done
    wait "$1" 2>/dev/null || true
}

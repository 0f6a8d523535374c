# The desktop tests' waits, each bounded by the clock. A wait bounded by a count of its turns stretches on
# a slow machine as each turn does, and one that passes the test's own limit is cut off by CTest with
# nothing said of where it stood. Sourced by underWindowManager.sh and keys.sh.

# Sets the deadline $1 seconds from now, by the kernel's clock since the machine started, which no one sets
# back.
startClock() {
    read -r up _ </proc/uptime
    deadline=$((${up%.*} + $1))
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
    startClock 10
    while running "$1"; do
        if pastDeadline; then
            echo "$2 did not end in ten seconds of its TERM: killed"
            kill -KILL "$1" 2>/dev/null || true
            break
        fi
        sleep 0.05
    done
    wait "$1" 2>/dev/null || true
}

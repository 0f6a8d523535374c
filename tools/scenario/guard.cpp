// How a run of the scenario runner ends: the guard process, the ending signals and output that gives way.
#include "guard.h"

#include "scenario.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scenario {

namespace {

namespace fs = std::filesystem;

// The signals that end a run early, as a terminal's Ctrl-C, a closed terminal or a `kill` sends them: the
// child takes them between lines and actions, where it can unwind.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Every signal whose default ends a process and that comes from outside it goes on from the guard to the
// child, which ends by it (or takes it at a checkpoint), and the guard follows: all but these, which leave a
// process running (CHLD, CONT, the stops, URG, WINCH), cannot be caught (KILL, STOP), or are a fault of the
// guard's own (SEGV, BUS, FPE, ILL, TRAP, SYS). Listed by what is left out, as the signals a system numbers
// differ from one to the next.
constexpr int kNotForwarded[] = {SIGCHLD, SIGCONT, SIGTSTP, SIGTTIN, SIGTTOU, SIGURG,  SIGWINCH, SIGKILL,
                                 SIGSTOP, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGTRAP, SIGSYS};

// The working folders' names as the runner makes them: with --keep, what stays in the run's folder.
constexpr const char* kWorkingFolderPrefix = "veltrick-scenario-";

// Thrown from the checkpoint once an ending signal has come. No std::exception, so that nothing on the way
// takes it for a script's error.
struct Signalled {
    int number;
};

// The first ending signal that came to the child, 0 until one does: its handler notes it, and the checkpoint
// reads it, at no cost to an action. Another that comes after it asks for the same end (a Ctrl-C reaches the
// child from the terminal and again from the guard), and cuts short nothing the unwinding still prints.
std::atomic<int> g_taken{0};
static_assert(std::atomic<int>::is_always_lock_free, "read by a signal's handler");
// Set while the child may wait for as long as no one reads its output (or opens the log's named pipe): the
// first ending signal then ends it there, as nothing could take it from a wait that never ends.
std::atomic<bool> g_waiting{false};
// Set once the checkpoint has thrown for the signal taken, and the child unwinds.
bool g_stopping = false;
// The child, for the guard's handler that passes a signal on.
volatile sig_atomic_t g_child = 0;

// A signal the runner was started ignoring (a background job of a shell without job control, nohup) stays
// ignored, by the guard and the child alike.
bool ignored(int number) {
    struct sigaction current {};
    return ::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

sigset_t forwardedSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int number = 1; number < NSIG; ++number) {
        if (std::find(std::begin(kNotForwarded), std::end(kNotForwarded), number) == std::end(kNotForwarded) &&
            !ignored(number)) {
            sigaddset(&signals, number);
        }
    }
    return signals;
}

void passOn(int number) {
    const int saved = errno;
    ::kill(g_child, number);
    errno = saved;
}

// Ends the process by a signal, so that whoever started the runner (a shell's loop, make) sees it stopped
// by that signal and stops too; from that signal's own handler as well.
[[noreturn]] void endBy(int number) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(number, &byDefault, nullptr);
    sigset_t signal;
    sigemptyset(&signal);
    sigaddset(&signal, number);
    ::pthread_sigmask(SIG_UNBLOCK, &signal, nullptr);
    ::raise(number);
    std::_Exit(128 + number);
}

// The child's handler of the ending signals.
void take(int number) {
    int none = 0;
    if (g_taken.compare_exchange_strong(none, number) && g_waiting) {
        endBy(number);
    }
}

void takeEndingSignals() {
    struct sigaction taking {};
    taking.sa_handler = take;
    taking.sa_flags = SA_RESTART;
    for (const int number : kEndingSignals) {
        if (!ignored(number)) {
            ::sigaction(number, &taking, nullptr);
        }
    }
}

// Waits until the descriptor takes a write of PIPE_BUF bytes without waiting (a pipe with room, a file), or
// reports an error; false when an ending signal has come and it would still wait.
bool room(int descriptor) {
    pollfd writable{descriptor, POLLOUT, 0};
    for (;;) {
        g_waiting = true;
        const int ready = ::poll(&writable, 1, g_taken != 0 ? 0 : -1);
        g_waiting = false;
        if (ready >= 0 || errno != EINTR) {
            return ready != 0;
        }
    }
}

// The run's folder: the child's TMPDIR, so that the working folders, Qt's runtime folder and whatever else
// the child or Qt makes in the temporary folder stand in it. Made for the owner alone, never one that stood
// before; "" when the temporary folder cannot take it, and then the child fails every script as it would.
std::string makeRunFolder() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) {
        return {};
    }
    std::string folder = (fs::absolute(temporary, error) / "veltrick-scenario-XXXXXX").string();
    if (error || ::mkdtemp(folder.data()) == nullptr) {
        return {};
    }
    return folder;
}

// Takes the run's folder away, all of it but what stays: with `keep` the working folders (whose paths the
// child printed), and the names in `spared` (a core the child dumped). The folder itself goes if nothing
// stays in it.
void clearRunFolder(const std::string& folder, bool keep, const std::vector<fs::path>& spared = {}) {
    if (folder.empty()) {
        return;
    }
    std::error_code ignoredError;
    if (!keep && spared.empty()) {
        fs::remove_all(folder, ignoredError);
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignoredError)) {
        const bool stays = (keep && entry.path().filename().string().starts_with(kWorkingFolderPrefix)) ||
                           std::find(spared.begin(), spared.end(), entry.path()) != spared.end();
        if (!stays) {
            fs::remove_all(entry.path(), ignoredError);
        }
    }
    fs::remove(folder, ignoredError);
}

// Whether the file is a core the kernel dumped: a file of ELF's core type. Read without following a link or
// waiting on a pipe.
bool isCore(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // The type, two bytes in the file's own order, follows the identification.
    std::array<unsigned char, EI_NIDENT + 2> head{};
    const ssize_t read = ::pread(descriptor, head.data(), head.size(), 0);
    ::close(descriptor);
    if (read != static_cast<ssize_t>(head.size()) || std::memcmp(head.data(), ELFMAG, SELFMAG) != 0) {
        return false;
    }
    const unsigned low = head[EI_DATA] == ELFDATA2LSB ? head[EI_NIDENT] : head[EI_NIDENT + 1];
    const unsigned high = head[EI_DATA] == ELFDATA2LSB ? head[EI_NIDENT + 1] : head[EI_NIDENT];
    return (high << 8 | low) == ET_CORE;
}

// The cores the child dumped in the run's folder (a core pattern without a folder writes one in the folder
// the child was in, a working folder), each moved up into the run's folder where it can be, to stay once
// the rest has gone: a core that went with the folders would be lost to whoever wanted it.
std::vector<fs::path> keepCores(const std::string& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error) && !entry->is_symlink(error) && isCore(entry->path())) {
            found.push_back(entry->path());
        }
    }
    std::vector<fs::path> kept;
    for (const fs::path& core : found) {
        fs::path up = fs::path(folder) / core.filename();
        for (int other = 1; up != core && fs::symlink_status(up, error).type() != fs::file_type::not_found;
             ++other) {
            up = fs::path(folder) / (core.filename().string() + "." + std::to_string(other));
        }
        fs::rename(core, up, error);
        kept.push_back(error ? core : up);
    }
    return kept;
}

// The entries of the run's folder that hold the files: what stays of it.
std::vector<fs::path> holdersOf(const std::string& folder, const std::vector<fs::path>& files) {
    std::vector<fs::path> holders;
    for (const fs::path& file : files) {
        holders.push_back(fs::path(folder) / *file.lexically_relative(folder).begin());
    }
    return holders;
}

// The child's output goes through the writes that give way, restored (and flushed) when the child's work
// has ended.
class ChildOutputs {
public:
    ChildOutputs() : m_out(STDOUT_FILENO, false), m_error(STDERR_FILENO, false) {
        m_savedOut = std::cout.rdbuf(&m_out);
        m_savedError = std::cerr.rdbuf(&m_error);
    }
    ~ChildOutputs() {
        std::cout.flush();
        std::cout.rdbuf(m_savedOut);
        std::cerr.rdbuf(m_savedError);
    }
    ChildOutputs(const ChildOutputs&) = delete;
    ChildOutputs& operator=(const ChildOutputs&) = delete;

private:
    GivingWayOutput m_out;
    GivingWayOutput m_error;
    std::streambuf* m_savedOut = nullptr;
    std::streambuf* m_savedError = nullptr;
};

// The child: its work, then its folders cleared as the guard would, in case the guard is gone (a KILL of
// it sends the child a TERM).
int runChild(const std::string& folder, bool keep, pid_t guard, const std::function<int()>& work,
             const sigset_t& mask) {
    takeEndingSignals();
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != guard) {
        ::kill(::getpid(), SIGTERM);
    }
    if (!folder.empty()) {
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    int status = 0;
    try {
        ChildOutputs outputs;
        try {
            status = work();
            // One that came after the last checkpoint still ends the run as a signal.
            checkpoint();
        } catch (const std::exception& error) {
            // Unwound, so that no folder of the run's is left behind.
            std::cerr << "veltrick-scenario: " << escaped(error.what()) << "\n";
            status = 2;
        }
    } catch (const Signalled& signalled) {
        clearRunFolder(folder, keep);
        endBy(signalled.number);
    }
    clearRunFolder(folder, keep);
    return status;
}

// Waits for the child to end without taking its status, so that its number names no other process while a
// signal may still be passed on to it.
void awaitEnd(pid_t child) {
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
}

// The guard: passes the signals on to the child until it ends, clears the run's folder, and ends the same way.
int guardChild(pid_t child, const std::string& folder, bool keep, const sigset_t& forwarded,
               const sigset_t& mask) {
    // A core, where one is dumped, is the child's: the guard's would stand beside it, or over it.
    ::prctl(PR_SET_DUMPABLE, 0);
    g_child = child;
    struct sigaction passing {};
    passing.sa_handler = passOn;
    passing.sa_flags = SA_RESTART;
    sigfillset(&passing.sa_mask);
    for (int number = 1; number < NSIG; ++number) {
        if (sigismember(&forwarded, number) == 1) {
            ::sigaction(number, &passing, nullptr);
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    awaitEnd(child);
    // Whatever comes now, waiting already or not, finds nothing left to pass on to, and changes nothing of
    // how the guard ends: the child's end alone says that.
    for (int number = 1; number < NSIG; ++number) {
        if (sigismember(&forwarded, number) == 1) {
            std::signal(number, SIG_IGN);
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool dumped = WIFSIGNALED(status) && WCOREDUMP(status);
    const std::vector<fs::path> cores = dumped && !folder.empty() ? keepCores(folder) : std::vector<fs::path>{};
    clearRunFolder(folder, keep, holdersOf(folder, cores));
    if (WIFSIGNALED(status)) {
        const int number = WTERMSIG(status);
        const char* name = sigabbrev_np(number);
        std::string said = "veltrick-scenario: stopped by " +
                           (name != nullptr ? "SIG" + std::string(name) : "signal " + std::to_string(number)) + "\n";
        for (const fs::path& core : cores) {
            said += "veltrick-scenario: the core it dumped is kept: " + escaped(core.string()) + "\n";
        }
        if (dumped && cores.empty()) {
            said += "veltrick-scenario: it dumped a core outside the run's folder, where "
                    "/proc/sys/kernel/core_pattern sends it\n";
        }
        // Said only where that waits for no one: a full pipe takes nothing more, and the run ends all the same.
        pollfd writable{STDERR_FILENO, POLLOUT, 0};
        if (::poll(&writable, 1, 0) == 1 && (writable.revents & POLLOUT) != 0) {
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, said.data(), said.size());
        }
        endBy(number);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

}  // namespace

void unsetEmptyTemporaryFolders() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value == '\0') {
            ::unsetenv(variable);
        }
    }
}

void openClosedStandardDescriptors() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
            // Those below it are open by now: the lowest number free is this one.
            ::open("/dev/null", O_RDWR);
        }
    }
}

int runGuarded(bool keep, const std::function<int()>& work) {
    // A runner started with CHLD ignored would have its child taken away unseen as it ended: the guard's
    // wait would fail then, and the run would end 0 whatever the child's status.
    std::signal(SIGCHLD, SIG_DFL);
    // Held back until the guard passes them on, so that none is lost or ends the guard in between. Then
    // they come through, in the guard and the child alike, also where the runner was started with them held
    // back (by a parent that blocked them before it started the runner).
    const sigset_t forwarded = forwardedSignals();
    sigset_t mask;
    ::pthread_sigmask(SIG_BLOCK, &forwarded, &mask);
    for (int number = 1; number < NSIG; ++number) {
        if (sigismember(&forwarded, number) == 1) {
            sigdelset(&mask, number);
        }
    }
    const std::string folder = makeRunFolder();
    const pid_t guard = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        const int why = errno;
        clearRunFolder(folder, false);
        std::cerr << "veltrick-scenario: cannot start the run: " << std::strerror(why) << "\n";
        return 2;
    }
    if (child == 0) {
        return runChild(folder, keep, guard, work, mask);
    }
    return guardChild(child, folder, keep, forwarded, mask);
}

void checkpoint() {
    const int number = g_taken;
    if (number != 0 && !g_stopping) {
        g_stopping = true;
        throw Signalled{number};
    }
}

GivingWayOutput::GivingWayOutput(int descriptor, bool owned)
    : m_descriptor(descriptor), m_owned(owned), m_byLine(::isatty(descriptor) == 1) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

GivingWayOutput::~GivingWayOutput() {
    close();
}

int GivingWayOutput::open(const std::string& path) {
    int descriptor = -1;
    do {
        g_waiting = true;
        if (const int number = g_taken; number != 0) {
            endBy(number);
        }
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        g_waiting = false;
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

bool GivingWayOutput::close() {
    drain();
    if (m_owned && m_descriptor >= 0 && ::close(m_descriptor) != 0) {
        m_failed = true;
    }
    m_descriptor = -1;
    return !m_failed;
}

GivingWayOutput::int_type GivingWayOutput::overflow(int_type byte) {
    if (traits_type::eq_int_type(byte, traits_type::eof())) {
        return drain() ? traits_type::not_eof(byte) : traits_type::eof();
    }
    const char put = traits_type::to_char_type(byte);
    return xsputn(&put, 1) == 1 ? byte : traits_type::eof();
}

std::streamsize GivingWayOutput::xsputn(const char* bytes, std::streamsize count) {
    std::streamsize put = 0;
    while (put < count) {
        if (pptr() == epptr() && !drain()) {
            return put;
        }
        const std::streamsize room = std::min(count - put, static_cast<std::streamsize>(epptr() - pptr()));
        std::memcpy(pptr(), bytes + put, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        put += room;
    }
    // A terminal shows each line as it is printed, as the standard output does there.
    if (m_byLine && std::memchr(bytes, '\n', static_cast<std::size_t>(count)) != nullptr && !drain()) {
        return 0;
    }
    return count;
}

int GivingWayOutput::sync() {
    return drain() ? 0 : -1;
}

bool GivingWayOutput::drain() {
    const char* next = pbase();
    const char* const end = pptr();
    while (next != end && m_descriptor >= 0 && !m_failed) {
        // Once an ending signal has come, only what goes without waiting is written: the rest of it, and
        // of what the run still had to print, stays unprinted, and the child ends by that signal there.
        if (!room(m_descriptor)) {
            endBy(g_taken);
        }
        const ssize_t written = ::write(m_descriptor, next, static_cast<std::size_t>(end - next));
        if (written > 0) {
            next += written;
        } else if (written == 0 || errno != EINTR) {
            break;
        }
    }
    // What could not be written is lost, and the output has a gap from there on.
    m_failed = m_failed || next != end;
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return !m_failed;
}

}  // namespace scenario

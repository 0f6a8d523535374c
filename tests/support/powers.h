// Root's powers and another local user, for tests that every user runs alike, root or not: a mount
// namespace of the test's own, another user to hand a file to or to act as, and a test run again as root.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testgame {

namespace powers {

// Runs ARGS with nothing on its input; returns its status as pclose gives it (-1 if it could not start),
// and what it wrote to its output and its errors, together, in SAID.
inline int run(const std::vector<std::string>& args, std::string& said) {
    std::string command;
    for (const std::string& arg : args) {
        command += "'";
        for (const char c : arg) {
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        command += "' ";
    }
    FILE* out = ::popen((command + "</dev/null 2>&1").c_str(), "r");
    if (out == nullptr) {
        return -1;
    }
    std::array<char, 4096> block{};
    for (std::size_t got = 0; (got = std::fread(block.data(), 1, block.size(), out)) > 0;) {
        said.append(block.data(), got);
    }
    return ::pclose(out);
}

inline bool writeWhole(const char* file, const std::string& text) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// The first id of this user's subordinate ids in FILE (/etc/subuid, /etc/subgid: "NAME:FIRST:COUNT", the
// user also by his number), if he has any.
inline std::optional<unsigned long> firstSubordinateId(const char* file, uid_t user) {
    const passwd* entry = ::getpwuid(user);
    const std::string number = std::to_string(user);
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string owner;
        std::string first;
        std::string count;
        if (!std::getline(fields, owner, ':') || !std::getline(fields, first, ':') || !std::getline(fields, count) ||
            (owner != number && (entry == nullptr || owner != entry->pw_name))) {
            continue;
        }
        char* end = nullptr;
        const unsigned long id = std::strtoul(first.c_str(), &end, 10);
        if (*end == '\0' && !first.empty() && std::strtoul(count.c_str(), nullptr, 10) > 0) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace powers

// Moves this process into a mount namespace of its own, whose mounts no other process sees, and says
// whether it could. Root with the power to mount gets one at once. An ordinary user gets one inside a
// user namespace of his own, where his user and group map to themselves, so that every file keeps its
// owner and the process its ids; the power to mount there also passes over the modes of his own files,
// for the rest of this process (each test runs in a process of its own). Where neither is allowed (a
// build root that refuses user namespaces), nothing changes.
inline bool enterOwnMountNamespace() {
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !powers::writeWhole("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") ||
            !powers::writeWhole("/proc/self/setgroups", "deny") ||
            !powers::writeWhole("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1")) {
            return false;
        }
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Another local user, to whom a file is handed and from whom it is taken back, and who may act in a process
// of his own. Root is both users itself: the other is user and group 4242. An ordinary user works through a
// child process in a user namespace of its own, in which newuidmap and newgidmap map his own ids to root's
// and his first subordinate ids (/etc/subuid, /etc/subgid) to 4242, as a rootless container does: the
// other user is that subordinate id. What is still handed over when it goes is given back, so that the
// player may remove it.
class OtherUser {
public:
    OtherUser() {
        if (::geteuid() == 0) {
            m_uid = kId;
            m_gid = kId;
            return;
        }
        const std::optional<unsigned long> uid = powers::firstSubordinateId("/etc/subuid", ::geteuid());
        const std::optional<unsigned long> gid = powers::firstSubordinateId("/etc/subgid", ::geteuid());
        if (!uid || !gid) {
            m_unavailable = std::string(kNeeds) + "this user has no subordinate ids in /etc/subuid and /etc/subgid";
            return;
        }
        m_uid = static_cast<uid_t>(*uid);
        m_gid = static_cast<gid_t>(*gid);
        // Tried once, so that where the system makes no user namespace (a chroot, as a package's build root
        // is) a test knows before it begins.
        (void)inChild([] { return true; });
    }
    ~OtherUser() {
        if (!m_handed.empty()) {
            // Each file is given back, whether or not one before it could be.
            (void)inChild([this] {
                bool all = true;
                for (auto entry = m_handed.rbegin(); entry != m_handed.rend(); ++entry) {
                    all = ::lchown(entry->c_str(), 0, 0) == 0 && all;
                }
                return all;
            });
        }
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    // Why there is no other user, if there is none, known from the start; or why a hand-over failed.
    const std::optional<std::string>& unavailable() const { return m_unavailable; }
    // His user id, as the player's files show it.
    uid_t uid() const { return m_uid; }

    // Hands the file to the other user (a link as a link), and says whether it could.
    bool handOver(const std::filesystem::path& file) {
        const bool handed = inChild([&] { return ::lchown(file.c_str(), kId, kId) == 0; }, "chown");
        if (handed) {
            m_handed.push_back(file);
        }
        return handed;
    }
    // Gives the file back to the player, and says whether it could.
    bool handBack(const std::filesystem::path& file) {
        const bool given = inChild([&] { return ::lchown(file.c_str(), 0, 0) == 0; }, "chown");
        if (given) {
            std::erase(m_handed, file);
        }
        return given;
    }
    // Why the other user cannot reach FOLDER, if he cannot: the first folder on its way that lets no other
    // user pass through, as a home made by adduser (0700) or libpam-tmpdir's /tmp/user/UID is. A test's
    // folders are under TMPDIR, so that is the way out.
    static std::optional<std::string> keptOutOf(const std::filesystem::path& folder) {
        std::filesystem::path way;
        for (const std::filesystem::path& part : folder.parent_path()) {
            way /= part;
            struct stat status {};
            if (::stat(way.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) != 0) {
                continue;
            }
            const char* temporary = std::getenv("TMPDIR");
            std::ostringstream why;
            why << "this test needs another user to reach its folder " << folder << ", and " << way
                << " lets no other user pass through (mode " << std::oct << (status.st_mode & 07777) << std::dec
                << "); the tests' folders are under TMPDIR ("
                << (temporary != nullptr ? temporary : "not set, so /tmp") << "): run them with TMPDIR set to a "
                << "folder that others may pass through, e.g. one made by `mkdir -m 0711 /var/tmp/$USER-tests`";
            return why.str();
        }
        return std::nullopt;
    }

    // Runs ACT as the other user, with no group of the player's, in a process of his own, and says whether
    // it did what it meant to.
    bool acts(const std::function<bool()>& act) {
        return inChild([&] { return ::setgroups(0, nullptr) == 0 && ::setgid(kId) == 0 && ::setuid(kId) == 0 && act(); },
                       "the other user's process");
    }

private:
    // The other user's id in the child process, where the player is root (0).
    static constexpr id_t kId = 4242;
    static constexpr const char* kNeeds = "this test needs another user, whom an ordinary user has only as one of "
                                          "his subordinate ids in a user namespace of his own, and ";

    // Runs ACT in a child process that holds root's powers over the player's files and the other user's,
    // and says whether it did what it meant to; one that did not is WHAT that failed.
    bool inChild(const std::function<bool()>& act, const char* what = "") {
        if (m_unavailable) {
            return false;
        }
        const bool root = ::geteuid() == 0;
        int ready[2] = {-1, -1};
        int mapped[2] = {-1, -1};
        if (::pipe(ready) != 0 || ::pipe(mapped) != 0) {
            return fail("no pipe: " + std::string(std::strerror(errno)));
        }
        const pid_t child = ::fork();
        if (child < 0) {
            return fail("no child process: " + std::string(std::strerror(errno)));
        }
        if (child == 0) {
            ::close(ready[0]);
            ::close(mapped[1]);
            const char unshared = root || ::unshare(CLONE_NEWUSER) == 0 ? 'y' : 'n';
            // A parent that hears nothing takes it as no namespace.
            const bool told = ::write(ready[1], &unshared, 1) == 1;
            char go = 0;
            if (!told || unshared != 'y' || ::read(mapped[0], &go, 1) != 1 || go != 'y') {
                ::_exit(2);
            }
            ::_exit(act() ? 0 : 3);
        }
        ::close(ready[1]);
        ::close(mapped[0]);
        char unshared = 'n';
        const bool inNamespace = ::read(ready[0], &unshared, 1) == 1 && unshared == 'y';
        const std::string pid = std::to_string(child);
        std::string said;
        const bool mappedIds =
            inNamespace &&
            (root || (powers::run({"newuidmap", pid, "0", std::to_string(::geteuid()), "1", std::to_string(kId),
                                   std::to_string(m_uid), "1"},
                                  said) == 0 &&
                      powers::run({"newgidmap", pid, "0", std::to_string(::getegid()), "1", std::to_string(kId),
                                   std::to_string(m_gid), "1"},
                                  said) == 0));
        // A child that made no namespace has gone, and a write to its pipe would end this process by SIGPIPE.
        const char go = mappedIds ? 'y' : 'n';
        const bool told = inNamespace && ::write(mapped[1], &go, 1) == 1;
        ::close(ready[0]);
        ::close(mapped[1]);
        int status = 0;
        const bool ended = ::waitpid(child, &status, 0) == child && WIFEXITED(status);
        if (!inNamespace) {
            return fail("the system lets this user make no user namespace");
        }
        if (!mappedIds) {
            return fail("newuidmap and newgidmap could not map this user's subordinate ids: " + said);
        }
        if (!told) {
            return fail("the child process could not be told to go on");
        }
        return (ended && WEXITSTATUS(status) == 0) || fail(std::string(what) + " failed");
    }

    bool fail(std::string why) {
        m_unavailable = kNeeds + std::move(why);
        return false;
    }

    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::optional<std::string> m_unavailable;
    std::vector<std::filesystem::path> m_handed;
};

namespace asroot {

// Runs the current test again, whole, as root of a user namespace that maps the user's own ids, and makes
// what it found there this test's result; skips this test, saying what it needs, where it cannot.
inline void runAgain() {
    // Root of a user namespace is uid 0 there: a run that is not is no root, and would start another.
    const char* again = "VELTRICK_TEST_AS_ROOT_AGAIN";
    if (std::getenv(again) != nullptr) {
        FAIL() << "run again as root of a user namespace, the test is not uid 0";
    }
    // unshare maps the user's own ids itself, with no helper process (as it forks one to run newuidmap for
    // subordinate ids), so it fails at once where the kernel refuses a user namespace, as in a chroot.
    const std::string unshare = "unshare --map-root-user";
    std::string said;
    if (powers::run({"unshare", "--map-root-user", "true"}, said) != 0) {
        GTEST_SKIP() << "this test needs root's powers, which an ordinary user holds only as root of a user "
                        "namespace, and `"
                     << unshare << " true` failed here: " << (said.empty() ? "it could not start" : said);
    }
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::array<char, 4096> program{};
    const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size() - 1);
    ASSERT_GT(length, 0);
    said.clear();
    const int status = powers::run({"unshare", "--map-root-user", "env", std::string(again) + "=1",
                                    std::string(program.data(), static_cast<std::size_t>(length)),
                                    "--gtest_filter=" + name},
                                   said);
    // GoogleTest's line at the end of a test: its name, then the time it took.
    if (said.find("[  SKIPPED ] " + name + " (") != std::string::npos) {
        GTEST_SKIP() << "run again as root of a user namespace, it was skipped:\n" << said;
    }
    EXPECT_TRUE(status == 0 && said.find("[       OK ] " + name + " (") != std::string::npos)
        << "run again as root of a user namespace (" << unshare << " ...), it said:\n"
        << said;
}

}  // namespace asroot

// For a test of what root itself may do. True if this process is root: the test goes on. Otherwise it has
// run again, whole, as root of a user namespace, and what it found there is this test's result; or, where
// an ordinary user can make no such namespace (a kernel or a package's build root that refuses one), it is
// skipped, saying what it needs. False then, and the test returns.
inline bool goesOnAsRoot() {
    if (::geteuid() == 0) {
        return true;
    }
    asroot::runAgain();
    return false;
}

}  // namespace testgame

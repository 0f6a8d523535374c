// Root's powers and another local user, for tests that every user runs alike, root or not: a mount
// namespace of the test's own, another user to hand a file to or to act as, and a test run again as root.
#pragma once

#include "fileWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// This user's subordinate ids in FILE (/etc/subuid, /etc/subgid: "NAME:FIRST:COUNT", the user also by his
// number), the first and how many, if he has any.
inline std::optional<std::pair<unsigned long, unsigned long>> subordinateIds(const char* file, uid_t user) {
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
        const unsigned long ids = std::strtoul(count.c_str(), nullptr, 10);
        if (*end == '\0' && !first.empty() && ids > 0) {
            return std::pair{id, ids};
        }
    }
    return std::nullopt;
}

// The test that moved this process into a user namespace of its own (enterOwnMountNamespace), if one did:
// where a whole test program runs in one process, the tests after it run in that namespace, from which no
// subordinate id can be mapped (only the user's own id is).
inline std::string& userNamespaceEnteredBy() {
    static std::string test;
    return test;
}

// The ids a test gives other users: the other user, and a player who is not root, beside a test that
// holds root's powers. Root has them as they are; an ordinary user has them in a user namespace of his
// own, as his first subordinate ids (OtherUser, goesOnAsRootBesideOthers).
inline constexpr id_t kOtherId = 4242;
inline constexpr id_t kPlayerId = 4243;

// Runs ACT in a child process that holds root's powers over this user's files and the other users', and
// gives its exit status; -1, with why in WHY, where no such process could run it. Root's child is root.
// An ordinary user's is root of a user namespace of its own, in which newuidmap and newgidmap map his
// own ids to root's and his first subordinate ids to kOtherId and then kPlayerId, as a rootless container
// does: one who has a single subordinate id has no player there.
inline int inChildWithRootsPowers(const std::function<int()>& act, std::string& why) {
    const bool root = ::geteuid() == 0;
    std::optional<std::pair<unsigned long, unsigned long>> uids;
    std::optional<std::pair<unsigned long, unsigned long>> gids;
    if (!root && !userNamespaceEnteredBy().empty()) {
        why = "this process is in the user namespace that the test " + userNamespaceEnteredBy() +
              " went into earlier in this run, from inside which newuidmap maps no subordinate id: run each test "
              "in a process of its own, as ctest does";
        return -1;
    }
    if (!root) {
        uids = subordinateIds("/etc/subuid", ::geteuid());
        gids = subordinateIds("/etc/subgid", ::geteuid());
        if (!uids || !gids) {
            why = "this user has no subordinate ids in /etc/subuid and /etc/subgid";
            return -1;
        }
    }
    int ready[2] = {-1, -1};
    int mapped[2] = {-1, -1};
    if (::pipe(ready) != 0 || ::pipe(mapped) != 0) {
        why = "no pipe: " + std::string(std::strerror(errno));
        return -1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        why = "no child process: " + std::string(std::strerror(errno));
        return -1;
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
        ::close(ready[1]);
        ::close(mapped[0]);
        ::_exit(act());
    }
    ::close(ready[1]);
    ::close(mapped[0]);
    char unshared = 'n';
    const bool inNamespace = ::read(ready[0], &unshared, 1) == 1 && unshared == 'y';
    const std::string pid = std::to_string(child);
    std::string said;
    const auto map = [&](const char* tool, id_t own, const std::pair<unsigned long, unsigned long>& subordinate) {
        std::vector<std::string> args{tool, pid, "0", std::to_string(own), "1"};
        for (unsigned long i = 0; i < std::min(subordinate.second, 2UL); ++i) {
            for (const unsigned long id : {kOtherId + i, subordinate.first + i, 1UL}) {
                args.push_back(std::to_string(id));
            }
        }
        return run(args, said) == 0;
    };
    const bool mappedIds = inNamespace && (root || (map("newuidmap", ::geteuid(), *uids) &&
                                                    map("newgidmap", ::getegid(), *gids)));
    // A child that made no namespace has gone, and a write to its pipe would end this process by SIGPIPE.
    const char go = mappedIds ? 'y' : 'n';
    const bool told = inNamespace && ::write(mapped[1], &go, 1) == 1;
    ::close(ready[0]);
    ::close(mapped[1]);
    int status = 0;
    const bool ended = ::waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (!inNamespace) {
        why = "the system lets this user make no user namespace";
        return -1;
    }
    if (!mappedIds) {
        why = "newuidmap and newgidmap could not map this user's subordinate ids: " + said;
        return -1;
    }
    if (!told) {
        why = "the child process could not be told to go on";
        return -1;
    }
    return ended ? WEXITSTATUS(status) : 128;
}

// Mirrors what stands at FROM (a folder or a file bound there, a link made again) at TO, in a root being
// built; whatever cannot be mirrored is left out.
inline void mirror(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat standing {};
    if (::lstat(from.c_str(), &standing) != 0) {
        return;
    }
    if (S_ISLNK(standing.st_mode)) {
        std::error_code ignored;
        std::filesystem::create_symlink(std::filesystem::read_symlink(from, ignored), to, ignored);
    } else if (S_ISDIR(standing.st_mode)) {
        if (::mkdir(to.c_str(), 0755) == 0) {
            ::mount(from.c_str(), to.c_str(), nullptr, MS_BIND | MS_REC, nullptr);
        }
    } else if (S_ISREG(standing.st_mode)) {
        const int fd = ::open(to.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            ::mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr);
        }
    }
}

// An ordinary user's namespace cannot map root: the folders that root owns show there an owner that no
// one has, and the game, which takes no owner it cannot name for root, refuses every folder under them.
// So a test in such a namespace gets a root of its own, as a container has: a tmpfs of the namespace's,
// holding the folders on the way to the tests' TMPDIR as folders of its own, of the same modes, and
// everything beside them bound as it stands; this process moves its root there (the current folder and
// open files kept). TMPDIR is bound whole where it is the user's; another's (as /tmp) is a folder of the
// namespace's too, holding what stands in it bound, and what a test makes there goes with the namespace. Says why it
// could not, or nothing.
inline std::optional<std::string> takeARootOfItsOwn() {
    namespace fs = std::filesystem;
    std::error_code unknown;
    const fs::path current = fs::current_path(unknown);
    const fs::path keep = fs::canonical(fs::temp_directory_path(unknown), unknown);
    if (unknown) {
        return "the tests' TMPDIR cannot be found: " + unknown.message();
    }
    const auto failed = [](const std::string& what) { return what + ": " + std::strerror(errno); };
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return failed("no mount namespace of its own");
    }
    std::string staging = (keep / ".veltrick-root-XXXXXX").string();
    if (::mkdtemp(staging.data()) == nullptr) {
        return failed("no folder for the new root in " + keep.string());
    }
    if (::mount("tmpfs", staging.c_str(), "tmpfs", 0, "mode=0755") != 0) {
        ::rmdir(staging.c_str());
        return failed("no tmpfs for the new root");
    }
    const fs::path root = staging;
    std::vector<fs::path> way{"/"};
    for (fs::path at = keep; at != at.root_path(); at = at.parent_path()) {
        way.insert(way.begin() + 1, at);
    }
    for (std::size_t level = 0; level < way.size(); ++level) {
        const fs::path& folder = way[level];
        const fs::path made = root / folder.relative_path();
        struct stat standing {};
        if (::stat(folder.c_str(), &standing) != 0 || (level > 0 && ::mkdir(made.c_str(), 0700) != 0) ||
            ::chmod(made.c_str(), standing.st_mode & 07777) != 0) {
            return failed("the new root's " + folder.string() + " could not be made");
        }
        // A TMPDIR of this user's own is itself, bound whole (but for the new root made in it), so that
        // what a test made there before and takes away after is where it stands.
        if (folder == keep && standing.st_uid == ::geteuid()) {
            if (::mount(keep.c_str(), made.c_str(), nullptr, MS_BIND, nullptr) != 0) {
                return failed("the tests' TMPDIR could not be bound into the new root");
            }
            break;
        }
        const fs::path next = level + 1 < way.size() ? way[level + 1] : fs::path();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, unknown)) {
            if (entry.path() != next && entry.path() != fs::path(staging)) {
                mirror(entry.path(), made / entry.path().filename());
            }
        }
    }
    const fs::path old = root / ".old";
    if (::mkdir(old.c_str(), 0700) != 0 || ::syscall(SYS_pivot_root, root.c_str(), old.c_str()) != 0 ||
        ::chdir("/") != 0) {
        return failed("the process could not move to its new root");
    }
    // The folder the new root was made on is no mount any longer: it goes with the old root.
    ::rmdir((fs::path("/.old") / fs::path(staging).relative_path()).c_str());
    if (::umount2("/.old", MNT_DETACH) != 0 || ::rmdir("/.old") != 0) {
        return failed("the old root could not be let go");
    }
    if (::chdir(current.c_str()) != 0) {
        return failed("the current folder " + current.string() + " is not in the new root");
    }
    return std::nullopt;
}

}  // namespace powers

// Why a test that needs a mount namespace of its own skips where enterOwnMountNamespace made none.
inline constexpr const char* kNoMountNamespace =
    "the system lets this test mount nothing, not even in a user namespace (which asks an ordinary user for a "
    "TMPDIR of his own)";

// Moves this process into a mount namespace of its own, whose mounts no other process sees, and says
// whether it could. Root with the power to mount gets one at once. An ordinary user gets one inside a
// user namespace of his own, where his user and group map to themselves, so that every file keeps its
// owner and the process its ids; the power to mount there also passes over the modes of his own files,
// for the rest of this process (each test runs in a process of its own), and a root of its own
// (powers::takeARootOfItsOwn), which asks that the tests' TMPDIR be his own: a folder a test made in
// another's TMPDIR (as /tmp) before could not be taken away from the new root. Where neither is allowed (a
// build root that refuses user namespaces, or such a TMPDIR), nothing changes.
inline bool enterOwnMountNamespace() {
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        struct stat temporary {};
        if (::stat(std::filesystem::temp_directory_path().c_str(), &temporary) != 0 || temporary.st_uid != user ||
            ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !powers::writeWhole("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") ||
            !powers::writeWhole("/proc/self/setgroups", "deny") ||
            !powers::writeWhole("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1")) {
            return false;
        }
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        powers::userNamespaceEnteredBy() =
            test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : std::string("before the tests");
        return !powers::takeARootOfItsOwn().has_value();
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
        if (::geteuid() != 0) {
            // Tried once, so that where the system makes no user namespace (a chroot, as a package's build
            // root is) or the user has no subordinate ids a test knows before it begins.
            (void)inChild([] { return true; });
        }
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
    // His user id, as the player's files show it: the first subordinate id of an ordinary user.
    uid_t uid() const {
        const std::optional<std::pair<unsigned long, unsigned long>> ids =
            ::geteuid() == 0 ? std::nullopt : powers::subordinateIds("/etc/subuid", ::geteuid());
        return ids ? static_cast<uid_t>(ids->first) : kId;
    }

    // Hands the file to the other user (a link as a link), and says whether it could.
    bool handOver(const std::filesystem::path& file) {
        const bool handed = inChild([&] { return ::lchown(file.c_str(), kId, kId) == 0; }, "chown");
        if (handed) {
            m_handed.push_back(file);
        }
        return handed;
    }
    // Hands the file to the other user's group alone (a link as a link), the player keeping it, and says
    // whether it could.
    bool handGroupOver(const std::filesystem::path& file) {
        const bool handed = inChild([&] { return ::lchown(file.c_str(), static_cast<uid_t>(-1), kId) == 0; }, "chgrp");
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
    static constexpr id_t kId = powers::kOtherId;
    static constexpr const char* kNeeds = "this test needs another user, whom an ordinary user has only as one of "
                                          "his subordinate ids in a user namespace of his own, and ";

    // Runs ACT in a child process that holds root's powers over the player's files and the other user's,
    // and says whether it did what it meant to; one that did not is WHAT that failed.
    bool inChild(const std::function<bool()>& act, const char* what = "") {
        if (m_unavailable) {
            return false;
        }
        std::string why;
        const int status = powers::inChildWithRootsPowers([&] { return act() ? 0 : 3; }, why);
        if (status < 0) {
            return fail(why);
        }
        return status == 0 || fail(std::string(what) + " failed");
    }

    bool fail(std::string why) {
        m_unavailable = kNeeds + std::move(why);
        return false;
    }

    std::optional<std::string> m_unavailable;
    std::vector<std::filesystem::path> m_handed;
};

namespace asroot {

// The current test's full name, as --gtest_filter takes it.
inline std::string testName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// This test program's own path.
inline std::string program() {
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

// Makes what a run of the current test again said (its output, and its status as pclose gives it, run
// AS) this test's result: skipped where it was skipped, passed only where it passed.
inline void judge(int status, const std::string& said, const std::string& as) {
    const std::string name = testName();
    // GoogleTest's line at the end of a test: its name, then the time it took.
    if (said.find("[  SKIPPED ] " + name + " (") != std::string::npos) {
        GTEST_SKIP() << "run again as root of a user namespace, it was skipped:\n" << said;
    }
    EXPECT_TRUE(status == 0 && said.find("[       OK ] " + name + " (") != std::string::npos)
        << "run again as " << as << ", it said:\n"
        << said;
}

// A TMPDIR of the user's own for a run of the test again, made in his TMPDIR and taken away once the run
// has ended. The run takes a root of its own (powers::takeARootOfItsOwn), where another's TMPDIR (as /tmp)
// holds what stood in it bound: the folder its fixture had made there before could not be taken away, and
// the run failed as it ended, every time an ordinary user ran the tests with TMPDIR unset. Others may pass
// through it, not list it: a test's other user must reach the shared folders made in it. Where it cannot
// be made, the run keeps the TMPDIR it has.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() {
        std::error_code unknown;
        std::string made = (std::filesystem::temp_directory_path(unknown) / "veltrick-again-XXXXXX").string();
        if (!unknown && ::mkdtemp(made.data()) != nullptr) {
            m_path = made;
            if (::chmod(made.c_str(), 0711) != 0) {
                clear();
            }
        }
    }
    ~OwnTemporaryFolder() { clear(); }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

    // Empty where none could be made.
    const std::string& path() const { return m_path; }

private:
    void clear() {
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
            m_path.clear();
        }
    }

    std::string m_path;
};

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
    said.clear();
    const OwnTemporaryFolder temporary;
    std::vector<std::string> command{"unshare", "--map-root-user", "env", std::string(again) + "=1"};
    if (!temporary.path().empty()) {
        command.push_back("TMPDIR=" + temporary.path());
    }
    command.insert(command.end(), {program(), "--gtest_filter=" + testName()});
    const int status = powers::run(command, said);
    judge(status, said, "root of a user namespace (" + unshare + " ...)");
}

// Runs the current test again, whole, as root of a user namespace in which this user's first two
// subordinate ids are mapped to the other user and a player who is not root (powers::kOtherId,
// powers::kPlayerId), and makes what it found there this test's result; skips this test, saying what it
// needs, where it cannot.
inline void runAgainBesideOthers() {
    const char* again = "VELTRICK_TEST_BESIDE_OTHERS_AGAIN";
    if (std::getenv(again) != nullptr) {
        FAIL() << "run again as root of a user namespace, the test is not uid 0";
    }
    const std::string needs = "this test needs root's powers beside two other users (one acts, one plays), which "
                              "an ordinary user holds only as root of a user namespace that maps two of his "
                              "subordinate ids, and ";
    const std::optional<std::pair<unsigned long, unsigned long>> ids =
        powers::subordinateIds("/etc/subuid", ::geteuid());
    if (ids && ids->second < 2) {
        GTEST_SKIP() << needs << "this user has only one subordinate id in /etc/subuid";
    }
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() / ("veltrick-again-" + std::to_string(::getpid()));
    const std::string self = program();
    const std::string filter = "--gtest_filter=" + testName();
    ::setenv(again, "1", 1);
    const OwnTemporaryFolder temporary;
    std::string why;
    const int status = powers::inChildWithRootsPowers(
        [&] {
            if (!temporary.path().empty()) {
                ::setenv("TMPDIR", temporary.path().c_str(), 1);
            }
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0) {
                return 125;
            }
            ::execl(self.c_str(), self.c_str(), filter.c_str(), static_cast<char*>(nullptr));
            return 126;
        },
        why);
    ::unsetenv(again);
    if (status < 0) {
        GTEST_SKIP() << needs << why;
    }
    std::string said;
    {
        std::ifstream written(output, std::ios::binary);
        said.assign(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>());
    }
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    judge(status == 0 ? 0 : 1, said, "root of a user namespace that maps this user's subordinate ids");
}

// In a run again as root of a user namespace (AGAIN set), which maps no real root, the test takes a root
// of its own (powers::takeARootOfItsOwn) before it goes on, and fails saying why where it cannot. True
// where the test goes on.
inline bool rootOfItsOwnWhereRunAgain(const char* again) {
    if (std::getenv(again) == nullptr) {
        return true;
    }
    const std::optional<std::string> why = powers::takeARootOfItsOwn();
    EXPECT_FALSE(why.has_value()) << "run again in a user namespace, the test could not take a root of its own: "
                                  << why.value_or("");
    return !why.has_value();
}

}  // namespace asroot

// For a test of what root itself may do. True if this process is root: the test goes on. Otherwise it has
// run again, whole, as root of a user namespace, and what it found there is this test's result; or, where
// an ordinary user can make no such namespace (a kernel or a package's build root that refuses one), it is
// skipped, saying what it needs. False then, and the test returns.
inline bool goesOnAsRoot() {
    if (::geteuid() == 0) {
        return asroot::rootOfItsOwnWhereRunAgain("VELTRICK_TEST_AS_ROOT_AGAIN");
    }
    asroot::runAgain();
    return false;
}

}  // namespace testgame

namespace testgame {

// For a test in which root's powers make a folder that the player does not own, the player plays as an
// ordinary user (powers::kPlayerId, ActingAsPlayer) and another user (OtherUser) acts beside him, each in
// a process of his own. True if this process is root (real root, whose other users are real ids): the
// test goes on. Otherwise it has run again, whole, as root of a user namespace that maps this user's
// subordinate ids to those users, and what it found there is this test's result; or it is skipped,
// saying what it needs. False then, and the test returns.
inline bool goesOnAsRootBesideOthers() {
    if (::geteuid() == 0) {
        return asroot::rootOfItsOwnWhereRunAgain("VELTRICK_TEST_BESIDE_OTHERS_AGAIN");
    }
    asroot::runAgainBesideOthers();
    return false;
}

// While it lives, this process, root (goesOnAsRootBesideOthers), acts as a player who is not: user and
// group powers::kPlayerId with no other group. What he may write in and take away is a player's: the
// files' modes bind him, and in a sticky folder he may replace only a name of his own. He keeps the power
// to read and look in any folder, so that the game may read the test's own scripts wherever the tree
// lies (a copy of root's own, closed to others, in CI). Root's powers come back when it goes, and for
// the length of asRoot's act.
class ActingAsPlayer {
public:
    ActingAsPlayer() : m_groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0))) {
        m_groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(m_groups.size()), m_groups.data()), 0)));
        EXPECT_EQ(::setgroups(0, nullptr), 0) << std::strerror(errno);
        becomePlayer();
    }
    ~ActingAsPlayer() {
        becomeRoot();
        ::setgroups(m_groups.size(), m_groups.data());
    }
    ActingAsPlayer(const ActingAsPlayer&) = delete;
    ActingAsPlayer& operator=(const ActingAsPlayer&) = delete;

    // Runs ACT with root's powers, as between two of the player's calls: another user's act (OtherUser
    // asks for root) at a moment of the player's step.
    void asRoot(const std::function<void()>& act) {
        becomeRoot();
        act();
        becomePlayer();
    }

private:
    void becomePlayer() {
        EXPECT_EQ(::setegid(powers::kPlayerId), 0) << std::strerror(errno);
        EXPECT_EQ(::seteuid(powers::kPlayerId), 0) << std::strerror(errno);
        // Root's saved id keeps his powers within reach: the one to read is taken back up.
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> held{};
        EXPECT_EQ(::syscall(SYS_capget, &header, held.data()), 0) << std::strerror(errno);
        held[CAP_DAC_READ_SEARCH / 32].effective |= 1u << (CAP_DAC_READ_SEARCH % 32);
        EXPECT_EQ(::syscall(SYS_capset, &header, held.data()), 0) << std::strerror(errno);
    }
    void becomeRoot() {
        EXPECT_EQ(::seteuid(0), 0) << std::strerror(errno);
        EXPECT_EQ(::setegid(0), 0) << std::strerror(errno);
    }

    std::vector<gid_t> m_groups;
};

// A folder of this user's own, mode 0711 (others pass through it, and list nothing), under the first
// place that other users reach: the tests' TMPDIR, or /var/tmp or /tmp where a closed one (libpam-tmpdir's
// /tmp/user/UID, 0700) keeps them out. Where none is reached, unavailable() says why. All in it goes with it.
class ReachableFolder {
public:
    ReachableFolder() {
        for (const std::filesystem::path& place :
             {std::filesystem::temp_directory_path(), std::filesystem::path("/var/tmp"), std::filesystem::path("/tmp")}) {
            std::string made = (place / "veltrick-shared-XXXXXX").string();
            if (const std::optional<std::string> why = OtherUser::keptOutOf(made)) {
                m_unavailable = m_unavailable.value_or(*why);
                continue;
            }
            if (::mkdtemp(made.data()) == nullptr) {
                m_unavailable = m_unavailable.value_or("no folder could be made in " + place.string() + ": " +
                                                       std::strerror(errno));
                continue;
            }
            m_path = made;
            if (::chmod(m_path.c_str(), 0711) != 0) {
                m_unavailable = "the folder " + m_path.string() + " could not be opened to others: " + std::strerror(errno);
                return;
            }
            m_unavailable.reset();
            return;
        }
    }
    ~ReachableFolder() {
        std::error_code ignored;
        if (!m_path.empty()) {
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    ReachableFolder(const ReachableFolder&) = delete;
    ReachableFolder& operator=(const ReachableFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    const std::optional<std::string>& unavailable() const { return m_unavailable; }

private:
    std::filesystem::path m_path;
    std::optional<std::string> m_unavailable;
};

// A shared folder with the sticky bit, as /tmp is, of root's: any user may put a name in it, and only the
// name's owner (or root) take it away. Made by a test that is root (goesOnAsRootBesideOthers), in a folder
// of its own that the other users reach (ReachableFolder); where none is reached, unavailable() says why.
// All in it goes with it.
class SharedStickyFolder {
public:
    SharedStickyFolder() : m_unavailable(m_own.unavailable()) {
        if (m_unavailable) {
            return;
        }
        m_path = m_own.path() / "shared";
        if (::mkdir(m_path.c_str(), 0700) != 0 || ::chmod(m_path.c_str(), 01777) != 0) {
            m_unavailable = "the shared folder " + m_path.string() + " could not be made: " + std::strerror(errno);
        }
    }
    SharedStickyFolder(const SharedStickyFolder&) = delete;
    SharedStickyFolder& operator=(const SharedStickyFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    const std::optional<std::string>& unavailable() const { return m_unavailable; }

private:
    ReachableFolder m_own;
    std::filesystem::path m_path;
    std::optional<std::string> m_unavailable;
};

// Another user and a folder of the tests' own that he reaches, however closed the tests' own folder is:
// unavailable() says why either is missing, if one is.
struct OtherUserReaching {
    OtherUser other;
    ReachableFolder folder;
    std::optional<std::string> unavailable() const {
        return other.unavailable() ? other.unavailable() : folder.unavailable();
    }
};

// A shared folder of root's and another user, for a test that goes on as root beside others
// (goesOnAsRootBesideOthers): unavailable() says why either is missing, if one is.
struct BesideOthers {
    SharedStickyFolder shared;
    OtherUser other;
    std::optional<std::string> unavailable() const {
        return shared.unavailable() ? shared.unavailable() : other.unavailable();
    }
    // The other user, in a process of his own, makes FILE holding TEXT, as he may at any moment of the
    // player's step (PLAYING lends root's powers for it); says whether he did.
    bool makes(ActingAsPlayer& playing, const std::filesystem::path& file, const std::string& text) {
        bool made = false;
        playing.asRoot([&] {
            made = other.acts([&] {
                const int fd = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
                const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
                return fd >= 0 && ::close(fd) == 0 && written;
            });
        });
        return made;
    }
    // Whether FILE stands as the other user made it: his, holding TEXT.
    bool othersFile(const std::filesystem::path& file, const std::string& text) const {
        struct stat standing {};
        std::ifstream read(file, std::ios::binary);
        const std::string held{std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>()};
        return ::lstat(file.c_str(), &standing) == 0 && standing.st_uid == other.uid() && held == text;
    }
    // The other user takes FILE away; says whether he did.
    bool takesAway(ActingAsPlayer& playing, const std::filesystem::path& file) {
        bool taken = false;
        playing.asRoot([&] { taken = other.acts([&] { return ::unlink(file.c_str()) == 0; }); });
        return taken;
    }
};

// The other user makes FILE holding TEXT (BesideOthers::makes) just before the player's first file call that
// PICKS chooses: between a step's look at its files and its call on one, as he may. The watch stands until
// stop() or the end of the scope; came() says whether that call came.
class MakesAtFirstCall {
public:
    using Picks = std::function<bool(std::string_view call, const std::filesystem::path& path)>;
    MakesAtFirstCall(BesideOthers& beside, ActingAsPlayer& playing, std::filesystem::path file, std::string text,
                     Picks picks) {
        fileWatch::beforeEachFileCall([this, &beside, &playing, file = std::move(file), text = std::move(text),
                                       picks = std::move(picks)](std::string_view call,
                                                                 const std::filesystem::path& path) {
            if (m_came || !picks(call, path)) {
                return;
            }
            m_came = true;
            EXPECT_TRUE(beside.makes(playing, file, text)) << beside.other.unavailable().value_or("");
        });
    }
    ~MakesAtFirstCall() { stop(); }
    MakesAtFirstCall(const MakesAtFirstCall&) = delete;
    MakesAtFirstCall& operator=(const MakesAtFirstCall&) = delete;
    void stop() { fileWatch::beforeEachFileCall(nullptr); }
    bool came() const { return m_came; }

private:
    bool m_came = false;
};

}  // namespace testgame

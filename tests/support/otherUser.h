// A file handed to another local user and back, for a test that needs a folder the player does not own.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <pwd.h>
#include <sched.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testgame {

namespace detail {

// The first id of this user's subordinate ids in FILE (/etc/subuid, /etc/subgid: "NAME:FIRST:COUNT", the
// user also by his number), if he has any.
inline std::optional<unsigned long> firstSubordinateId(const char* file, uid_t user) {
    const passwd* entry = ::getpwuid(user);
    const std::string number = std::to_string(user);
    std::ifstream lines(file);
    std::string line;
    while (std::getline(lines, line)) {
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

// Runs a program found on the PATH with these arguments, and says whether it ended well.
inline bool ranWell(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace detail

// Another local user, to whom a file is handed and from whom it is taken back. Root hands a file over
// itself. An ordinary user hands it over through a child process in a user namespace of its own, in which
// newuidmap and newgidmap map his own ids to root's and his first subordinate ids (/etc/subuid,
// /etc/subgid) to another user's, as a rootless container does: the other user is that subordinate id.
class OtherUser {
public:
    OtherUser() {
        if (::geteuid() == 0) {
            m_uid = 4242;
            m_gid = 4242;
            return;
        }
        const std::optional<unsigned long> uid = detail::firstSubordinateId("/etc/subuid", ::geteuid());
        const std::optional<unsigned long> gid = detail::firstSubordinateId("/etc/subgid", ::geteuid());
        if (!uid || !gid) {
            m_unavailable = "this user has no subordinate ids in /etc/subuid and /etc/subgid to hand a file to";
            return;
        }
        m_uid = static_cast<uid_t>(*uid);
        m_gid = static_cast<gid_t>(*gid);
    }

    // Why no file can be handed to another user, if none can: set before a hand-over, or by one that failed.
    const std::optional<std::string>& unavailable() const { return m_unavailable; }
    uid_t uid() const { return m_uid; }

    // Hands the file to the other user, and says whether it could.
    bool handOver(const std::filesystem::path& file) { return handTo(file, true); }
    // Gives the file back to the player, and says whether it could.
    bool handBack(const std::filesystem::path& file) { return handTo(file, false); }

private:
    bool handTo(const std::filesystem::path& file, bool toOther) {
        if (m_unavailable) {
            return false;
        }
        if (::geteuid() == 0) {
            return ::chown(file.c_str(), toOther ? m_uid : ::geteuid(), toOther ? m_gid : ::getegid()) == 0 ||
                   fail("chown: " + std::string(std::strerror(errno)));
        }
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
            const char unshared = ::unshare(CLONE_NEWUSER) == 0 ? 'y' : 'n';
            (void)::write(ready[1], &unshared, 1);
            char go = 0;
            if (unshared != 'y' || ::read(mapped[0], &go, 1) != 1 || go != 'y') {
                ::_exit(2);
            }
            // Inside, the player is root (0) and the other user 1.
            const id_t inside = toOther ? 1 : 0;
            ::_exit(::chown(file.c_str(), inside, inside) == 0 ? 0 : 3);
        }
        ::close(ready[1]);
        ::close(mapped[0]);
        char unshared = 'n';
        const bool inNamespace = ::read(ready[0], &unshared, 1) == 1 && unshared == 'y';
        const std::string pid = std::to_string(child);
        const bool mappedIds = inNamespace &&
                               detail::ranWell({"newuidmap", pid, "0", std::to_string(::geteuid()), "1", "1",
                                                std::to_string(m_uid), "1"}) &&
                               detail::ranWell({"newgidmap", pid, "0", std::to_string(::getegid()), "1", "1",
                                                std::to_string(m_gid), "1"});
        const char go = mappedIds ? 'y' : 'n';
        (void)::write(mapped[1], &go, 1);
        ::close(ready[0]);
        ::close(mapped[1]);
        int status = 0;
        const bool ended = ::waitpid(child, &status, 0) == child && WIFEXITED(status);
        if (!inNamespace) {
            return fail("the system lets this user make no user namespace");
        }
        if (!mappedIds) {
            return fail("newuidmap and newgidmap could not map this user's subordinate ids");
        }
        return (ended && WEXITSTATUS(status) == 0) || fail("chown in a user namespace failed");
    }

    bool fail(std::string why) {
        m_unavailable = "no file can be handed to another user: " + std::move(why);
        return false;
    }

    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::optional<std::string> m_unavailable;
};

}  // namespace testgame

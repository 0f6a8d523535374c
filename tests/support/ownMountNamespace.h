// A mount namespace of the test process's own, where a test may mount whoever runs it.
#pragma once

#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testgame {

namespace detail {

inline bool writeWhole(const char* file, const std::string& text) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

}  // namespace detail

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
            !detail::writeWhole("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") ||
            !detail::writeWhole("/proc/self/setgroups", "deny") ||
            !detail::writeWhole("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1")) {
            return false;
        }
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace testgame

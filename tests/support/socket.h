// A UNIX socket planted in a folder, for tests of what stands under a file's name.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testgame {

// A socket bound at this name (relative to the working folder, so a long folder does not overflow the
// address): the name stays a socket once its descriptor is closed.
inline void bindSocket(const std::string& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(name.size(), sizeof address.sun_path);
    name.copy(address.sun_path, name.size());
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << name << ": " << std::strerror(errno);
    ::close(fd);
}

}  // namespace testgame

// A test thread bound by the files' modes as a player's game is, whoever runs the tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testgame {

// While it lives, this thread is bound by the files' modes as a player's game is: the power to pass
// over them, which root holds, is set aside, so a file closed to reading fails its open for real, in the
// system's own call, where a planted fault would stand in front of it.
class BoundByFileModes {
public:
    BoundByFileModes() {
        EXPECT_EQ(::syscall(SYS_capget, &m_header, m_held.data()), 0) << std::strerror(errno);
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> bound = m_held;
        for (const unsigned power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            bound[power / 32].effective &= ~(1u << (power % 32));
        }
        EXPECT_EQ(::syscall(SYS_capset, &m_header, bound.data()), 0) << std::strerror(errno);
    }
    ~BoundByFileModes() { ::syscall(SYS_capset, &m_header, m_held.data()); }
    BoundByFileModes(const BoundByFileModes&) = delete;
    BoundByFileModes& operator=(const BoundByFileModes&) = delete;

private:
    __user_cap_header_struct m_header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_held{};
};

}  // namespace testgame

// Another copy of the game beside the test's, in a process of its own.
#pragma once

#include "app/folderLock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testgame {

// A child process that runs `start` (a game's start, or its take of a folder's lock) and then waits, with
// whatever it took, until this value goes: then it ends as a killed game does, leaving its lock file behind
// for the system to let go. `start` says whether it did what it meant to.
class OtherProcess {
public:
    explicit OtherProcess(const std::function<bool()>& start) {
        int toChild[2] = {-1, -1};
        int fromChild[2] = {-1, -1};
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
            ADD_FAILURE() << "no pipe: " << std::strerror(errno);
            return;
        }
        m_child = ::fork();
        if (m_child < 0) {
            ADD_FAILURE() << "no child process: " << std::strerror(errno);
            return;
        }
        if (m_child == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const char took = start() ? 'y' : 'n';
            // A parent that hears nothing takes it as not taken; a child that could not say so ends.
            if (::write(fromChild[1], &took, 1) != 1) {
                ::_exit(1);
            }
            char end = 0;
            while (::read(toChild[0], &end, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_toChild = toChild[1];
        char took = 'n';
        m_took = ::read(fromChild[0], &took, 1) == 1 && took == 'y';
        ::close(fromChild[0]);
    }
    ~OtherProcess() {
        if (m_toChild >= 0) {
            ::close(m_toChild);
        }
        if (m_child > 0) {
            ::waitpid(m_child, nullptr, 0);
        }
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;
    // Whether its start took what it meant to.
    bool took() const { return m_took; }

private:
    pid_t m_child = -1;
    int m_toChild = -1;
    bool m_took = false;
};

// The start of another copy that takes the folder's lock as a game does, and keeps it while it waits.
inline std::function<bool()> takesTheLockOf(const std::filesystem::path& folder) {
    return [folder] {
        static std::optional<app::FolderLock> kept;
        forms::Result<app::FolderLock> lock = app::FolderLock::take(folder);
        if (lock) {
            kept.emplace(std::move(*lock));
        }
        return kept.has_value();
    };
}

}  // namespace testgame

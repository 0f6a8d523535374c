// The lock of the game's folder, taken through the system's flock, and the look at a step's folder.
#include "app/folderLock.h"

#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

namespace {

// A lock file that the game holding it takes away between another's open and its lock is taken again
// under its new file; this many times at most, as a folder that loses its lock file at every try is no
// folder to play in.
constexpr int kLockAttempts = 8;

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

forms::FileError lockFault(const fs::path& folder, int error) {
    if (error == kFolderInUse) {
        return forms::FileError("another copy of Veltrick plays in " + folder.string(), error);
    }
    return forms::FileError("cannot lock " + folder.string() + ": " + std::strerror(error), error);
}

// The game's own folder's lock, while it holds one.
std::optional<FolderLock>& held() {
    static std::optional<FolderLock> lock;
    return lock;
}

}  // namespace

forms::Result<FolderLock> FolderLock::take(const fs::path& folder) {
    const fs::path path = folder / kFolderLockName;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // Never through a link, and never waiting on a pipe: only a regular file of its own is the lock.
        const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (descriptor < 0) {
            return lockFault(folder, errno);
        }
        struct stat opened {};
        int error = 0;
        if (::fstat(descriptor, &opened) != 0) {
            error = errno;
        } else if (!S_ISREG(opened.st_mode)) {
            ::close(descriptor);
            return forms::FileError("cannot lock " + folder.string() + ": its " + std::string(kFolderLockName) +
                                        " is no regular file",
                                    EEXIST);
        } else if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            error = errno == EWOULDBLOCK ? kFolderInUse : errno;
        }
        // Not yet a lock: a failed take lets the file be, whoever holds it.
        if (error != 0) {
            ::close(descriptor);
            return lockFault(folder, error);
        }
        FolderLock lock(folder, descriptor);
        // A lock on a file that no longer stands at the name guards nothing: its holder let it go and took
        // it away meanwhile, and the next game makes a new one.
        if (lock.standsInFolder()) {
            return lock;
        }
        ::close(std::exchange(lock.m_descriptor, -1));
    }
    return lockFault(folder, EBUSY);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_folder(std::move(other.m_folder)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        m_folder = std::move(other.m_folder);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

bool FolderLock::standsInFolder() const {
    struct stat atName {};
    struct stat opened {};
    return m_descriptor >= 0 && ::lstat((m_folder / kFolderLockName).c_str(), &atName) == 0 &&
           ::fstat(m_descriptor, &opened) == 0 && sameFile(atName, opened);
}

void FolderLock::release() {
    if (m_descriptor < 0) {
        return;
    }
    // The file goes while it is still locked, and only when it is this lock's own: a folder made again
    // under the name may hold another game's.
    if (standsInFolder()) {
        ::unlink((m_folder / kFolderLockName).c_str());
    }
    ::close(std::exchange(m_descriptor, -1));
}

std::string whyNotLocked(const forms::FileError& error) {
    return error.systemError() == kFolderInUse ? "is in use by another copy of Veltrick"
                                               : "cannot be locked (" + std::string(std::strerror(error.systemError())) +
                                                     ")";
}

std::optional<fs::path> heldFolder() {
    return held() ? std::optional<fs::path>(held()->folder()) : std::nullopt;
}

forms::Result<std::optional<FolderLock>> lockToMoveInto(const fs::path& folder) {
    if (held()) {
        struct stat target {};
        struct stat own {};
        if (::stat(folder.c_str(), &target) == 0 && ::stat(held()->folder().c_str(), &own) == 0 &&
            sameFile(target, own) && held()->standsInFolder()) {
            return std::optional<FolderLock>();
        }
    }
    forms::Result<FolderLock> lock = FolderLock::take(folder);
    if (!lock) {
        return lock.error();
    }
    return std::optional<FolderLock>(std::move(*lock));
}

void holdFolder(std::optional<FolderLock> lock) {
    if (lock) {
        // The new lock is held before the old one goes, so the game is never without one.
        std::swap(held(), lock);
    }
}

std::optional<std::string> folderFault(const fs::path& folder) {
    struct stat standing {};
    if (::stat(folder.c_str(), &standing) != 0) {
        const int error = errno;
        return error == ENOENT ? std::string("is gone") : "cannot be looked at (" + std::string(std::strerror(error)) + ")";
    }
    if (!S_ISDIR(standing.st_mode)) {
        return "is no folder";
    }
    if (!held() || held()->folder() != folder || held()->standsInFolder()) {
        return std::nullopt;
    }
    // The game's folder taken away and made again (a stick put back): the game holds it anew, unless
    // another copy has taken it meanwhile.
    forms::Result<FolderLock> again = FolderLock::take(folder);
    if (!again) {
        return whyNotLocked(again.error());
    }
    holdFolder(std::move(*again));
    return std::nullopt;
}

}  // namespace app

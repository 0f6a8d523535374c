// The lock of the game's folder, taken through the system's flock, and the look at a step's folder.
#include "app/folderLock.h"

#include "app/dataFolder.h"
#include "forms/fileHooks.h"

#include <cstring>
#include <string>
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

// The lock file, as a fault names it.
std::string lockFile() {
    return "its lock file " + std::string(kFolderLockName);
}

forms::FileError lockFault(const std::string& what, int error) {
    return forms::FileError(lockFile() + " " + what + " (" + std::strerror(error) + ")", error);
}

// Why the lock file's open failed: what stands at its name, or else the system's reason.
forms::FileError openFault(int directory, int error) {
    struct stat entry {};
    if (::fstatat(directory, std::string(kFolderLockName).c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        return lockFault(errno == ENOENT ? "cannot be made" : "cannot be opened", error);
    }
    if (!S_ISREG(entry.st_mode)) {
        return forms::FileError(lockFile() + " is not a regular file", error);
    }
    return lockFault("cannot be opened", error);
}

// The game's own folder's lock, while it holds one.
std::optional<FolderLock>& held() {
    static std::optional<FolderLock> lock;
    return lock;
}

// Whether the folder at this path is the one the game holds: the one it locked, or, made again under
// the name the game took it by, the one standing there now.
bool isHeldFolder(const fs::path& folder) {
    struct stat target {};
    struct stat atHeldName {};
    return held() && ::stat(folder.c_str(), &target) == 0 &&
           (held()->isFolder(target) ||
            (::stat(held()->folder().c_str(), &atHeldName) == 0 && sameFile(target, atHeldName)));
}

// Closes a descriptor when it goes out of scope, unless let go.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

}  // namespace

forms::Result<FolderLock> FolderLock::take(const fs::path& folder) {
    // The lock file is opened in the folder opened first, whose identity the lock keeps: what is held is
    // that folder, by whatever path it is reached later.
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat folderItself {};
    if (directory.get() < 0 || ::fstat(directory.get(), &folderItself) != 0) {
        return lockFault("cannot be opened", errno);
    }
    const std::string name(kFolderLockName);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // Never through a link, and never waiting on a pipe: only a regular file of its own is the lock.
        Descriptor file(::openat(directory.get(), name.c_str(),
                                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
        if (file.get() < 0) {
            return openFault(directory.get(), errno);
        }
        // Not yet a lock: a failed take lets the file be, whoever holds it.
        struct stat opened {};
        if (::fstat(file.get(), &opened) != 0) {
            return lockFault("cannot be opened", errno);
        }
        if (!S_ISREG(opened.st_mode)) {
            return forms::FileError(lockFile() + " is not a regular file", EEXIST);
        }
        if (forms::FileHooks* hooks = forms::fileHooks()) {
            hooks->beforeLock();
        }
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                return forms::FileError("another copy of Veltrick plays in " + folder.string(), kFolderInUse);
            }
            return lockFault("cannot be locked", errno);
        }
        // A lock on a file that no longer stands at the name guards nothing: its holder let it go and took
        // it away meanwhile, and the next game makes a new one.
        struct stat atName {};
        if (::fstatat(directory.get(), name.c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(atName, opened)) {
            return FolderLock(folder, file.release(), folderItself.st_dev, folderItself.st_ino);
        }
    }
    return forms::FileError(lockFile() + " was taken away at each of " + std::to_string(kLockAttempts) + " tries",
                            EBUSY);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_folder(std::move(other.m_folder)),
      m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_device(other.m_device),
      m_inode(other.m_inode) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        m_folder = std::move(other.m_folder);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_device = other.m_device;
        m_inode = other.m_inode;
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

bool FolderLock::standsInFolder() const {
    return standsIn(m_folder);
}

bool FolderLock::standsIn(const fs::path& folder) const {
    struct stat atName {};
    struct stat opened {};
    return m_descriptor >= 0 && ::lstat((folder / kFolderLockName).c_str(), &atName) == 0 &&
           ::fstat(m_descriptor, &opened) == 0 && sameFile(atName, opened);
}

bool FolderLock::isFolder(const struct stat& folder) const {
    return folder.st_dev == m_device && folder.st_ino == m_inode;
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
                                               : "cannot be locked, since " + std::string(error.what());
}

std::optional<fs::path> heldFolder() {
    return held() ? std::optional<fs::path>(held()->folder()) : std::nullopt;
}

forms::Result<std::optional<FolderLock>> lockToMoveInto(const fs::path& folder) {
    if (isHeldFolder(folder) && held()->standsIn(folder)) {
        return std::optional<FolderLock>();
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

std::optional<FolderFault> folderFault(const fs::path& folder) {
    struct stat standing {};
    if (::stat(folder.c_str(), &standing) != 0) {
        const int error = errno;
        return FolderFault{.why = error == ENOENT ? std::string("is gone")
                                                  : "cannot be looked at (" + std::string(std::strerror(error)) + ")"};
    }
    if (!S_ISDIR(standing.st_mode)) {
        return FolderFault{.why = "is no folder"};
    }
    // Asked at every step, not once at the load: a folder handed to another user, or opened to others'
    // writes, since then could hold another's link under a career's name, which the step would read, or
    // write the player's files through. Before the lock, so that no lock file is made in such a folder.
    if (std::optional<NotPlayersAlone> shared = whyNotPlayersAlone(folder, true)) {
        return FolderFault{.why = std::move(shared->fault), .mend = std::move(shared->mend)};
    }
    if (!isHeldFolder(folder) || held()->standsIn(folder)) {
        return std::nullopt;
    }
    // The game's folder taken away and made again (a stick put back), or its lock file taken away: the
    // game holds it anew, unless another copy has taken it meanwhile.
    forms::Result<FolderLock> again = FolderLock::take(folder);
    if (!again) {
        return FolderFault{.why = whyNotLocked(again.error())};
    }
    holdFolder(std::move(*again));
    return std::nullopt;
}

}  // namespace app

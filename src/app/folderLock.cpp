// The lock of the game's folder, taken through the system's flock, and the look at a step's folder.
#include "app/folderLock.h"

#include "app/dataFolder.h"
#include "forms/fileHooks.h"
#include "forms/textfile.h"

#include <cerrno>
#include <cstring>
#include <optional>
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

// The words of a folder that another copy holds, as every refusal gives them.
constexpr const char* kInUse = "is in use by another copy of Veltrick";

// A fault of the lock file, in the words that follow the folder's name.
forms::FileError lockFault(const std::string& what, int error) {
    return forms::FileError("cannot be locked, since its lock file " + std::string(kFolderLockName) + " " + what +
                                (error != 0 ? " (" + std::string(std::strerror(error)) + ")" : std::string()),
                            error);
}

// A lock file of another user's: never the game's lock, nor taken away by it.
forms::FileError othersLockFile() {
    return forms::FileError(lockFault("belongs to another user", 0).what(), EPERM);
}

// Why what stands at the lock file's name, looked at without following a link, or what was opened there,
// cannot be the game's lock, if it cannot: only a regular file of the player's own is. Another user's is
// refused whatever it is.
std::optional<forms::FileError> notOwnLockFile(const struct stat& entry) {
    if (entry.st_uid != ::geteuid()) {
        return othersLockFile();
    }
    if (!S_ISREG(entry.st_mode)) {
        return forms::FileError(lockFault("is not a regular file", 0).what(), EEXIST);
    }
    return std::nullopt;
}

// Why the lock file's open failed: what stands at its name, or else the system's reason.
forms::FileError openFault(int directory, int error) {
    struct stat entry {};
    if (::fstatat(directory, std::string(kFolderLockName).c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        return lockFault(errno == ENOENT ? "cannot be made" : "cannot be opened", error);
    }
    return notOwnLockFile(entry).value_or(lockFault("cannot be opened", error));
}

// The game's own folder's lock, while it holds one.
std::optional<FolderLock>& held() {
    static std::optional<FolderLock> lock;
    return lock;
}

// Whether the folder that a look at the path found (STANDING) is the one the game holds, by its identity,
// however the path reaches it, with its lock file still the one held. The lock file is looked at in the
// folder held, never at the path again: a folder put under the name after the look is not the one judged.
bool holdsStillAt(const fs::path& folder, const struct stat& standing) {
    if (!held() || !held()->isFolder(standing)) {
        return false;
    }
    if (forms::FileHooks* hooks = forms::fileHooks()) {
        hooks->afterLook(folder / kFolderLockName);
    }
    return held()->standsInFolder();
}

}  // namespace

forms::Result<FolderLock> FolderLock::take(const fs::path& folder) {
    // The lock file is opened in the folder opened first, whose identity the lock keeps: what is held is
    // that folder, by whatever path it is reached later. It is opened as a place only, never read, so that
    // a folder the player may write in but not list (mode 0300) locks too.
    return takeIn(folder, forms::Descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)));
}

forms::Result<FolderLock> FolderLock::takeAgain() const {
    return takeIn(m_folder, forms::Descriptor(::fcntl(m_directory.number(), F_DUPFD_CLOEXEC, 0)));
}

forms::Result<FolderLock> FolderLock::takeIn(const fs::path& folder, forms::Descriptor directory) {
    struct stat folderItself {};
    if (directory.number() < 0 || ::fstat(directory.number(), &folderItself) != 0) {
        const int error = errno;
        return forms::FileError("cannot be looked at (" + std::string(std::strerror(error)) + ")", error);
    }
    const std::string name(kFolderLockName);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // Another user's name there is never opened: his file would be his to lock, or to hold locked. A
        // new file is made only where no name stands, and an old one opened only where the player's own
        // stood, never through a link, and never waiting on a pipe.
        struct stat looked {};
        const bool standing = ::fstatat(directory.number(), name.c_str(), &looked, AT_SYMLINK_NOFOLLOW) == 0;
        if (!standing && errno != ENOENT) {
            return lockFault("cannot be looked at", errno);
        }
        if (standing) {
            if (std::optional<forms::FileError> refused = notOwnLockFile(looked)) {
                return *refused;
            }
        }
        if (forms::FileHooks* hooks = forms::fileHooks()) {
            hooks->beforeLockOpen();
        }
        constexpr int kOpen = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
        forms::Descriptor file(standing ? ::openat(directory.number(), name.c_str(), kOpen)
                                        : ::openat(directory.number(), name.c_str(), kOpen | O_CREAT | O_EXCL, 0600));
        if (file.number() < 0) {
            // Taken away, or made by someone else, since the look: the name is looked at again.
            if (errno == (standing ? ENOENT : EEXIST)) {
                continue;
            }
            return openFault(directory.number(), errno);
        }
        // Not yet a lock: a failed take lets the file be, whoever holds it. Another user's may have been
        // put in the place of the player's since the look, where others may take his names away.
        struct stat opened {};
        if (::fstat(file.number(), &opened) != 0) {
            return lockFault("cannot be opened", errno);
        }
        if (std::optional<forms::FileError> refused = notOwnLockFile(opened)) {
            return *refused;
        }
        if (forms::FileHooks* hooks = forms::fileHooks()) {
            hooks->beforeLock();
        }
        if (::flock(file.number(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                return forms::FileError(kInUse, kFolderInUse);
            }
            return lockFault("cannot be locked", errno);
        }
        // A lock on a file that no longer stands at the name guards nothing: its holder let it go and took
        // it away meanwhile, and the next game makes a new one.
        struct stat atName {};
        if (::fstatat(directory.number(), name.c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(atName, opened)) {
            return FolderLock(folder, std::move(directory), std::move(file), folderItself.st_dev, folderItself.st_ino);
        }
    }
    return forms::FileError(lockFault("was taken away at each of " + std::to_string(kLockAttempts) + " tries", 0).what(),
                            EBUSY);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_folder(std::move(other.m_folder)),
      m_directory(std::move(other.m_directory)),
      m_file(std::move(other.m_file)),
      m_device(other.m_device),
      m_inode(other.m_inode) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        m_folder = std::move(other.m_folder);
        m_directory = std::move(other.m_directory);
        m_file = std::move(other.m_file);
        m_device = other.m_device;
        m_inode = other.m_inode;
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

bool FolderLock::standsInFolder() const {
    struct stat atName {};
    struct stat opened {};
    return m_file.number() >= 0 &&
           ::fstatat(m_directory.number(), std::string(kFolderLockName).c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(m_file.number(), &opened) == 0 && sameFile(atName, opened);
}

bool FolderLock::isFolder(const struct stat& folder) const {
    return folder.st_dev == m_device && folder.st_ino == m_inode;
}

bool FolderLock::folderRemoved() const {
    // A folder removed keeps no link to it; one moved elsewhere keeps its own.
    struct stat itself {};
    return m_directory.number() < 0 || ::fstat(m_directory.number(), &itself) != 0 || itself.st_nlink == 0;
}

void FolderLock::release() {
    if (m_file.number() < 0) {
        return;
    }
    // The file goes while it is still locked, and only when it is this lock's own, in the folder held:
    // a folder made again under the name may hold another game's.
    struct stat atName {};
    struct stat opened {};
    const std::string name(kFolderLockName);
    if (::fstatat(m_directory.number(), name.c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
        ::fstat(m_file.number(), &opened) == 0 && sameFile(atName, opened)) {
        ::unlinkat(m_directory.number(), name.c_str(), 0);
    }
    m_file.replace(-1);
    m_directory.replace(-1);
}

FolderFault whyNotLocked(const forms::FileError& error, const fs::path& folder) {
    FolderFault fault{.why = error.what(), .folder = folder};
    // Whatever stands at the lock file's name and cannot be the lock is no file of the player's: the game
    // makes its own there once it is gone. The player is told to take it away only where he can: where it
    // is his, or the folder is his, or the folder has no sticky bit keeping others' names from him. The
    // folder and the name in it are looked at through the one folder opened, with no link followed, so
    // that both answers are of the same folder whatever is put under its name meanwhile.
    if (error.systemError() == kFolderInUse) {
        return fault;
    }
    const forms::Descriptor directory(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat standing {};
    if (directory.number() < 0 || ::fstat(directory.number(), &standing) != 0) {
        return fault;
    }
    const fs::path lock = folder / kFolderLockName;
    if (forms::FileHooks* hooks = forms::fileHooks()) {
        hooks->afterLook(lock);
    }
    // What the take met at the name (another user's, or no regular file) may be gone again by now, as
    // another user's loop puts his file there and takes it away: the way on is then the folder's alone.
    struct stat atName {};
    const bool standsNow =
        ::fstatat(directory.number(), std::string(kFolderLockName).c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0;
    const bool metAtName = error.systemError() == EPERM || error.systemError() == EEXIST;
    if (!standsNow && !metAtName) {
        return fault;
    }
    const uid_t player = ::geteuid();
    const bool his =
        (standsNow && atName.st_uid == player) || standing.st_uid == player || (standing.st_mode & S_ISVTX) == 0;
    fault.mend = his ? "Take it out of the way: rm -r " + lock.string() + "." : std::string(kCopyCareerElsewhere);
    return fault;
}

std::optional<fs::path> heldFolder() {
    return held() ? std::optional<fs::path>(held()->folder()) : std::nullopt;
}

forms::Result<std::optional<FolderLock>> lockToMoveInto(const fs::path& folder) {
    struct stat standing {};
    if (::stat(folder.c_str(), &standing) == 0 && holdsStillAt(folder, standing)) {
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
        // The new lock is held before the old one goes, so the game is never without one; its folder is
        // the one every file call in it goes through.
        std::swap(held(), lock);
        forms::holdGameFolder(held()->folder(), held()->directory());
    }
}

void letHeldFolderGo() {
    held().reset();
}

std::optional<FolderFault> folderFault(const fs::path& folder) {
    struct stat standing {};
    if (::stat(folder.c_str(), &standing) != 0) {
        const int error = errno;
        return FolderFault{.why = error == ENOENT ? std::string("is gone")
                                                  : "cannot be looked at (" + std::string(std::strerror(error)) + ")",
                           .folder = folder};
    }
    if (!S_ISDIR(standing.st_mode)) {
        return FolderFault{.why = "is no folder", .folder = folder};
    }
    // Asked at every step, not once at the load: a folder (or one above it) handed to another user, or
    // opened to others' writes, since then could hold another's link under a career's name, or another
    // folder in its place, which the step would read, or write the player's files through. Before the lock,
    // so that no lock file is made in such a folder.
    if (std::optional<FolderFault> shared = whyNotPlayersAlone(folder, SharedFolder::Allowed, kCopyCareerElsewhere)) {
        return shared;
    }
    if (!held()) {
        return std::nullopt;
    }
    if (holdsStillAt(folder, standing)) {
        return std::nullopt;
    }
    if (!held()->isFolder(standing)) {
        if (folder.lexically_normal() != held()->folder().lexically_normal()) {
            // Another folder than the game's: a load's, which takes its own lock before it moves there.
            return std::nullopt;
        }
        if (!held()->folderRemoved()) {
            // What the game holds and where it plays are one folder: the one it holds still stands,
            // elsewhere, and nothing is written in the one now under its name.
            return FolderFault{.why = "is no longer the folder the game holds, which was moved away",
                               .mend = "Put that folder back under this name, or load the career again.",
                               .folder = folder};
        }
    }
    // The game's folder taken away and made again (a stick put back), or its lock file taken away: the
    // game holds it anew, unless another copy has taken it meanwhile. A folder that is still the one held
    // is locked again through the folder held, never through its name, which may reach another folder
    // by then.
    forms::Result<FolderLock> again = held()->isFolder(standing) ? held()->takeAgain() : FolderLock::take(folder);
    if (!again) {
        return whyNotLocked(again.error(), folder);
    }
    holdFolder(std::move(*again));
    return std::nullopt;
}

}  // namespace app

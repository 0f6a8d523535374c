// One game to a folder: the lock a game holds on the folder of its files, and the look at that folder
// before each step.
#pragma once

#include "forms/textfile.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>

namespace app {

// The lock's file in the folder it guards. No file of the game's can take this name: a career's names
// begin with a letter, a digit, '-' or '_', and a player's end in " History.txt".
inline constexpr std::string_view kFolderLockName = ".veltrick.lock";

// The error number of a lock held by another: another copy of the game plays in the folder.
inline constexpr int kFolderInUse = EWOULDBLOCK;

// The system's own lock (flock) on the lock file of a folder, held while this value lives. The system
// lets it go when the process ends however it ends, so a game killed in any step leaves no lock behind;
// the file that stays is taken over by the next game. A lock let go takes its file away with it. The lock
// file stands in the folder itself, so every path to the folder (a link, a bind mount, a "..") meets the
// same one.
class FolderLock {
public:
    // The folder's lock, taken without waiting. The error is kFolderInUse when another copy of the game
    // holds it; else it says what is wrong with the lock file, with the system's reason where it has one:
    // "its lock file .veltrick.lock is not a regular file", "... cannot be opened (Permission denied)".
    static forms::Result<FolderLock> take(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();
    // The folder as it was named to the take.
    const std::filesystem::path& folder() const { return m_folder; }
    // Whether the lock file at the folder's name is still the one this lock holds: not when the folder
    // was taken away, and a folder made again under its name is another one.
    bool standsInFolder() const;
    // The same, through another path to the folder.
    bool standsIn(const std::filesystem::path& folder) const;
    // Whether the folder at this path is the one locked (the same device and inode), however it is reached.
    bool isFolder(const struct stat& folder) const;

private:
    FolderLock(std::filesystem::path folder, int descriptor, dev_t device, ino_t inode)
        : m_folder(std::move(folder)), m_descriptor(descriptor), m_device(device), m_inode(inode) {}
    void release();
    std::filesystem::path m_folder;
    int m_descriptor = -1;
    // The folder the lock file was made in.
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// Why a take failed, in a refusal's words: "is in use by another copy of Veltrick", or "cannot be locked,
// since its lock file .veltrick.lock ..." with what the take found wrong.
std::string whyNotLocked(const forms::FileError& error);

// The folder this game holds as its own, if it holds one, as the path it was taken through.
std::optional<std::filesystem::path> heldFolder();

// The lock that a move of the game into the folder needs: none when the game holds that folder already,
// however the path reaches it, else the folder's own, or the error of its take.
forms::Result<std::optional<FolderLock>> lockToMoveInto(const std::filesystem::path& folder);

// Keeps the lock as the game's own and lets the one it held before go; none keeps the one it holds.
void holdFolder(std::optional<FolderLock> lock);

// What is wrong with the folder of a step's files, in the words that follow its name ("is gone"), and the
// sentence that says how the player mends it, where he can ("Let only yourself write in it: chmod go-w
// FOLDER"), else empty.
struct FolderFault {
    std::string why;
    std::string mend = {};
    bool operator==(const FolderFault&) const = default;
};

// Why the folder of a step's files is in that step's way, if it is: gone (taken away, or a stick pulled
// out), no folder, not to be looked at, not the player's alone (the data folder's rule, whyNotPlayersAlone
// in app/dataFolder.h, with a shared folder's sticky bit passing: its owner changed, or opened to others'
// writes, since the game came into it), or, when it is the game's own folder (by any path to it, or made
// again under the name the game took it by) and its lock file is no longer the game's, taken by another
// copy. Where the lock file was taken away, or the folder made again, the game takes the folder's lock
// anew, through the step's path, and the step goes on.
std::optional<FolderFault> folderFault(const std::filesystem::path& folder);

}  // namespace app

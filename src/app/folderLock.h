// One game to a folder: the lock a game holds on the folder of its files, and the look at that folder
// before each step.
#pragma once

#include "app/dataFolder.h"
#include "forms/descriptor.h"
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
    // holds it; else it says what is wrong, in the words that follow the folder's name: with the folder
    // itself, "cannot be looked at (Permission denied)", or with its lock file, "cannot be locked, since
    // its lock file .veltrick.lock is not a regular file" or "... belongs to another user" (never locked,
    // whatever it is: the file is made only where no name stands, and opened only where the player's own
    // stood, and what was opened is the player's own before it is locked), with the system's reason where
    // it has one. A folder the player may write in and enter is locked whether he may list it or not.
    static forms::Result<FolderLock> take(const std::filesystem::path& folder);
    // The lock taken anew, as take does, in the folder this one holds, wherever it now is and whatever its
    // name now reaches: for a lock whose file was taken away.
    forms::Result<FolderLock> takeAgain() const;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();
    // The folder as it was named to the take.
    const std::filesystem::path& folder() const { return m_folder; }
    // The folder itself, held open as a place.
    int directory() const { return m_directory.number(); }
    // Whether the lock file in the folder held, looked at there with no link followed, is still the one
    // this lock holds: not when it was taken away, nor when the folder was removed. A folder moved under
    // another name still holds it; whatever now stands at the folder's old name is asked by its identity
    // (isFolder), never through this lock.
    bool standsInFolder() const;
    // Whether the folder at this path is the one locked (the same device and inode), however it is reached.
    bool isFolder(const struct stat& folder) const;
    // Whether the folder locked has been taken away (removed, wherever it was moved to).
    bool folderRemoved() const;

private:
    FolderLock(std::filesystem::path folder, forms::Descriptor directory, forms::Descriptor file, dev_t device,
               ino_t inode)
        : m_folder(std::move(folder)),
          m_directory(std::move(directory)),
          m_file(std::move(file)),
          m_device(device),
          m_inode(inode) {}
    // The lock taken in the folder opened as DIRECTORY, named FOLDER.
    static forms::Result<FolderLock> takeIn(const std::filesystem::path& folder, forms::Descriptor directory);
    void release();
    std::filesystem::path m_folder;
    // The folder itself, held open as a place (never read), so that what it has become can be asked
    // whatever its name now reaches.
    forms::Descriptor m_directory;
    forms::Descriptor m_file;
    // The folder the lock file was made in.
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// Why a take of the folder's lock failed, in a refusal's words: "is in use by another copy of Veltrick",
// or what the take found wrong ("cannot be locked, since its lock file .veltrick.lock is not a regular
// file"), with how to mend what stands at the lock file's name where something does: to take it away
// where the player can, else to copy the career to a folder of his own.
FolderFault whyNotLocked(const forms::FileError& error, const std::filesystem::path& folder);

// The folder this game holds as its own, if it holds one, as the path it was taken through.
std::optional<std::filesystem::path> heldFolder();

// The lock that a move of the game into the folder needs: none when the game holds that folder already,
// however the path reaches it, else the folder's own, or the error of its take.
forms::Result<std::optional<FolderLock>> lockToMoveInto(const std::filesystem::path& folder);

// Keeps the lock as the game's own and lets the one it held before go; none keeps the one it holds.
void holdFolder(std::optional<FolderLock> lock);

// Lets the folder the game holds go, its lock file with it, as the game's end does.
void letHeldFolderGo();

// How a player goes on from a career in a folder that he cannot set right himself.
inline constexpr std::string_view kCopyCareerElsewhere =
    "Copy the career to a folder of your own, and load it from there.";

// Why the folder of a step's files is in that step's way, if it is: gone (taken away, or a stick pulled
// out), no folder, not to be looked at, not the player's alone (whyNotPlayersAlone in app/dataFolder.h:
// it, or a folder above it, another user's or open to others' writes, a shared folder's sticky bit
// passing; asked at every step, as its owner and modes may change after the load), or, when it is the
// game's own folder, no longer the one the game holds: its lock file taken by another copy, or another
// folder under the name while the one held still stands elsewhere. Where the lock file was taken away,
// or the folder removed and made again, the game takes the folder's lock anew, and the step goes on.
std::optional<FolderFault> folderFault(const std::filesystem::path& folder);

}  // namespace app

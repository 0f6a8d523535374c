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

namespace app {

// The lock's file in the folder it guards. No file of the game's can take this name: a career's names
// begin with a letter, a digit, '-' or '_', and a player's end in " History.txt".
inline constexpr std::string_view kFolderLockName = ".veltrick.lock";

// The error number of a lock held by another: another copy of the game plays in the folder.
inline constexpr int kFolderInUse = EWOULDBLOCK;

// The system's own lock (flock) on the lock file of a folder, held while this value lives. The system
// lets it go when the process ends however it ends, so a game killed in any step leaves no lock behind;
// the file that stays is taken over by the next game. A lock let go takes its file away with it.
class FolderLock {
public:
    // The folder's lock, taken without waiting. The error names the folder: kFolderInUse when another
    // copy of the game holds it, else the system's reason.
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

private:
    FolderLock(std::filesystem::path folder, int descriptor) : m_folder(std::move(folder)), m_descriptor(descriptor) {}
    void release();
    std::filesystem::path m_folder;
    int m_descriptor = -1;
};

// Why a take failed, in a refusal's words: "is in use by another copy of Veltrick", or "cannot be locked
// (REASON)" with the system's reason.
std::string whyNotLocked(const forms::FileError& error);

// The folder this game holds as its own, if it holds one.
std::optional<std::filesystem::path> heldFolder();

// The lock that a move of the game into the folder needs: none when the game holds that folder already,
// else the folder's own, or the error of its take.
forms::Result<std::optional<FolderLock>> lockToMoveInto(const std::filesystem::path& folder);

// Keeps the lock as the game's own and lets the one it held before go; none keeps the one it holds.
void holdFolder(std::optional<FolderLock> lock);

// Why the folder of a step's files is in that step's way, if it is: gone (taken away, or a stick pulled
// out), no folder, not to be looked at, or, when it is the game's own folder made again under its name,
// taken by another copy. The game's own folder made again is held anew, and the step goes on.
std::optional<std::string> folderFault(const std::filesystem::path& folder);

}  // namespace app

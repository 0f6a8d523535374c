// What may stand between the game and the system's calls on its files: nothing while the game plays.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace forms {

// The game itself runs with no hooks. A program that drives the game and watches its files (tools/fileWatch)
// puts its own in place to count the file calls, log them, fail one as a full or failing disk would, end
// the process at one as a crash would, and act where another copy of the game, or another user, could act
// between the look at the lock's name, its open and its lock.
class FileHooks {
public:
    // Told before each of the system's calls on a game file: a read, a temporary's creation, its write,
    // its flush, its close, its rename, the folder's flush and a delete, one each, as `call` words it
    // ("read", "create", "write", "flush", "close", "rename", "flush the folder", "delete"), with the path
    // it names (empty for the folder's flush). The error that fails the call in its place, or 0 to run it.
    virtual int beforeCall(std::string_view call, const std::filesystem::path& path) = 0;
    // The most bytes a write of a file's contents puts down before it stops as a full disk would (no
    // space left); none for no limit.
    virtual std::optional<std::size_t> writeLimit() = 0;
    // Told after the look at a folder's lock file's name, before its open or its making
    // (app::FolderLock::take).
    virtual void beforeLockOpen() = 0;
    // Told after each open of a folder's lock file, before its lock (app::FolderLock::take).
    virtual void beforeLock() = 0;
    // Told after a look at what stands under the name at the path and before the call on what it found:
    // the open of a read, the rename of a write's commit, a delete; and, for a folder's lock file (the
    // path names it), after the look that found what stands at the folder's name and before the look at
    // the lock file in it (app::folderFault, app::whyNotLocked). None of these is counted.
    virtual void afterLook(const std::filesystem::path& path) = 0;

protected:
    ~FileHooks() = default;
};

// The hooks every file call after this one goes through; none for none.
void setFileHooks(FileHooks* hooks);
// The hooks in place, or none.
FileHooks* fileHooks();

}  // namespace forms

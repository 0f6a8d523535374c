// The game's own folder: found from the environment, made at the first start, and checked for writing.
#include "app/dataFolder.h"

#include "app/folderLock.h"
#include "app/gameFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

namespace {

// The folder's own name under the data home: a reinstalled or upgraded game finds its careers there.
constexpr const char* kFolderName = "veltrick";
// The write check's file is as large as a full season's results file, the largest the game writes, with
// room to spare.
constexpr std::size_t kProbeBytes = 128 * 1024;

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

forms::FileError folderFault(const fs::path& folder, const std::string& what, int error) {
    return forms::FileError("Veltrick keeps its files in " + folder.string() + ", but " + what + ": " +
                                systemReason(error) + ".",
                            error);
}

// The home the user database holds for this process's user, or empty.
std::string databaseHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        !isAbsolute(found->pw_dir)) {
        return {};
    }
    return found->pw_dir;
}

}  // namespace

fs::path dataFolderFor(const char* dataHome, const char* home) {
    // One path is made, checked, entered and named in every message: the normal form of what was set.
    if (isAbsolute(dataHome)) {
        return fs::path(dataHome).lexically_normal() / kFolderName;
    }
    if (isAbsolute(home)) {
        return fs::path(home).lexically_normal() / ".local" / "share" / kFolderName;
    }
    return {};
}

fs::path dataFolder() {
    const char* home = std::getenv("HOME");
    const std::string fromDatabase = isAbsolute(home) ? std::string() : databaseHome();
    return dataFolderFor(std::getenv("XDG_DATA_HOME"), isAbsolute(home) ? home : fromDatabase.c_str());
}

std::optional<NotPlayersAlone> whyNotPlayersAlone(const fs::path& folder, bool stickyShared) {
    struct stat standing {};
    if (::stat(folder.c_str(), &standing) != 0) {
        return std::nullopt;
    }
    const bool othersWrite = (standing.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (stickyShared && othersWrite && (standing.st_mode & S_ISVTX) != 0) {
        return std::nullopt;
    }
    if (standing.st_uid != ::geteuid()) {
        return NotPlayersAlone{.fault = "belongs to another user", .mend = {}};
    }
    if (othersWrite) {
        return NotPlayersAlone{.fault = "may be written in by other users",
                               .mend = "Let only yourself write in it: chmod go-w " + folder.string()};
    }
    return std::nullopt;
}

forms::Result<void> prepareDataFolder(const fs::path& folder) {
    // Each missing folder from the top down, so that each is made with the owner's mode alone; one made
    // meanwhile by another start of the game is as good.
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (part.empty() || made == made.root_path()) {
            continue;
        }
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            const int error = errno;
            return folderFault(folder,
                               made == folder ? "it could not be made"
                                              : "the folder " + made.string() + " above it could not be made",
                               error);
        }
    }
    struct stat standing {};
    if (::stat(folder.c_str(), &standing) != 0) {
        return folderFault(folder, "it could not be made", errno);
    }
    if (!S_ISDIR(standing.st_mode)) {
        return folderFault(folder, "it is no folder", ENOTDIR);
    }
    // The folder must be the player's alone, as ssh and gpg ask of their own; the game refuses, and says
    // how to mend it, rather than change the player's folder itself. Another user's folder is left for
    // one of the player's own: only its owner, or an administrator, could hand it over.
    if (const std::optional<NotPlayersAlone> shared = whyNotPlayersAlone(folder, false)) {
        return forms::FileError("Veltrick keeps its files in " + folder.string() + ", but that folder " +
                                shared->fault + ". " +
                                (shared->mend.empty() ? "Set XDG_DATA_HOME to a folder of your own." : shared->mend));
    }
    return {};
}

forms::Result<void> checkDataFolderWrites(const fs::path& folder) {
    // The check writes as the game writes (a temporary renamed into place, each flushed) a file as large
    // as the largest the game writes, and takes it away: the folder took a game file at the start. A disk
    // that fills later is met by the write that finds it full, which leaves the old file whole.
    const StepRun run(FileStep::WriteCheck, {.folder = folder});
    const fs::path probe = folder / kWriteCheckName;
    const forms::Result<forms::Written> written = forms::writeWholeFile(probe, std::string(kProbeBytes, '\n'));
    if (!written && written.error().systemError() != 0) {
        return folderFault(folder, "no file can be written in it", written.error().systemError());
    }
    if (!written) {
        return forms::FileError("Veltrick keeps its files in " + folder.string() + ", but no file can be written in it: " +
                                written.error().what() + ".");
    }
    if (const forms::Result<void> removed = forms::removeFileIfPresent(probe); !removed) {
        return folderFault(folder, "a file written in it could not be removed again", removed.error().systemError());
    }
    return {};
}

forms::Result<fs::path> enterDataFolder() {
    const fs::path folder = dataFolder();
    if (folder.empty()) {
        return forms::FileError(
            "Veltrick keeps its files under the home folder, but neither XDG_DATA_HOME nor HOME names one, "
            "and the user database holds none.");
    }
    if (auto prepared = prepareDataFolder(folder); !prepared) {
        return prepared.error();
    }
    // One game to a folder: a second copy started on it changes nothing and says why.
    forms::Result<std::optional<FolderLock>> lock = lockToMoveInto(folder);
    if (!lock && lock.error().systemError() == kFolderInUse) {
        return forms::FileError("Veltrick keeps its files in " + folder.string() +
                                    ", but another copy of the game is playing in it: only one copy at a time "
                                    "can play in a folder.",
                                kFolderInUse);
    }
    if (!lock) {
        return forms::FileError("Veltrick keeps its files in " + folder.string() + ", but it could not be locked: " +
                                    lock.error().what() + ".",
                                lock.error().systemError());
    }
    // Written only once the folder is this game's: a second copy refused above leaves it as it was.
    if (auto writes = checkDataFolderWrites(folder); !writes) {
        return writes.error();
    }
    if (forms::Result<void> entered = forms::enterGameFolder(folder); !entered) {
        return folderFault(folder, "the game could not move into it", entered.error().systemError());
    }
    holdFolder(std::move(*lock));
    return folder;
}

}  // namespace app

// The game's own folder: found from the environment, made at the first start, and checked for writing.
#include "app/dataFolder.h"

#include "app/folderLock.h"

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
    if (isAbsolute(dataHome)) {
        return fs::path(dataHome) / kFolderName;
    }
    if (isAbsolute(home)) {
        return fs::path(home) / ".local" / "share" / kFolderName;
    }
    return {};
}

fs::path dataFolder() {
    const char* home = std::getenv("HOME");
    const std::string fromDatabase = isAbsolute(home) ? std::string() : databaseHome();
    return dataFolderFor(std::getenv("XDG_DATA_HOME"), isAbsolute(home) ? home : fromDatabase.c_str());
}

forms::Result<void> prepareDataFolder(const fs::path& folder) {
    // Each missing folder from the top down, so that each is made with the owner's mode alone; one made
    // meanwhile by another start of the game is as good.
    fs::path made;
    for (const fs::path& part : folder.lexically_normal()) {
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
    std::string probe = (folder / ".veltrick-write-check-XXXXXX").string();
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) {
        return folderFault(folder, "no file can be written in it", errno);
    }
    ::close(descriptor);
    if (::unlink(probe.c_str()) != 0) {
        return folderFault(folder, "a file written in it could not be removed again", errno);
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
        return folderFault(folder, "it could not be locked", lock.error().systemError());
    }
    if (forms::Result<void> entered = forms::enterGameFolder(folder); !entered) {
        return folderFault(folder, "the game could not move into it", entered.error().systemError());
    }
    holdFolder(std::move(*lock));
    return folder;
}

}  // namespace app

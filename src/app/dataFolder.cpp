// The game's own folder: found from the environment, made at the first start, and checked for writing.
#include "app/dataFolder.h"

#include "app/folderLock.h"
#include "app/gameFiles.h"
#include "forms/descriptor.h"
#include "forms/folderAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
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

forms::FileError keptInFault(const fs::path& folder, const std::string& what, int error) {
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

namespace {

// The name of a user as a message gives it, or his number where he has none.
std::string userName(uid_t user) {
    const passwd* entry = ::getpwuid(user);
    return entry != nullptr ? std::string(entry->pw_name) : std::to_string(user);
}

// The name of a group as a message gives it, or its number where it has none.
std::string groupName(gid_t group) {
    const struct group* entry = ::getgrgid(group);
    return entry != nullptr ? std::string(entry->gr_name) : std::to_string(group);
}

// How another may write in the folder at `at`, in the words that follow its name, and how the player,
// its owner, lets only himself write there.
FolderFault whyOthersWrite(const forms::OthersWrite& others, const fs::path& at) {
    using Through = forms::OthersWrite::Through;
    const std::string dropLists = "Let only yourself write in it: setfacl -b " + at.string() + ".";
    const auto fault = [&at](std::string why, std::string mend) {
        return FolderFault{.why = std::move(why), .mend = std::move(mend), .folder = at};
    };
    switch (others.through) {
    case Through::Owner:
        return fault("belongs to another user", {});
    case Through::Others:
        return fault("may be written in by other users", "Let only yourself write in it: chmod go-w " + at.string() + ".");
    case Through::Group:
        return fault("may be written in by its group " + groupName(others.id) + ", which is not yours alone",
                     "Let only yourself write in it: chmod g-w " + at.string() + ".");
    case Through::ListUser:
        return fault("may be written in through its access list by the user " + userName(others.id), dropLists);
    case Through::ListGroup:
        return fault("may be written in through its access list by the group " + groupName(others.id) +
                         ", which is not yours alone",
                     dropLists);
    case Through::DefaultUser:
        return fault("gives the user " + userName(others.id) + " a write in every file made in it, through its default "
                     "access list",
                     dropLists);
    case Through::DefaultGroup:
        return fault("gives the group " + groupName(others.id) + ", which is not yours alone, a write in every file made "
                     "in it, through its default access list",
                     dropLists);
    case Through::Unreadable:
        return fault("may be written in by others for all the game can tell, as its access list cannot be read (" +
                         systemReason(others.error) + ")",
                     {});
    }
    return fault("may be written in by other users", {});
}

}  // namespace

fs::path resolvedFolder(const fs::path& folder) {
    std::error_code unknown;
    fs::path found = fs::canonical(folder, unknown);
    if (unknown) {
        found = fs::absolute(folder, unknown).lexically_normal();
    }
    // The normal form of a folder's path ends in its name, not in a slash.
    return found.has_filename() || found == found.root_path() ? found : found.parent_path();
}

std::optional<FolderFault> whyNotPlayersAlone(const fs::path& folder, SharedFolder shared,
                                              std::string_view elsewhere) {
    const uid_t player = ::geteuid();
    const fs::path resolved = resolvedFolder(folder);
    // The folders above the path as named are asked as well as those above the folder it reaches: whoever
    // may write in one of them may put a link in the place of the next, and turn the path elsewhere.
    std::vector<fs::path> asked;
    for (fs::path at = resolved;; at = at.parent_path()) {
        asked.push_back(at);
        if (at == at.root_path() || !at.has_relative_path()) {
            break;
        }
    }
    std::error_code unknown;
    for (fs::path at = fs::absolute(folder, unknown).lexically_normal(); !unknown && at.has_relative_path();) {
        at = at.has_filename() ? at.parent_path() : at.parent_path().parent_path();
        if (std::find(asked.begin(), asked.end(), at) == asked.end()) {
            asked.push_back(at);
        }
    }
    for (const fs::path& at : asked) {
        // Looked at as a place only, so that a folder the player may not list is asked too.
        const forms::Descriptor opened(::open(at.c_str(), O_PATH | O_CLOEXEC));
        if (opened.number() < 0) {
            continue;
        }
        // A sticky bit keeps others from taking the player's names away: it passes a folder above, and
        // this one where it may be shared.
        const forms::StickyNames sticky =
            at != resolved || shared == SharedFolder::Allowed ? forms::StickyNames::Pass : forms::StickyNames::Count;
        if (std::optional<forms::OthersWrite> others = forms::othersWrite(opened.number(), sticky)) {
            struct stat standing {};
            const bool players = ::fstat(opened.number(), &standing) == 0 && standing.st_uid == player;
            FolderFault fault = whyOthersWrite(*others, at);
            if (!players || others->through == forms::OthersWrite::Through::Unreadable) {
                fault.mend = std::string(elsewhere);
            }
            return fault;
        }
    }
    return std::nullopt;
}

namespace {

// Why the folder, or one above it, is not the player's alone, as the error of the data folder's set-up.
std::optional<forms::FileError> notPlayersAlone(const fs::path& folder) {
    // The game refuses, and says how to mend it, rather than change the player's folder itself. Another
    // user's folder is left for one of the player's own: only its owner, or an administrator, could hand
    // it over.
    const std::optional<FolderFault> shared =
        whyNotPlayersAlone(folder, SharedFolder::Refused, "Set XDG_DATA_HOME to a folder of your own.");
    if (!shared) {
        return std::nullopt;
    }
    return forms::FileError("Veltrick keeps its files in " + folder.string() + ", but " +
                            (shared->folder == resolvedFolder(folder) ? "that folder"
                                                                      : "the folder " + shared->folder.string() + " above it") +
                            " " + shared->why + ". " + shared->mend);
}

}  // namespace

forms::Result<void> prepareDataFolder(const fs::path& folder) {
    // Asked before anything is made: a folder is made only where the game would play in it, never in a
    // folder of another user's or one others may write in (nor through a link one of them put there).
    if (std::optional<forms::FileError> refused = notPlayersAlone(folder)) {
        return *refused;
    }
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
            return keptInFault(folder,
                               made == folder ? "it could not be made"
                                              : "the folder " + made.string() + " above it could not be made",
                               error);
        }
    }
    struct stat standing {};
    if (::stat(folder.c_str(), &standing) != 0) {
        return keptInFault(folder, "it could not be made", errno);
    }
    if (!S_ISDIR(standing.st_mode)) {
        return keptInFault(folder, "it is no folder", ENOTDIR);
    }
    // Asked again of the folder as made, and as ssh and gpg ask of their own: what a link there names
    // is known only now.
    if (std::optional<forms::FileError> refused = notPlayersAlone(folder)) {
        return *refused;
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
        return keptInFault(folder, "no file can be written in it", written.error().systemError());
    }
    if (!written) {
        return forms::FileError("Veltrick keeps its files in " + folder.string() + ", but no file can be written in it: " +
                                written.error().what() + ".");
    }
    if (const forms::Result<void> removed = forms::removeFileIfPresent(probe); !removed) {
        return keptInFault(folder, "a file written in it could not be removed again", removed.error().systemError());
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
    // The game plays in the folder the path names now, by a path with no link on it, so that a link
    // changed later turns nothing elsewhere: what it holds and where it writes stay one folder.
    const fs::path playing = resolvedFolder(folder);
    // One game to a folder: a second copy started on it changes nothing and says why.
    forms::Result<std::optional<FolderLock>> lock = lockToMoveInto(playing);
    if (!lock) {
        const FolderFault fault = whyNotLocked(lock.error(), playing);
        const bool inUse = lock.error().systemError() == kFolderInUse;
        return forms::FileError("Veltrick keeps its files in " + folder.string() + ", but it " + fault.why +
                                    (inUse ? ": only one copy at a time can play in a folder." : ".") +
                                    (fault.mend.empty() ? "" : " " + fault.mend),
                                lock.error().systemError());
    }
    // Written only once the folder is this game's: a second copy refused above leaves it as it was.
    if (auto writes = checkDataFolderWrites(playing); !writes) {
        return writes.error();
    }
    if (forms::Result<void> entered = forms::enterGameFolder(playing); !entered) {
        return keptInFault(folder, "the game could not move into it", entered.error().systemError());
    }
    holdFolder(std::move(*lock));
    return playing;
}

}  // namespace app

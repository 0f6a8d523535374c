// The folder of the game's own, under the player's data home, where it keeps its files wherever it was
// started from.
#pragma once

#include "forms/textfile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// DATA_HOME/veltrick, where DATA_HOME is `dataHome` ($XDG_DATA_HOME) when that is an absolute path, and
// HOME/.local/share otherwise: unset, empty or relative, it counts as unset, as the XDG base directory
// rules say. Empty when the home is no absolute path either, so that no folder is made relative to
// wherever the game was started. In its normal form: "." and a name followed by ".." are taken out as
// written (a name that is a link too), so the path made is the path named.
std::filesystem::path dataFolderFor(const char* dataHome, const char* home);

// The folder from this process's environment; a HOME that is unset, empty or relative gives way to the
// home the user database holds.
std::filesystem::path dataFolder();

// What is wrong with a folder on the way to the game's files, in the words that follow its name ("is
// gone", "belongs to another user"), the folder at fault (the one asked about, or one above it), and the
// sentence that says how the player goes on ("Let only yourself write in it: chmod go-w FOLDER."), where
// he can.
struct FolderFault {
    std::string why;
    std::string mend = {};
    std::filesystem::path folder = {};
    bool operator==(const FolderFault&) const = default;
};

// Whether the folder itself may be a shared one with the sticky bit (as /tmp), where only a file's owner
// may take a name away: a career's folder may, and each step looks at every name it touches by itself;
// the data folder may not.
enum class SharedFolder { Refused, Allowed };

// Why a folder is not the player's alone, where it is not: whoever else may put a name in it, or in a
// folder above it, may put his own file, or a link to one of the player's, under a career's name (or
// another folder in its place), and the game would read it, or write the player's files through it. Every
// folder from this one (links resolved) up to the root is asked, and every folder above the path as
// named, as ssh asks of the path to a key: each must be the player's or root's, and none may be written in
// by others, by its modes or its access list (a named user or group it lets write), unless it is sticky
// (a folder above, or this one where `shared` allows it); nor may its default list give another a write
// in the files made there, sticky or not. The rule is forms::othersWrite (forms/folderAccess.h): a group
// that only the player (or root) is in, and someone is, writes for him alone, as Debian's own private
// groups do, and a list that cannot be read lets others write. An owner the system cannot name here (a
// user namespace that maps no such user) is another user. A folder that cannot be looked at passes; the
// first step that looks in it says why. The fault names the folder at fault; its mend says how to set
// right a folder of the player's own ("Let only yourself write in it: chmod go-w FOLDER."), and is
// `elsewhere` for one he cannot ("Set XDG_DATA_HOME to a folder of your own."), or where a list cannot be
// read.
std::optional<FolderFault> whyNotPlayersAlone(const std::filesystem::path& folder, SharedFolder shared,
                                              std::string_view elsewhere);

// The folder as the system finds it, with every link followed and no "." or "..", or, where it cannot be
// found (gone), its path from the root in its normal form: the one path a game plays in, and shows.
std::filesystem::path resolvedFolder(const std::filesystem::path& folder);

// Makes the folder and the parents it lacks, each for its owner alone (mode 0700, as the XDG rules ask
// of a data home), once it has asked that the folders already there on its way are the player's alone,
// and checks then that the folder (or what a link there names) is the player's alone, and not a shared
// one even with the sticky bit (whyNotPlayersAlone): nothing is made where the game would refuse to play.
// The error names the folder, and the one at fault or that could not be made, with the system's reason
// or how to mend it.
forms::Result<void> prepareDataFolder(const std::filesystem::path& folder);

// Checks that a file as large as the game's largest can be written in the folder, by writing one as the
// game writes its files and taking it away; the error names the folder and the system's reason.
forms::Result<void> checkDataFolderWrites(const std::filesystem::path& folder);

// dataFolder(), prepared, locked as this game's own (app/folderLock.h) and made the game's folder:
// every file the game writes from here on goes there, until Load Career moves it to the folder of a
// loaded career. A folder another copy of the game plays in is refused (kFolderInUse). On an error the
// current folder is left as it was.
forms::Result<std::filesystem::path> enterDataFolder();

}  // namespace app

// The folder of the game's own, under the player's data home, where it keeps its files wherever it was
// started from.
#pragma once

#include "forms/textfile.h"

#include <filesystem>
#include <optional>
#include <string>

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

// Why a folder is not the player's alone, where it is not: whoever else may write in it may put his own
// file, or a link to one of the player's, under a career's name, and the game would read it, or write the
// player's files through it. `fault` follows the folder's name ("belongs to another user", "may be
// written in by other users"); `mend` is the sentence that says how the player mends a folder of his own
// ("Let only yourself write in it: chmod go-w FOLDER"), and empty for another user's, which only the
// place that refuses it can say how to leave.
struct NotPlayersAlone {
    std::string fault;
    std::string mend;
};

// Whether others than the player may put a file under a name in the folder (what a link there names):
// a folder another user owns, or that the group or others may write in. A shared folder with the sticky
// bit (as /tmp) passes where `stickyShared` says it may: there only a file's owner may take a name away,
// and the steps look at each name they touch by itself. A folder that cannot be looked at passes; the
// first step that looks in it says why.
std::optional<NotPlayersAlone> whyNotPlayersAlone(const std::filesystem::path& folder, bool stickyShared);

// Makes the folder and the parents it lacks, each for its owner alone (mode 0700, as the XDG rules ask
// of a data home), and checks that the folder (or what a link there names) is the player's alone, sticky
// or not (whyNotPlayersAlone). The error names the folder, and the one that could not be made, with the
// system's reason or how to mend it.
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

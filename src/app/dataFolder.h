// The folder of the game's own, under the player's data home, where it keeps its files wherever it was
// started from.
#pragma once

#include "forms/textfile.h"

#include <filesystem>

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

// Makes the folder and the parents it lacks, each for its owner alone (mode 0700, as the XDG rules ask
// of a data home), and checks that the folder (or what a link there names) is the player's own and that
// no one else may write in it. The error names the folder, and the one that could not be made, with the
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

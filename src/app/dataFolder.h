// The folder of the game's own, under the player's data home, where it keeps its files wherever it was
// started from.
#pragma once

#include "forms/textfile.h"

#include <filesystem>

namespace app {

// DATA_HOME/veltrick, where DATA_HOME is `dataHome` ($XDG_DATA_HOME) when that is an absolute path, and
// HOME/.local/share otherwise: unset, empty or relative, it counts as unset, as the XDG base directory
// rules say. Empty when the home is no absolute path either, so that no folder is made relative to
// wherever the game was started.
std::filesystem::path dataFolderFor(const char* dataHome, const char* home);

// The folder from this process's environment; a HOME that is unset, empty or relative gives way to the
// home the user database holds.
std::filesystem::path dataFolder();

// Makes the folder and the parents it lacks, each for its owner alone (mode 0700, as the XDG rules ask
// of a data home), and checks that a file can be made in it by making one and taking it away. The error
// names the folder, and the one that could not be made, with the system's reason.
forms::Result<void> prepareDataFolder(const std::filesystem::path& folder);

// dataFolder(), prepared, locked as this game's own (app/folderLock.h) and made the game's folder:
// every file the game writes from here on goes there, until Load Career moves it to the folder of a
// loaded career. A folder another copy of the game plays in is refused (kFolderInUse). On an error the
// current folder is left as it was.
forms::Result<std::filesystem::path> enterDataFolder();

}  // namespace app

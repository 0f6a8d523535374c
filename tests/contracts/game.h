// The whole game's screens in a temporary working folder, with scripted prompts and draws.
#pragma once

#include "support/testGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include <unistd.h>

namespace contracts_test {

namespace fs = std::filesystem;
using testgame::slurp;
using InTemporaryFolder = testgame::TemporaryFolder;

inline std::string expectedFile(const std::string& name) {
    return slurp(fs::path(VELTRICK_FIXTURES_DIR) / name);
}

// The whole game in a working folder of its own, seeded with 1.
struct Game : testgame::GameInFolder {
    Game() : GameInFolder("contracts") { seed(1); }
};

}  // namespace contracts_test

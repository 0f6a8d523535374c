// The shared game harness for the season's close: every screen in a folder of its own, seeded, with the
// few extra readers the season's tests use.
#pragma once

#include "career/frmMain.h"
#include "support/testGame.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace seasontest {

namespace fs = std::filesystem;

struct Game : testgame::GameInFolder {
    Game() : GameInFolder("season") { seed(1); }

    forms::ProgressBar& bar(std::string_view path) { return forms::fieldAs<forms::ProgressBar>(path); }
    forms::Button& button(std::string_view path) { return forms::fieldAs<forms::Button>(path); }
    bool shown(std::string_view screen) const {
        const forms::Form* form = registry.find(screen);
        return form != nullptr && form->shown();
    }
    std::string file(const fs::path& name) const { return testgame::slurp(name); }
    void setRounds(const std::string& rounds) {
        registry.dispatch([&] { career::frmMain().lblMatches.setCaption(rounds); });
    }
};

// The career screen on show, where the sponsorship's tests start.
struct CareerGame : Game {
    CareerGame() { showCareerScreen(); }
};

}  // namespace seasontest

// The career hub's test registry with the career screen shown and a seeded random source, for the
// sponsorship tests.
#pragma once

#include "support/testGame.h"
#include "career/frmMain.h"
#include "forms/input.h"

#include <string>
#include <string_view>
#include <utility>

namespace season_test {

struct Game : testgame::Game {
    Game() {
        registry.random().seed(1);
        showCareerScreen();
    }
    void setRounds(const std::string& rounds) {
        registry.dispatch([&] { career::frmMain().lblMatches.setCaption(rounds); });
    }
};

}  // namespace season_test

// The career hub's test registry with the career screen shown and a seeded random source, for the
// sponsorship tests.
#pragma once

#include "../career/careerGame.h"
#include "career/frmMain.h"
#include "forms/input.h"

#include <string>
#include <string_view>
#include <utility>

namespace season_test {

struct Game : careertest::Game {
    Game() {
        registry.random().seed(1);
        showCareerScreen();
    }
    void setRounds(const std::string& rounds) {
        registry.dispatch([&] { career::frmMain().lblMatches.setCaption(rounds); });
    }
    std::string click(std::string_view screen, std::string_view control) {
        return forms::input::click(registry, screen, control);
    }
    // Runs code as one event of the game, as a click would.
    template <class F>
    void run(F&& f) {
        registry.dispatch(std::forward<F>(f));
    }
};

}  // namespace season_test

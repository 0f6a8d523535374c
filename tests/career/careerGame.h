// A registry with every screen of the game and scripted prompts, for the career hub's screen tests.
#pragma once

#include "app/screens.h"
#include "forms/registry.h"

namespace careertest {

struct Game {
    Game() : scope(registry) {
        app::registerScreens(registry);
        registry.setPrompts(&prompts);
    }
    // A career whose setup was never typed: nothing here forms a season or writes a file.
    void showCareerScreen() {
        registry.dispatch([this] { registry.show("frmMain"); });
    }
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
    forms::ScriptedPrompts prompts;
};

}  // namespace careertest

// The game's every screen behind a view, with scripted prompts: the fixture of the GUI suites that drive the
// game itself.
#pragma once

#include "screens/screens.h"
#include "viewFixture.h"

class GameScreens : public ViewFixture {
protected:
    GameScreens() {
        registry.random().seed(1);
        app::registerScreens(registry);
        makeView();
    }
};

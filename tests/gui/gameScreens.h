// The game's every screen behind a view, with scripted prompts: the fixture of the GUI suites that drive the
// game itself.
#pragma once

#include "screens/screens.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "gui/screenview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class GameScreens : public ::testing::Test {
protected:
    GameScreens() : m_scope(registry) {
        registry.setPrompts(&prompts);
        registry.random().seed(1);
        app::registerScreens(registry);
        gui::ViewOptions options;
        options.quitOnEnd = false;
        options.reportError = [this](const std::string& message) { errors.push_back(message); };
        view = std::make_unique<gui::ScreenView>(registry, std::move(options));
    }
    ~GameScreens() override {
        view.reset();
    }

    forms::ScreenRegistry registry;
    forms::ScriptedPrompts prompts;
    std::unique_ptr<gui::ScreenView> view;
    std::vector<std::string> errors;

private:
    forms::ScreenRegistry::Scope m_scope;
};

// A registry behind a view, with scripted prompts and the view's errors kept: the ground every GUI
// suite stands on, whether it drives the game's screens or a sample screen of its own.
#pragma once

#include "forms/prompts.h"
#include "forms/registry.h"
#include "gui/screenview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ViewFixture : public ::testing::Test {
protected:
    ViewFixture() : m_scope(registry) { registry.setPrompts(&prompts); }
    ~ViewFixture() override { view.reset(); }

    // The view watching the registry; a test's own clock ticks only when it asks for them.
    void makeView(bool timersRun = true) {
        gui::ViewOptions options;
        options.runTimers = timersRun;
        options.quitOnEnd = false;
        options.reportError = [this](const std::string& message) { errors.push_back(message); };
        view = std::make_unique<gui::ScreenView>(registry, std::move(options));
    }

    forms::ScreenRegistry registry;
    forms::ScriptedPrompts prompts;
    std::unique_ptr<gui::ScreenView> view;
    std::vector<std::string> errors;

private:
    forms::ScreenRegistry::Scope m_scope;
};

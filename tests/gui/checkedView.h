// A scenario view for tests: the script's screens drawn through the real view, every shown window checked
// against its screen after every line, action and prompt.
#pragma once

#include "forms/prompts.h"
#include "forms/registry.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "model_check.h"
#include "scenario.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace guitest {

// The script's answers, the windows brought in step before each prompt opens, as the game's own prompts do:
// a handler's first changes are drawn before its message box, the rest when it ends.
class SyncingPrompts : public forms::Prompts {
public:
    forms::Prompts* answers = nullptr;
    std::function<void()> beforeOpening;

    void message(const std::string& text, const std::string& title) override {
        beforeOpening();
        answers->message(text, title);
    }
    forms::Answer question(const std::string& text, const std::string& title, forms::Icon icon,
                           forms::Answer defaultButton) override {
        beforeOpening();
        return answers->question(text, title, icon, defaultButton);
    }
    std::optional<std::string> openFile(const std::string& filter) override {
        beforeOpening();
        return answers->openFile(filter);
    }
};

class CheckedView : public scenario::ViewHooks {
public:
    void attach(forms::ScreenRegistry& registry) override {
        gui::ViewOptions options;
        options.runTimers = false;
        options.quitOnEnd = false;
        options.reportError = [](const std::string& message) { ADD_FAILURE() << "view: " << message; };
        m_view = std::make_unique<gui::ScreenView>(registry, std::move(options));
        m_registry = &registry;
        m_prompts.answers = &registry.prompts();
        m_prompts.beforeOpening = [this] {
            m_view->sync();
            check();
        };
        registry.setPrompts(&m_prompts);
    }
    void sync() override {
        m_view->sync();
        m_view->purge();
        check();
    }
    void act(const std::string& screen, const std::function<void()>& action, forms::input::Cause cause) override {
        m_view->perform(screen, action, cause);
        QCoreApplication::processEvents();
        m_view->purge();
        check();
    }
    std::string snap(const std::filesystem::path&, const std::string&) override { return {}; }
    void detach() override {
        m_registry->setPrompts(m_prompts.answers);
        m_view.reset();
    }
    Costs costs() const override { return {}; }
    // The suites play every script to its end themselves; there is no player to hand a game to.
    void handOver(forms::ScreenRegistry&) override {}

    gui::ScreenView& view() { return *m_view; }
    // A further check of every shown window, made with the others.
    std::function<void(const gui::ScreenWindow&)> alsoCheck;

private:
    void check() {
        for (const gui::ScreenWindow* window : m_view->windows()) {
            guitest::expectWindowMatchesModel(*window, window->form());
            if (alsoCheck) {
                alsoCheck(*window);
            }
        }
    }
    std::unique_ptr<gui::ScreenView> m_view;
    forms::ScreenRegistry* m_registry = nullptr;
    SyncingPrompts m_prompts;
};

// A script's options that draw it through `view`.
inline scenario::Options withView(scenario::ViewHooks& view) {
    scenario::Options options;
    options.view = &view;
    return options;
}

}  // namespace guitest

// The whole game's screens in a temporary folder, with scripted prompts and draws, for the season's close.
#pragma once

#include "app/screens.h"
#include "forms/controls.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace seasontest {

namespace fs = std::filesystem;

struct Game {
    Game() : home(fs::current_path()), scope(registry) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 (std::string("veltrick-season-") + test->test_suite_name() + "-" + test->name() + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::current_path(folder);
        app::registerScreens(registry);
        registry.setPrompts(&prompts);
        registry.random().seed(1);
    }
    ~Game() {
        fs::current_path(home);
        fs::remove_all(folder);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void draws(std::initializer_list<int> buckets) {
        for (int bucket : buckets) {
            registry.random().queueDraw(bucket);
        }
    }
    // Runs code as one event of the game, as a click would.
    template <class F>
    void run(F&& f) {
        registry.dispatch(std::forward<F>(f));
    }
    forms::Label& label(std::string_view path) { return forms::fieldAs<forms::Label>(path); }
    forms::ProgressBar& bar(std::string_view path) { return forms::fieldAs<forms::ProgressBar>(path); }
    forms::Button& button(std::string_view path) { return forms::fieldAs<forms::Button>(path); }
    void set(std::string_view path, std::string text) { label(path).setCaption(std::move(text)); }
    bool shown(std::string_view screen) const {
        const forms::Form* form = registry.find(screen);
        return form != nullptr && form->shown();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& record : prompts.records()) {
            texts.push_back(record.text);
        }
        return texts;
    }
    std::string file(const fs::path& name) const {
        std::ifstream in(name, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }

    fs::path home;
    fs::path folder;
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
    forms::ScriptedPrompts prompts;
};

}  // namespace seasontest

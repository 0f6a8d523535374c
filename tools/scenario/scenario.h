// The scenario runner: plays a text script of a player's actions against the headless game.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace forms {
class ScreenRegistry;
}

namespace scenario {

// What a view adds when a script runs through it: redraw after each command, save window pictures.
class ViewHooks {
public:
    virtual ~ViewHooks() = default;
    // Called once the game of a script has started, before its first command.
    virtual void attach(forms::ScreenRegistry& registry) = 0;
    virtual void sync() = 0;
    // Saves a picture of every shown window as NAME-SCREEN.png in the folder; returns the files written.
    virtual int snap(const std::filesystem::path& folder, const std::string& name) = 0;
    virtual void detach() = 0;
};

struct Outcome {
    int passed = 0;
    int failed = 0;
};

struct Options {
    ViewHooks* view = nullptr;
    std::filesystem::path snapsFolder;
    // Keep the working folder afterwards (its path is printed), for looking at the files a run wrote.
    bool keepFolder = false;
};

// Runs one script in a fresh temporary working folder, reporting to `out`.
Outcome runScript(const std::filesystem::path& script, std::ostream& out, const Options& options);

}  // namespace scenario

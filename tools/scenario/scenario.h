// The scenario runner: plays a text script of a player's actions against the headless game.
#pragma once

#include "reader.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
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
    // Runs one of a player's actions on a screen as the view runs a click: the windows brought in step
    // and painted when it ends. An error of the game passes on to the runner.
    virtual void act(const std::string& screen, const std::function<void()>& action) = 0;
    // Saves a picture of every shown window as NAME-SCREEN.png in the folder. Returns why not when a
    // picture could not be saved or there was no window to take, else "".
    virtual std::string snap(const std::filesystem::path& folder, const std::string& name) = 0;
    virtual void detach() = 0;

    // Time spent so far bringing the windows in step with the screens, and painting them.
    struct Costs {
        std::chrono::nanoseconds sync{};
        std::chrono::nanoseconds paint{};
    };
    virtual Costs costs() const = 0;
};

struct Outcome {
    int passed = 0;
    int failed = 0;
};

struct Options {
    ViewHooks* view = nullptr;
    // Where `snap` saves its pictures, through the view; an absolute path, since the script runs in a
    // working folder of its own. Empty: `snap` takes none.
    std::filesystem::path snapsFolder;
    // Keep the working folder afterwards (its path is printed), for looking at the files a run wrote.
    bool keepFolder = false;
    // Write each stored file an `expect file NAME = FIXTURE` names again from the run where the two
    // differ (the run's file missing still fails): for a change to the game's files made on purpose.
    bool rewriteExpected = false;
    // Where to log every action a script takes, one tab-separated line each: where in the script,
    // the action, its wall and CPU time, the view's share, resident memory and the game's state.
    std::ostream* log = nullptr;
    // `tick ... all` on a timer still enabled after this many ticks stops the script: the timer would
    // never stop itself. The game's own timers stop far sooner (a quarter of a match is thirty ticks).
    // A `tick T N` asking more is refused; past kMostTicks it is refused when read.
    int mostTicksUntilStopped = kMostTicks;
    // The most of a player's actions one script takes, and the most bytes of the log it writes: what bounds
    // its time and its log however its lines are written (a line of a million ticks, a line padded with
    // blanks that each tick's log line repeats). The ten seasons take 40,047 actions and write 4.4 MiB of
    // log. The action past the first, or the log line past the second, stops the script.
    std::int64_t mostActions = 4'000'000;
    std::int64_t mostLogBytes = std::int64_t{1} << 30;
    // The most steps the `~` lines of one script follow together: a pattern's steps times the bytes of the
    // text it runs over (and one), as every step may be followed at every byte. A step followed takes a few
    // nanoseconds, so this holds a script's patterns to seconds; the line that would pass it stops.
    std::int64_t mostPatternWork = std::int64_t{1} << 30;
    // The most a script has queued and not yet used at once: each draw, fraction and answer one, and each
    // file one and one for each byte of its path. A queue grows with the lines run rather than with the
    // lines read: an included line of a million draws, run on every include, would otherwise hold gigabytes.
    std::int64_t mostQueued = std::int64_t{1} << 20;
    // The most steps compiling the script's `~` patterns writes, as it is read (Reading).
    std::int64_t mostCompiledSteps = kMostCompiledSteps;
    // The most bytes the `expect file NAME = FIXTURE` lines of one script read together, both files of each
    // counted: a comparison of two 64 MiB files takes a fraction of a second, and 250,000 of them would take
    // a day. The line that would pass it stops.
    std::int64_t mostComparedBytes = std::int64_t{1} << 30;
    // Called before each line and each action of a player's, and while the script is read (Reading): a run
    // that must end early throws from it (the program's ending signals), and the working folder goes with
    // the unwinding. None: never.
    std::function<void()> checkpoint;
};

// Runs one script in a fresh temporary working folder, reporting to `out`.
Outcome runScript(const std::filesystem::path& script, std::ostream& out, const Options& options);

class Runner;

// A game started in a fresh temporary working folder and driven one line at a time, as a script
// drives it: how a benchmark reaches a state the way a player would, then measures the next step.
class Session {
public:
    // Lines with relative file names (include, copy, expect file) find them beside `base`: in its folder,
    // which is `base` itself where it is written with its slash ("tests/scenarios/").
    Session(const std::filesystem::path& base, std::ostream& out, const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one script line; false when it failed (the reason went to `out`).
    bool run(const std::string& line);
    forms::ScreenRegistry& registry();
    // Draws the game from here on through the view (the session had none): its windows are built
    // for the screens as they stand.
    void attachView(ViewHooks& view);
    const Outcome& outcome() const;

private:
    std::unique_ptr<Runner> m_runner;
};

}  // namespace scenario

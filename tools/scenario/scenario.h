// The scenario runner: plays a text script of a player's actions against the headless game.
#pragma once

#include "forms/input.h"
#include "reader.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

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
    // and painted when it ends. An error of the game passes on to the runner. A tick comes from the game's
    // own clock, as the view's timers fire it; everything else from the player.
    virtual void act(const std::string& screen, const std::function<void()>& action, forms::input::Cause cause) = 0;
    // Saves a picture of every shown window as NAME-SCREEN.png in the folder. Returns why not when a
    // picture could not be saved or there was no window to take, else "".
    virtual std::string snap(const std::filesystem::path& folder, const std::string& name) = 0;
    virtual void detach() = 0;
    // Hands the game, as the script left it, to a player at the display: real message boxes and dialogs,
    // the screens' own timers running, until the program ends (or the runner is stopped).
    virtual void handOver(forms::ScreenRegistry& registry) = 0;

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
    // Once a script's lines have all passed, hand its game to a player through the view (ViewHooks::
    // handOver): a screen reader's test reaches a late screen by a script and plays on from there by keys.
    bool handOver = false;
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
    // blanks that each tick's log line repeats); docs/scenarios.md gives what the ten seasons take of each.
    // The action past the first, or the log line past the second, stops the script.
    std::int64_t mostActions = 4'000'000;
    std::int64_t mostLogBytes = std::int64_t{1} << 30;
    // The most steps the `~` lines of one script follow together: a pattern's steps times the bytes of the
    // text it runs over (and one), as every step may be followed at every byte. A step followed takes a few
    // nanoseconds, so this holds a script's patterns to seconds; the line that would pass it stops.
    std::int64_t mostPatternWork = std::int64_t{1} << 30;
    // After each career file the game saves, look whether the game's own load would refuse it where it
    // stands, and fail the script if it would. Off only where the look's own reads would be timed.
    bool checkSavesLoad = true;
    // The most a script has queued and not yet used at once: each draw, fraction and answer one, and each
    // file one and one for each byte of its path. A queue grows with the lines run rather than with the
    // lines read: an included line of a million draws, run on every include, would otherwise hold gigabytes.
    std::int64_t mostQueued = std::int64_t{1} << 20;
    // The most steps compiling the script's `~` patterns writes, as it is read (Reading).
    std::int64_t mostCompiledSteps = kMostCompiledSteps;
    // The most bytes the lines of one script read from files together: both files of each `expect file NAME =
    // FIXTURE`, and the file of each `copy` and `cat`. Reading 64 MiB takes a fraction of a second, and
    // 250,000 such lines would take a day. The line that would pass it stops.
    std::int64_t mostReadBytes = std::int64_t{1} << 30;
    // Called before each line and each action of a player's, and while the script is read (Reading): a run
    // that must end early throws from it (the program's ending signals), and the working folder goes with
    // the unwinding. None: never.
    std::function<void()> checkpoint;
};

// How a text the runner prints is escaped: every text that comes from a script, a field, a file or the
// command line goes through `escaped`, so that no control byte reaches a terminal, where ESC or the CSI
// (C1's U+009B) would move the cursor and write over what the runner printed.
enum class Escape {
    // A message, a path or a field of the log: the backslash is written `\\` too, so the escape reads back.
    Message,
    // A field or a file's line printed whole (`dump`, `cat`): printable text stands byte for byte, a
    // backslash too.
    Printed,
};

// The text with every control byte escaped: a tab, a line feed and a carriage return as `\t`, `\n` and
// `\r`, any other control byte of ASCII, a C1 control (U+0080 to U+009F as UTF-8, two bytes), a byte 0x80
// to 0x9F that stands in no character of UTF-8 and a byte-order mark as `\xHH` a byte. Every other byte,
// a character of UTF-8 whole, stands as it is.
std::string escaped(std::string_view text, Escape escape = Escape::Message);
// Writes the text escaped a piece at a time, for a file's line too large to hold twice.
void printEscaped(std::ostream& out, std::string_view text, Escape escape);

// Writes a stored file over with a run's text, as --rewrite-expected does, where the file it resolves to lies
// in the folder of the script that names it (`folder`, of which `name` is a NAME inside): a link on the way
// that led out of the folder would write over any file the runner may write to. Having found where the name
// leads, the write walks there from the folder one part at a time and follows no link, so that one put on
// the way since the look is refused too, and writes nowhere; it writes over a regular file alone, never
// waiting on a named pipe, through a new file renamed over it. Throws Stop with why it cannot.
void writeStored(const std::filesystem::path& folder, const std::string& name, std::string_view text);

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

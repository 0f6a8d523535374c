// The scenario runner's first job: reading a script, and every script it includes, into lines the runner
// carries out. Everything a line says is read here before the first line runs, whether or not the line
// ever runs (a `when` whose condition is false, a line after a failure): its command, its numbers, and the
// screen, control, property or cell it names, checked against the screens' designs.
#pragma once

#include "forms/prompts.h"
#include "pattern.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scenario {

// A script line that cannot go on: a refused action, a bad line, or an error from the game.
struct Stop {
    std::string why;
};

// Where the runner is: the script and its line, then each included script and its line.
struct Place {
    std::filesystem::path script;
    int line = 0;
};

// SCREEN, SCREEN.FIELD, SCREEN.FIELD.Property, SCREEN.GRID(ROW,COL)
struct FieldRef {
    std::string written;  // as the line wrote it, for messages
    std::string screen;
    std::string field;
    std::optional<std::pair<int, int>> cell;
    std::string property;  // empty: the main property
    // SCREEN.Caption where the screen has no control so named: the window's caption.
    bool windowCaption = false;
};

enum class Command {
    Seed,
    Draws,
    Fractions,
    Click,
    Key,
    Type,
    Choose,
    Value,
    Step,
    Tick,
    Show,
    Set,
    Answer,
    Auto,
    File,
    Copy,
    Expect,
    When,
    Dump,
    Cat,
    Snap,
    Include,  // the last: kCommands counts up to it
};

// The number of commands. Each table of them (the reader's words, the runner's handlers) holds one row a
// command in the enum's order, so a command is found by its number, and the compiler checks that none is
// missing, added twice or out of place.
inline constexpr std::size_t kCommands = static_cast<std::size_t>(Command::Include) + 1;

template <class Row, std::size_t N>
constexpr bool oneRowEachCommand(const std::array<Row, N>& rows) {
    for (std::size_t index = 0; index < N; ++index) {
        if (rows[index].command != static_cast<Command>(index)) {
            return false;
        }
    }
    return N == kCommands;
}

// `live`, `shown` or `enabled`, as `expect` and `when` ask it.
struct Condition {
    enum class Kind { Live, Shown, Enabled };
    Kind kind = Kind::Live;
    bool negate = false;
    FieldRef ref;  // a control only for `enabled SCREEN.CONTROL`
    std::string written;  // "not live frmStart", for messages
};

// What an `expect` line checks.
enum class Expectation {
    Field,        // expect REF = TEXT, != TEXT, ~ PATTERN
    Ended,        // expect ended
    Message,      // expect message TEXT
    LastMessage,  // expect last message TEXT
    FileEquals,   // expect file NAME = FIXTURE
    FileExists,   // expect file NAME exists
    FileMissing,  // expect file NAME missing
    State,        // expect [not] live|shown|enabled REF
};

struct Script;

// One line read whole: only the members its command uses are filled in.
struct ReadLine {
    Command command{};
    // The line as written, trimmed, for the action log.
    std::string text;
    // The screen, control, property or cell the line names.
    FieldRef ref;
    // The text to type, choose, set or expect; `file`'s path; `copy`'s and `expect file`'s FIXTURE;
    // the NAME of `cat` and `snap`.
    std::string words;
    // `copy`'s and `expect file`'s NAME in the working folder.
    std::string name;
    std::uint64_t seed = 0;
    // `draws`: buckets; `fractions`: fractions.
    std::vector<double> numbers;
    // `value`: the value; `tick`: the count, 0 for all; `key`: the key's code, or the access letter;
    // `step`: 1 up, -1 down.
    int number = 0;
    // `key Alt+L`: an access key.
    bool accessKey = false;
    forms::Answer answer = forms::Answer::No;
    // `file cancel`
    bool cancel = false;
    Expectation expectation = Expectation::Field;
    // `expect REF OP TEXT`: "=", "!=" or "~".
    std::string op;
    // The pattern of "~", compiled once as the line is read and shared by every line of a script that
    // writes the same one; what compiling the script's patterns writes is bounded (Reading), and with it
    // the memory they hold.
    std::shared_ptr<const Pattern> pattern;
    // `expect [not] STATE` and `when`; held apart, as few lines have one.
    std::shared_ptr<const Condition> condition;
    // `when`'s command.
    std::shared_ptr<const ReadLine> then;
    // `include`'s script, read whole.
    std::shared_ptr<const Script> included;
    // Whether the line acts on the game or checks it: an action, an expectation, or an include or
    // `when` of one.
    bool actsOrChecks = false;
};

// A script read once, however often it is included: each `include` of it shares it.
struct Script {
    std::filesystem::path path;
    // Each line with its number in the file; blank lines and comments are left out.
    std::deque<std::pair<int, ReadLine>> lines;
    // The lines a run of it reads, each include spelled out: what the script asks the runner to do.
    std::size_t linesRun = 0;
};

// Why a file of the runner's input could not be read: at its opening (not there, or not to be opened), or
// once it was found (no file, too large, a failed read).
struct Unread {
    bool opened = false;
    std::string why;
};

// Reads a file of the runner's own input whole: a script, or a stored file a script compares. It is no
// game file, so the game's cap does not hold it; `mostMebibytes` does, and a refusal names it with
// `whatItIs` ("a script"). The file is read as the game reads its own (forms::readFileUpTo): looked at
// before it is opened, and opened without waiting, so a pipe neither hangs the runner nor counts as a file,
// and read to its end should it grow meanwhile. nullopt, with `unread`, when it cannot be read.
std::optional<std::string> inputText(const std::filesystem::path& path, std::size_t mostMebibytes,
                                     std::string_view whatItIs, Unread& unread);

// Whether a NAME stays inside the folder it is taken in and names a file there: relative, no "." or ".."
// part, and no slash at its end (a folder's name).
bool staysInside(const std::string& name);

// A file a script names beside itself, whichever command names it (`include`, `copy`, `expect file`): the
// name joined to the folder of the script as written, never tidied by its spelling, so the file system
// resolves each part, a ".." after a link to a folder too, as it does for any path.
std::filesystem::path besideScript(const std::filesystem::path& script, const std::string& name);

// The most steps compiling the `~` patterns of one script writes together (Pattern::written), each
// pattern compiled once however many lines write it: a step written takes a nanosecond or so, and a step
// held eight bytes, so this keeps a script's compiling to about a second and what its patterns hold under
// 128 MiB, where 250,000 lines of `(X){0}` took minutes. The ten seasons write none.
inline constexpr std::int64_t kMostCompiledSteps = std::int64_t{1} << 24;

// What reading a script may cost beyond the caps on its bytes and lines.
struct Reading {
    std::int64_t mostCompiledSteps = kMostCompiledSteps;
    // Called while reading, every kLinesBetweenCheckpoints lines and before each pattern compiled: a run
    // that must end early throws from it (the program's ending signals). None: never.
    std::function<void()> checkpoint;
};

// Lines read between two calls of the checkpoint: each line costs little to read (its pattern, the one
// costly part, calls it too), where a call costs a system call, as much as reading a few lines.
inline constexpr int kLinesBetweenCheckpoints = 1000;

// Reads a script whole (the scripts it includes with it). `places` holds where the reading stands; a
// line that cannot be read throws Stop, leaving `places` at that line for the report. A script that
// neither acts nor checks anything is refused, as are a folder, a device, a pipe and an empty file.
std::shared_ptr<const Script> readScript(const std::filesystem::path& path, std::vector<Place>& places,
                                         const Reading& reading = {});

// The most ticks one `tick` line runs, counted or `all`: a count past it is refused when read, and the
// runner's own bound (Options::mostTicksUntilStopped) lies at or below it.
inline constexpr int kMostTicks = 1'000'000;

// Why a `tick TIMER COUNT` line is refused for asking more than `most` ticks: said alike when the line is
// read (past the most any run allows) and when it runs (past a run's own lower bound).
inline Stop tooManyTicks(const FieldRef& timer, std::string_view count, int most) {
    return Stop{"tick " + timer.written + " " + std::string(count) + ": more than the " + std::to_string(most) +
                " ticks a line runs at most"};
}

// Reads one line as a line of the script whose folder is `base`'s (includes found beside it); nullopt
// for a blank line or a comment.
std::optional<ReadLine> readLine(const std::string& line, const std::filesystem::path& base,
                                 std::vector<Place>& places, const Reading& reading = {});

}  // namespace scenario

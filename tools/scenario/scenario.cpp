// The scenario runner's commands: actions as a player, arranged state, and expectations.
#include "scenario.h"

#include "screens/screens.h"
#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/errors.h"
#include "forms/input.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <regex>
#include <span>
#include <sstream>
#include <system_error>
#include <tuple>
#include <vector>

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

namespace scenario {

namespace fs = std::filesystem;
using forms::Control;
using forms::ControlKind;

namespace {

// A script command that cannot go on: a refused action, a bad line, or an error from the game.
struct Stop {
    std::string why;
};

std::string trim(std::string text) {
    auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits off the first word.
std::pair<std::string, std::string> firstWord(const std::string& text) {
    std::string t = trim(text);
    auto space = t.find_first_of(" \t");
    if (space == std::string::npos) {
        return {t, ""};
    }
    return {t.substr(0, space), trim(t.substr(space + 1))};
}

// SCREEN, SCREEN.FIELD, SCREEN.FIELD.Property, SCREEN.GRID(ROW,COL)
struct FieldRef {
    std::string screen;
    std::string field;
    std::optional<std::pair<int, int>> cell;
    std::string property;  // empty: the main property
};

// What a command's reference may name: each command takes only the forms it can carry out, so a
// property or a cell it would drop is refused instead.
enum class Names {
    Screen,         // SCREEN
    Control,        // SCREEN.CONTROL
    ControlOrCell,  // SCREEN.CONTROL or SCREEN.GRID(ROW,COL)
    Field,          // SCREEN.CONTROL, SCREEN.CONTROL.Property or SCREEN.GRID(ROW,COL)
};

std::string_view namesWanted(Names names) {
    switch (names) {
    case Names::Screen:
        return "SCREEN";
    case Names::Control:
        return "SCREEN.CONTROL";
    case Names::ControlOrCell:
        return "SCREEN.CONTROL or SCREEN.GRID(ROW,COL)";
    case Names::Field:
        return "SCREEN.CONTROL[.Property] or SCREEN.GRID(ROW,COL)";
    }
    return {};
}

}  // namespace

class Runner {
public:
    // Starts the game in a fresh working folder; lines with relative file names find them beside `script`.
    Runner(fs::path script, std::ostream& out, const Options& options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Runs the whole script.
    Outcome run();
    // Runs one line as a line of the script; false when it failed.
    bool runLine(const std::string& line);
    forms::ScreenRegistry& registry() { return m_registry; }
    const Outcome& outcome() const { return m_outcome; }
    void attachView(ViewHooks& view) {
        VELTRICK_ASSERT(m_view == nullptr);
        m_view = &view;
        m_view->attach(m_registry);
    }

private:
    using Handler = void (Runner::*)(const std::string& rest);
    struct Command {
        std::string_view name;
        Handler run;
    };
    static std::span<const Command> commands();

    // Where the runner is: the script and its line, then each included script and its line.
    struct Place {
        fs::path script;
        int line = 0;
    };

    void runScriptLines(const fs::path& script);
    void execute(const std::string& line);

    void seed(const std::string& rest);
    void draws(const std::string& rest);
    void fractions(const std::string& rest);
    void click(const std::string& rest);
    void key(const std::string& rest);
    void type(const std::string& rest);
    void choose(const std::string& rest);
    void value(const std::string& rest);
    void step(const std::string& rest);
    void tick(const std::string& rest);
    void show(const std::string& rest);
    void set(const std::string& rest);
    void answer(const std::string& rest);
    void standingAnswer(const std::string& rest);
    void file(const std::string& rest);
    void copy(const std::string& rest);
    void expect(const std::string& rest);
    void when(const std::string& rest);
    void dump(const std::string& rest);
    void cat(const std::string& rest);
    void snap(const std::string& rest);
    void include(const std::string& rest);

    // One of a player's actions on a screen: through the view when there is one, timed into the log
    // when there is one, and refused as a failure with the reason the action gives.
    void perform(const std::string& screen, const std::function<std::string()>& action);
    void logAction(std::chrono::steady_clock::duration wall, std::chrono::nanoseconds cpu,
                   const ViewHooks::Costs& before);
    std::string stateForLog() const;

    void expectField(const std::string& rest);
    void expectFile(const std::string& rest);
    void typeOrChoose(const std::string& rest, bool typed);
    void check(bool ok, const std::string& what);
    void act(const std::string& refusal);
    bool condition(const std::string& kind, const std::string& target);
    // Reads a reference as `names` allows, on a screen the game has; anything else stops the line.
    FieldRef reference(const std::string& text, Names names) const;
    Control& liveField(const FieldRef& ref);
    std::string read(const FieldRef& ref);
    // A file named relative to the script being run (an included script's own folder for its lines).
    fs::path besideScript(const std::string& name) const {
        return (m_places.empty() ? m_script : m_places.back().script).parent_path() / name;
    }

    fs::path m_script;
    std::ostream& m_out;
    const Options& m_options;
    // The view the game is drawn through, if any: the options' own, or one attached later.
    ViewHooks* m_view = nullptr;
    fs::path m_home;
    fs::path m_work;
    forms::ScreenRegistry m_registry;
    std::optional<forms::ScreenRegistry::Scope> m_scope;
    forms::ScriptedPrompts m_prompts;
    Outcome m_outcome;
    std::vector<Place> m_places;
    // The line being run, for the log, and its command, for messages.
    std::string m_line;
    std::string m_command;
};

namespace {

// Scripts include scripts; deeper than this is a script that includes itself.
constexpr std::size_t kMostNestedIncludes = 16;

// A number a script gives for a whole-number value (a control's value, a draw): anything else is a
// line the runner cannot read, never a cast of a value an int cannot hold.
int wholeNumber(const std::string& text) {
    const auto number = forms::parseNumber(text);
    if (!number || *number != std::trunc(*number) || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        throw Stop{"\"" + text + "\" is not a whole number a control can hold"};
    }
    return static_cast<int>(*number);
}

// A whole number written in digits alone (after a minus sign where T takes one): "5x", "2.0", "+1", a
// number T cannot hold or nothing at all is no count, never the part of it that reads.
template <class T>
std::optional<T> digitsOnly(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Every word of a line, each read by `read` (which stops at one it cannot take), one word at least: a
// line that stops has queued nothing.
template <class Read>
auto everyWord(const std::string& rest, const std::string& whenNone, Read read) {
    std::istringstream words(rest);
    std::string word;
    std::vector<decltype(read(word))> values;
    while (words >> word) {
        values.push_back(read(word));
    }
    if (values.empty()) {
        throw Stop{whenNone};
    }
    return values;
}

// The answer to a question: yes or no, nothing else.
forms::Answer yesOrNo(const std::string& text) {
    if (text == "yes") {
        return forms::Answer::Yes;
    }
    if (text == "no") {
        return forms::Answer::No;
    }
    throw Stop{"an answer is yes or no, not \"" + text + "\""};
}

int keyCode(const std::string& key) {
    if (key == "Enter") {
        return forms::kKeyEnter;
    }
    if (key == "Esc") {
        return forms::kKeyEscape;
    }
    if (key == "Space") {
        return ' ';
    }
    if (key.size() == 1) {
        return static_cast<unsigned char>(key[0]);
    }
    throw Stop{"unknown key \"" + key + "\""};
}

// Where a file parts from the one expected, as a reader compares them: the first line that differs,
// with both texts. A line's ending ("\r", "\n") is shown only where it is the difference.
std::string firstDifferingLine(std::string_view wanted, std::string_view actual) {
    // The next line with its ending, taken off the text.
    const auto nextLine = [](std::string_view& text) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? end : end + 1);
        text.remove_prefix(line.size());
        return std::string(line);
    };
    const auto withoutEnding = [](std::string line) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        return line;
    };
    const auto endingShown = [&](const std::string& line) {
        std::string shown = withoutEnding(line);
        for (std::size_t at = shown.size(); at < line.size(); ++at) {
            shown += line[at] == '\r' ? "\\r" : "\\n";
        }
        return shown;
    };
    for (int number = 1; !wanted.empty() || !actual.empty(); ++number) {
        const bool wantedEnded = wanted.empty();
        const bool actualEnded = actual.empty();
        const std::string expectedLine = nextLine(wanted);
        const std::string actualLine = nextLine(actual);
        if (expectedLine == actualLine) {
            continue;
        }
        const bool onlyEndings = withoutEnding(expectedLine) == withoutEnding(actualLine);
        const auto shown = [&](bool ended, const std::string& line) {
            return ended ? std::string("the end of the file")
                         : "\"" + (onlyEndings ? endingShown(line) : withoutEnding(line)) + "\"";
        };
        return "line " + std::to_string(number) + ": expected " + shown(wantedEnded, expectedLine) + ", actual " +
               shown(actualEnded, actualLine);
    }
    return "the files are the same";
}

// A working folder made new for this run alone, never one that stood before it: a file planted in, or
// left behind in, a folder of a guessable name would otherwise meet the script.
fs::path newWorkingFolder() {
    std::string folder = (fs::temp_directory_path() / "veltrick-scenario-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        throw forms::FileError("cannot make a working folder " + folder, errno);
    }
    return folder;
}

}  // namespace

void Runner::check(bool ok, const std::string& what) {
    if (ok) {
        ++m_outcome.passed;
    } else {
        ++m_outcome.failed;
        const Place place = m_places.empty() ? Place{m_script, 0} : m_places.back();
        m_out << place.script.filename().string() << ":" << place.line << ": FAILED " << what;
        // A line of an included script also names the lines that included it, innermost first.
        for (std::size_t outer = m_places.size(); outer-- > 1;) {
            const Place& from = m_places[outer - 1];
            m_out << " (included at " << from.script.filename().string() << ":" << from.line << ")";
        }
        m_out << "\n";
    }
}

void Runner::act(const std::string& refusal) {
    if (!refusal.empty()) {
        throw Stop{"refused: " + refusal};
    }
}

namespace {

// CPU time of the whole process: the view's work runs on this thread too.
std::chrono::nanoseconds cpuNow() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Resident memory in MiB (2^20 bytes), as the kernel counts it.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double milliseconds(std::chrono::nanoseconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

}  // namespace

void Runner::perform(const std::string& screen, const std::function<std::string()>& action) {
    // The game's dispatch runs nothing once the program has ended: an action then would pass undone.
    if (m_registry.ended()) {
        throw Stop{"refused: the program has ended"};
    }
    std::string refusal;
    const auto run = [&] { refusal = action(); };
    if (m_options.log == nullptr) {
        m_view != nullptr ? m_view->act(screen, run) : run();
        act(refusal);
        return;
    }
    const ViewHooks::Costs before = m_view != nullptr ? m_view->costs() : ViewHooks::Costs{};
    const auto wallStart = std::chrono::steady_clock::now();
    const auto cpuStart = cpuNow();
    m_view != nullptr ? m_view->act(screen, run) : run();
    logAction(std::chrono::steady_clock::now() - wallStart, cpuNow() - cpuStart, before);
    act(refusal);
}

void Runner::logAction(std::chrono::steady_clock::duration wall, std::chrono::nanoseconds cpu,
                       const ViewHooks::Costs& before) {
    std::ostream& log = *m_options.log;
    const ViewHooks::Costs after = m_view != nullptr ? m_view->costs() : ViewHooks::Costs{};
    const Place place = m_places.empty() ? Place{m_script, 0} : m_places.back();
    log << place.script.filename().string() << ":" << place.line << "\t" << m_line << "\t"
        << milliseconds(std::chrono::duration_cast<std::chrono::nanoseconds>(wall)) << "\t" << milliseconds(cpu)
        << "\t" << milliseconds(after.sync - before.sync) << "\t" << milliseconds(after.paint - before.paint)
        << "\t" << residentMegabytes() << "\t" << stateForLog() << "\n";
}

// The career's league, age and rounds played, and the shown screens, newest last; read without
// creating a screen.
std::string Runner::stateForLog() const {
    std::string state;
    for (const char* path : {"frmMain.lblLeague", "frmMain.lblAge", "frmMain.lblMatches"}) {
        const Control* field = m_registry.findField(path);
        state += (field != nullptr ? field->value() : std::string("-")) + "\t";
    }
    std::vector<std::pair<std::uint64_t, std::string>> shown;
    for (const forms::Form* form : m_registry.liveForms()) {
        if (form->shown()) {
            shown.emplace_back(m_registry.shownOrder(*form), form->name());
        }
    }
    std::sort(shown.begin(), shown.end());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        state += (i == 0 ? "" : ",") + shown[i].second;
    }
    return state;
}

FieldRef Runner::reference(const std::string& text, Names names) const {
    // Nine digits at most for a cell, so a row number never overflows on its way in.
    static const std::regex pattern(R"(^(\w+)(?:\.(\w+)(?:\((\d{1,9}),\s*(\d{1,9})\))?(?:\.(\w+))?)?$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        throw Stop{"cannot read the reference \"" + text + "\""};
    }
    FieldRef ref{match[1], match[2], std::nullopt, match[5]};
    if (match[3].matched) {
        ref.cell = std::make_pair(std::stoi(match[3]), std::stoi(match[4]));
    }
    if (!m_registry.isKnown(ref.screen)) {
        throw Stop{"there is no screen " + ref.screen};
    }
    if (ref.cell && !ref.property.empty()) {
        throw Stop{"a grid cell has no property, only its text: \"" + text + "\""};
    }
    const bool fits = names == Names::Screen
                          ? ref.field.empty()
                          : !ref.field.empty() && (!ref.cell || names != Names::Control) &&
                                (ref.property.empty() || names == Names::Field);
    if (!fits) {
        throw Stop{m_command + " takes " + std::string(namesWanted(names)) + ", not \"" + text + "\""};
    }
    return ref;
}

Control& Runner::liveField(const FieldRef& ref) {
    forms::Form* form = m_registry.find(ref.screen);
    if (form == nullptr) {
        throw Stop{ref.screen + " is not live"};
    }
    Control* control = form->findField(ref.field);
    if (control == nullptr) {
        throw Stop{ref.screen + " has no field " + ref.field};
    }
    return *control;
}

std::string Runner::read(const FieldRef& ref) {
    // SCREEN.Caption is the window's caption, since no control is named so.
    if (ref.field == "Caption" && !ref.cell && ref.property.empty()) {
        forms::Form* form = m_registry.find(ref.screen);
        if (form != nullptr && form->findField("Caption") == nullptr) {
            return form->caption();
        }
    }
    Control& control = liveField(ref);
    if (ref.cell) {
        if (control.kind() != ControlKind::Grid) {
            throw Stop{control.path() + " is not a grid"};
        }
        return forms::as<forms::Grid>(control).cell(ref.cell->first, ref.cell->second);
    }
    return ref.property.empty() ? control.value() : control.property(ref.property);
}

bool Runner::condition(const std::string& kind, const std::string& target) {
    if (kind != "live" && kind != "shown" && kind != "enabled") {
        throw Stop{"unknown condition \"" + kind + "\""};
    }
    // Only `enabled` reads a control; the others would drop it.
    const bool ofControl = kind == "enabled" && target.find('.') != std::string::npos;
    FieldRef ref = reference(target, ofControl ? Names::Control : Names::Screen);
    forms::Form* form = m_registry.find(ref.screen);
    if (kind == "live") {
        return form != nullptr;
    }
    if (kind == "shown") {
        return form != nullptr && form->shown();
    }
    if (ofControl) {
        // A control the live screen lacks is a misspelt name, never a control a player cannot use.
        if (form != nullptr && form->findField(ref.field) == nullptr) {
            throw Stop{ref.screen + " has no field " + ref.field};
        }
        return forms::input::usable(m_registry, ref.screen, ref.field);
    }
    return form != nullptr && form->shown() && form->enabled();
}

void Runner::when(const std::string& rest) {
    auto colon = rest.find(':');
    if (colon == std::string::npos) {
        throw Stop{"when needs a colon before its command"};
    }
    auto [kind, target] = firstWord(rest.substr(0, colon));
    bool negate = kind == "not";
    if (negate) {
        std::tie(kind, target) = firstWord(target);
    }
    const std::string command = trim(rest.substr(colon + 1));
    // Read before the condition, so a line whose command is missing fails whichever way it goes.
    if (command.empty() || command.front() == '#') {
        throw Stop{"when needs a command after its colon"};
    }
    if (condition(kind, trim(target)) != negate) {
        execute(command);
    }
}

void Runner::expectField(const std::string& rest) {
    static const std::regex pattern(R"(^(\S+)\s*(=|!=|~)\s?(.*)$)");
    std::smatch match;
    if (!std::regex_match(rest, match, pattern)) {
        throw Stop{"cannot read the expectation \"" + rest + "\""};
    }
    std::string actual = read(reference(match[1], Names::Field));
    std::string op = match[2];
    std::string wanted = match[3];
    std::optional<std::regex> shape;
    if (op == "~") {
        try {
            shape.emplace(wanted, std::regex::ECMAScript);
        } catch (const std::regex_error& error) {
            throw Stop{"cannot read the pattern \"" + wanted + "\": " + error.what()};
        }
    }
    bool ok = op == "=" ? actual == wanted : op == "!=" ? actual != wanted : std::regex_match(actual, *shape);
    check(ok, std::string(match[1]) + " " + op + " \"" + wanted + "\", but it is \"" + actual + "\"");
}

void Runner::expect(const std::string& rest) {
    auto [word, tail] = firstWord(rest);
    if (word == "ended") {
        if (!tail.empty()) {
            throw Stop{"expect ended takes nothing after it, not \"" + tail + "\""};
        }
        check(m_registry.ended(), "the program has ended");
        return;
    }
    // `last message`: a long run shows boxes (milestones, awards) whose number follows the draws; the
    // box a step ends with is checked without the ones before it.
    const bool last = word == "last" && tail.starts_with("message ");
    if (word == "message" || last) {
        const std::string wanted = last ? tail.substr(std::string_view("message ").size()) : tail;
        auto record = last ? m_prompts.takeNewest() : m_prompts.takeOldest();
        check(record && record->text == wanted, std::string(last ? "last " : "") + "message \"" + wanted + "\", but " +
                                                  (record ? "it was \"" + record->text + "\"" : "there was none"));
        return;
    }
    if (word == "file") {
        expectFile(tail);
        return;
    }
    bool negate = word == "not";
    std::string kind = word;
    std::string target = tail;
    if (negate) {
        std::tie(kind, target) = firstWord(tail);
    }
    if (kind == "live" || kind == "shown" || kind == "enabled") {
        check(condition(kind, target) != negate, (negate ? "not " : "") + kind + " " + target);
        return;
    }
    expectField(rest);
}

// NAME may hold spaces (the history files are named after the player): the test is the last word,
// or what follows the last " = ".
void Runner::expectFile(const std::string& rest) {
    const auto readWhole = [](const fs::path& p) -> std::optional<std::string> {
        forms::Result<std::string> contents = forms::readWholeFile(p);
        if (!contents) {
            return std::nullopt;
        }
        return std::move(contents.value());
    };
    if (const auto equals = rest.rfind(" = "); equals != std::string::npos) {
        const std::string name = trim(rest.substr(0, equals));
        const std::string fixture = trim(rest.substr(equals + 3));
        const auto wanted = readWhole(besideScript(fixture));
        if (!wanted) {
            throw Stop{"no fixture " + fixture};
        }
        const auto actual = readWhole(fs::current_path() / name);
        if (actual && *actual != *wanted && m_options.rewriteExpected) {
            // A change to the game's files made on purpose: the run's file becomes the stored one, and
            // the line says so, for the change to be read in the diff before it is committed.
            std::ofstream stored(besideScript(fixture), std::ios::binary);
            if (!(stored << *actual) || !stored.flush()) {
                throw Stop{"cannot write " + fixture};
            }
            m_out << "wrote " << fixture << " from the run's " << name << "\n";
        }
        const bool same = actual && (*actual == *wanted || m_options.rewriteExpected);
        check(same, "file " + name + " equals " + fixture + ", but " +
                        (actual ? firstDifferingLine(*wanted, *actual) : "there is no file " + name));
        return;
    }
    for (const std::string_view test : {"exists", "missing"}) {
        const std::string ending = " " + std::string(test);
        if (rest.size() > ending.size() && rest.ends_with(ending)) {
            const std::string name = trim(rest.substr(0, rest.size() - ending.size()));
            const fs::path path = fs::current_path() / name;
            // A folder of that name is no file, yet something stands there: neither test holds.
            const bool holds = test == "exists" ? fs::is_regular_file(path) : !fs::exists(path);
            check(holds, "file " + name + " " + std::string(test));
            return;
        }
    }
    throw Stop{"expect file NAME = FIXTURE | exists | missing"};
}

void Runner::set(const std::string& rest) {
    auto equals = rest.find('=');
    if (equals == std::string::npos) {
        throw Stop{"set SCREEN.FIELD[.Property] = TEXT"};
    }
    FieldRef ref = reference(trim(rest.substr(0, equals)), Names::Field);
    std::string text = rest.substr(equals + 1);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    // As the game's code would write it: the screen is created on reference, nested change events run.
    perform(ref.screen, [&] {
        m_registry.dispatch([&] {
        Control& control = m_registry.get(ref.screen).field(ref.field);
        if (ref.cell) {
            if (control.kind() != ControlKind::Grid) {
                throw Stop{control.path() + " is not a grid"};
            }
            forms::as<forms::Grid>(control).setCell(ref.cell->first, ref.cell->second, text);
        } else if (ref.property.empty()) {
            control.setValueText(text);
        } else {
            control.setProperty(ref.property, text);
        }
        });
        return std::string();
    });
}

void Runner::dump(const std::string& rest) {
    const std::string screen = reference(rest, Names::Screen).screen;
    forms::Form* form = m_registry.find(screen);
    if (form == nullptr) {
        throw Stop{screen + " is not live"};
    }
    for (Control* control : form->controls()) {
        if (control->kind() == ControlKind::Grid) {
            auto& grid = forms::as<forms::Grid>(*control);
            for (int r = 0; r < grid.rows(); ++r) {
                for (int c = 0; c < grid.cols(); ++c) {
                    m_out << screen << "." << control->name() << "(" << r << "," << c << ")=" << grid.cell(r, c) << "\n";
                }
            }
            continue;
        }
        m_out << screen << "." << control->name() << "=" << control->value() << "\n";
    }
}

std::span<const Runner::Command> Runner::commands() {
    static constexpr auto kCommands = std::to_array<Command>({
        {"seed",      &Runner::seed          },
        {"draws",     &Runner::draws         },
        {"fractions", &Runner::fractions     },
        {"click",     &Runner::click         },
        {"key",       &Runner::key           },
        {"type",      &Runner::type          },
        {"choose",    &Runner::choose        },
        {"value",     &Runner::value         },
        {"step",      &Runner::step          },
        {"tick",      &Runner::tick          },
        {"show",      &Runner::show          },
        {"set",       &Runner::set           },
        {"answer",    &Runner::answer        },
        {"auto",      &Runner::standingAnswer},
        {"file",      &Runner::file          },
        {"copy",      &Runner::copy          },
        {"expect",    &Runner::expect        },
        {"when",      &Runner::when          },
        {"dump",      &Runner::dump          },
        {"cat",       &Runner::cat           },
        {"snap",      &Runner::snap          },
        {"include",   &Runner::include       },
    });
    return kCommands;
}

void Runner::execute(const std::string& rawLine) {
    auto [name, rest] = firstWord(rawLine);
    if (name.empty() || name[0] == '#') {
        return;
    }
    for (const Command& command : commands()) {
        if (command.name == name) {
            m_line = trim(rawLine);
            m_command = name;
            (this->*command.run)(rest);
            return;
        }
    }
    throw Stop{"unknown command \"" + name + "\""};
}

void Runner::seed(const std::string& rest) {
    const auto value = digitsOnly<std::uint64_t>(rest);
    if (!value) {
        throw Stop{"seed takes a whole number from 0 up, not \"" + rest + "\""};
    }
    m_registry.random().seed(*value);
}

void Runner::draws(const std::string& rest) {
    const auto buckets = everyWord(rest, "draws takes one draw or more", [](const std::string& word) {
        const auto bucket = digitsOnly<int>(word);
        if (!bucket || *bucket < 1) {
            throw Stop{"a draw is a bucket from 1 up, not \"" + word + "\""};
        }
        return *bucket;
    });
    for (const int bucket : buckets) {
        m_registry.random().queueDraw(bucket);
    }
}

void Runner::fractions(const std::string& rest) {
    const auto queued = everyWord(rest, "fractions takes one fraction or more", [](const std::string& word) {
        const auto number = forms::parseNumber(word);
        // The source's own fractions lie in [0, 1); one outside would draw a bucket no 1..N holds.
        if (!number || *number < 0 || *number >= 1) {
            throw Stop{"a fraction is a number from 0 up to below 1, not \"" + word + "\""};
        }
        return *number;
    });
    for (const double fraction : queued) {
        m_registry.random().queueFraction(fraction);
    }
}

void Runner::click(const std::string& rest) {
    FieldRef ref = reference(rest, Names::ControlOrCell);
    perform(ref.screen, [&] {
        return ref.cell ? forms::input::clickCell(m_registry, ref.screen, ref.field, ref.cell->first,
                                                  ref.cell->second)
                        : forms::input::click(m_registry, ref.screen, ref.field);
    });
}

void Runner::key(const std::string& rest) {
    auto& reg = m_registry;
    const auto [target, key] = firstWord(rest);
    const std::string screen = reference(target, Names::Screen).screen;
    if (key.rfind("Alt+", 0) == 0 && key.size() == 5) {
        perform(screen, [&] { return forms::input::accessKey(reg, screen, key[4]); });
        return;
    }
    int code = keyCode(key);
    if (code == forms::kKeyEnter || code == forms::kKeyEscape) {
        perform(screen, [&] { return forms::input::keyPress(reg, screen, code); });
        return;
    }
    // A player's key goes down before it types its character, as on the desktop; the key
    // down may already have put a dialog over the screen, or ended the program, and then
    // nothing takes the character.
    int shift = std::isupper(code) ? 1 : 0;
    perform(screen, [&] { return forms::input::keyDown(reg, screen, std::toupper(code), shift); });
    forms::Form* form = reg.find(screen);
    if (form != nullptr && form->shown() && form->enabled() && !reg.ended()) {
        perform(screen, [&] { return forms::input::keyPress(reg, screen, code); });
    }
}

void Runner::type(const std::string& rest) {
    typeOrChoose(rest, true);
}

void Runner::choose(const std::string& rest) {
    typeOrChoose(rest, false);
}

void Runner::typeOrChoose(const std::string& rest, bool typed) {
    auto [target, text] = firstWord(rest);
    FieldRef ref = reference(target, Names::Control);
    // The text runs to the end of the line, keeping inner spaces.
    std::string full = trim(rest).substr(target.size());
    if (!full.empty() && full.front() == ' ') {
        full.erase(0, 1);
    }
    perform(ref.screen, [&] {
        return typed ? forms::input::type(m_registry, ref.screen, ref.field, full)
                     : forms::input::choose(m_registry, ref.screen, ref.field, full);
    });
}

void Runner::value(const std::string& rest) {
    auto [target, number] = firstWord(rest);
    FieldRef ref = reference(target, Names::Control);
    const int wanted = wholeNumber(number);
    perform(ref.screen, [&] { return forms::input::setValue(m_registry, ref.screen, ref.field, wanted); });
}

void Runner::step(const std::string& rest) {
    auto [target, way] = firstWord(rest);
    FieldRef ref = reference(target, Names::Control);
    if (way != "up" && way != "down") {
        throw Stop{"step SCREEN.CONTROL up|down"};
    }
    const auto direction = way == "up" ? forms::input::Step::Up : forms::input::Step::Down;
    perform(ref.screen, [&] { return forms::input::step(m_registry, ref.screen, ref.field, direction); });
}

void Runner::tick(const std::string& rest) {
    auto& reg = m_registry;
    auto [target, count] = firstWord(rest);
    FieldRef ref = reference(target, Names::Control);
    const auto tickOnce = [&] {
        perform(ref.screen, [&] { return forms::input::tick(reg, ref.screen, ref.field); });
    };
    if (count != "all") {
        const auto times = digitsOnly<int>(count);
        if (!times || *times < 1) {
            throw Stop{"tick SCREEN.TIMER takes a count from 1 up or all, not \"" + count + "\""};
        }
        // Every tick is a player's wait: one the screen or the program no longer allows is refused.
        for (int i = 0; i < *times; ++i) {
            tickOnce();
        }
        return;
    }
    // The first tick is refused as `tick ... 1` would be; after it, the timer has stopped once it is
    // disabled or gone with its screen, or the program has ended.
    tickOnce();
    for (int ticks = 1;; ++ticks) {
        const forms::Form* form = reg.find(ref.screen);
        const Control* timer = form == nullptr ? nullptr : form->findField(ref.field);
        if (timer == nullptr || !timer->enabled() || reg.ended()) {
            return;
        }
        if (ticks >= m_options.mostTicksUntilStopped) {
            throw Stop{timer->path() + " still runs after " + std::to_string(ticks) + " ticks"};
        }
        tickOnce();
    }
}

void Runner::show(const std::string& rest) {
    const std::string screen = reference(rest, Names::Screen).screen;
    perform(screen, [&] {
        m_registry.dispatch([&] { m_registry.show(screen); });
        return std::string();
    });
}

void Runner::answer(const std::string& rest) {
    m_prompts.queueAnswer(yesOrNo(rest));
}

void Runner::standingAnswer(const std::string& rest) {
    m_prompts.setStandingAnswer(yesOrNo(rest));
}

void Runner::file(const std::string& rest) {
    if (rest.empty()) {
        throw Stop{"file PATH|cancel"};
    }
    m_prompts.queueFile(rest == "cancel" ? std::nullopt : std::optional<std::string>(rest));
}

void Runner::copy(const std::string& rest) {
    auto [fixture, name] = firstWord(rest);
    if (fixture.empty()) {
        throw Stop{"copy FIXTURE [NAME]"};
    }
    const fs::path from = besideScript(fixture);
    if (!fs::is_regular_file(from)) {
        throw Stop{"no fixture " + fixture};
    }
    const std::string to = name.empty() ? from.filename().string() : name;
    std::error_code error;
    fs::copy_file(from, fs::current_path() / to, fs::copy_options::overwrite_existing, error);
    if (error) {
        throw Stop{"cannot copy " + fixture + " to " + to + ": " + error.message()};
    }
}

void Runner::cat(const std::string& rest) {
    if (rest.empty()) {
        throw Stop{"cat NAME"};
    }
    // A folder opens as a stream that reads nothing: only a file is printed.
    const fs::path path = fs::current_path() / rest;
    std::ifstream in(path, std::ios::binary);
    if (!fs::is_regular_file(path) || !in) {
        throw Stop{"no file " + rest};
    }
    m_out << in.rdbuf() << "\n";
}

void Runner::snap(const std::string& rest) {
    if (rest.empty()) {
        throw Stop{"snap NAME"};
    }
    // Pictures are taken only when asked for with --gui and --snaps; elsewhere the line takes none.
    if (m_view == nullptr || m_options.snapsFolder.empty()) {
        return;
    }
    m_view->sync();
    if (const std::string why = m_view->snap(m_options.snapsFolder, rest); !why.empty()) {
        throw Stop{"snap " + rest + ": " + why};
    }
}

void Runner::include(const std::string& rest) {
    if (rest.empty()) {
        throw Stop{"include FILE"};
    }
    if (m_places.size() > kMostNestedIncludes) {
        throw Stop{"includes nested deeper than " + std::to_string(kMostNestedIncludes) + " (a script that includes itself?)"};
    }
    runScriptLines(fs::absolute(besideScript(rest)));
}

// Runs a script's lines, the runner's place pointing at each in turn. A failure leaves the place at
// the failing line, for the report.
void Runner::runScriptLines(const fs::path& script) {
    std::ifstream in(script);
    if (!in) {
        throw Stop{"cannot open " + script.string()};
    }
    m_places.push_back({script, 0});
    std::string line;
    while (std::getline(in, line)) {
        ++m_places.back().line;
        execute(line);
        if (m_view != nullptr) {
            m_view->sync();
        }
    }
    m_places.pop_back();
}

Runner::Runner(fs::path script, std::ostream& out, const Options& options)
    : m_script(fs::absolute(std::move(script))),
      m_out(out),
      m_options(options),
      m_view(options.view),
      m_home(fs::current_path()) {
    m_work = newWorkingFolder();
    fs::current_path(m_work);
    m_scope.emplace(m_registry);
    m_registry.setPrompts(&m_prompts);
    m_registry.random().seed(1);
    app::registerScreens(m_registry);
    app::startGame(m_registry);
    if (m_view != nullptr) {
        m_view->attach(m_registry);
    }
}

Runner::~Runner() {
    if (m_view != nullptr) {
        m_view->detach();
    }
    fs::current_path(m_home);
    if (m_options.keepFolder) {
        m_out << "working folder kept: " << m_work.string() << "\n";
    } else {
        std::error_code ignored;
        fs::remove_all(m_work, ignored);
    }
}

Outcome Runner::run() {
    try {
        runScriptLines(m_script);
        // A draw or an answer queued for something that never came: the line that queued it did nothing.
        if (m_registry.random().hasQueued()) {
            throw Stop{"the script ended with queued draws or fractions never drawn"};
        }
        if (m_prompts.pendingAnswers() > 0) {
            throw Stop{"the script ended with " + std::to_string(m_prompts.pendingAnswers()) +
                       " queued answers never asked for"};
        }
    } catch (const Stop& stop) {
        check(false, stop.why);
    } catch (const std::exception& error) {
        check(false, std::string("error: ") + error.what());
    }
    return m_outcome;
}

bool Runner::runLine(const std::string& line) {
    const int failedBefore = m_outcome.failed;
    try {
        execute(line);
        if (m_view != nullptr) {
            m_view->sync();
        }
    } catch (const Stop& stop) {
        check(false, stop.why);
    } catch (const std::exception& error) {
        check(false, std::string("error: ") + error.what());
    }
    return m_outcome.failed == failedBefore;
}

Outcome runScript(const fs::path& script, std::ostream& out, const Options& options) {
    if (!std::ifstream(script)) {
        out << script.string() << ": cannot open\n";
        return {0, 1};
    }
    std::optional<Runner> runner;
    try {
        runner.emplace(script, out, options);
    } catch (const forms::FileError& error) {
        out << script.string() << ": " << error.what() << "\n";
        return {0, 1};
    }
    return runner->run();
}

Session::Session(const fs::path& base, std::ostream& out, const Options& options)
    : m_runner(std::make_unique<Runner>(base, out, options)) {}

Session::~Session() = default;

bool Session::run(const std::string& line) {
    return m_runner->runLine(line);
}

forms::ScreenRegistry& Session::registry() {
    return m_runner->registry();
}

void Session::attachView(ViewHooks& view) {
    m_runner->attachView(view);
}

const Outcome& Session::outcome() const {
    return m_runner->outcome();
}

}  // namespace scenario

// The scenario runner's commands: actions as a player, arranged state, and expectations.
#include "scenario.h"

#include "app/screens.h"
#include "forms/controls.h"
#include "forms/errors.h"
#include "forms/input.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <regex>
#include <span>
#include <sstream>
#include <tuple>
#include <vector>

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

// SCREEN.FIELD, SCREEN.FIELD.Property, SCREEN.GRID(ROW,COL)
struct FieldRef {
    std::string screen;
    std::string field;
    std::optional<std::pair<int, int>> cell;
    std::string property;  // empty: the main property
};

FieldRef parseRef(const std::string& text) {
    static const std::regex pattern(R"(^(\w+)(?:\.(\w+)(?:\((\d+),\s*(\d+)\))?(?:\.(\w+))?)?$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        throw Stop{"cannot read the field reference \"" + text + "\""};
    }
    FieldRef ref{match[1], match[2], std::nullopt, match[5]};
    if (match[3].matched) {
        ref.cell = std::make_pair(std::stoi(match[3]), std::stoi(match[4]));
    }
    return ref;
}

class Runner {
public:
    Runner(fs::path script, std::ostream& out, const Options& options)
        : m_script(std::move(script)), m_out(out), m_options(options) {}

    Outcome run();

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
    void dump(const std::string& screen);
    void cat(const std::string& rest);
    void snap(const std::string& rest);
    void include(const std::string& rest);

    void expectField(const std::string& rest);
    void expectFile(const std::string& rest);
    void typeOrChoose(const std::string& rest, bool typed);
    void check(bool ok, const std::string& what);
    void act(const std::string& refusal);
    bool condition(const std::string& kind, const std::string& target);
    Control& liveField(const FieldRef& ref);
    std::string read(const FieldRef& ref);
    // A file named relative to the script being run (an included script's own folder for its lines).
    fs::path besideScript(const std::string& name) const {
        return (m_places.empty() ? m_script : m_places.back().script).parent_path() / name;
    }

    fs::path m_script;
    std::ostream& m_out;
    const Options& m_options;
    forms::ScreenRegistry m_registry;
    forms::ScriptedPrompts m_prompts;
    Outcome m_outcome;
    std::vector<Place> m_places;
};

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
    FieldRef ref = parseRef(target);
    forms::Form* form = m_registry.find(ref.screen);
    if (kind == "live") {
        return form != nullptr;
    }
    if (kind == "shown") {
        return form != nullptr && form->shown();
    }
    if (kind == "enabled") {
        if (!ref.field.empty()) {
            return forms::input::usable(m_registry, ref.screen, ref.field);
        }
        return form != nullptr && form->shown() && form->enabled();
    }
    throw Stop{"unknown condition \"" + kind + "\""};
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
    if (condition(kind, trim(target)) != negate) {
        execute(trim(rest.substr(colon + 1)));
    }
}

void Runner::expectField(const std::string& rest) {
    static const std::regex pattern(R"(^(\S+)\s*(=|!=|~)\s?(.*)$)");
    std::smatch match;
    if (!std::regex_match(rest, match, pattern)) {
        throw Stop{"cannot read the expectation \"" + rest + "\""};
    }
    std::string actual = read(parseRef(match[1]));
    std::string op = match[2];
    std::string wanted = match[3];
    bool ok = op == "=" ? actual == wanted
                        : op == "!=" ? actual != wanted : std::regex_match(actual, std::regex(wanted, std::regex::ECMAScript));
    check(ok, std::string(match[1]) + " " + op + " \"" + wanted + "\", but it is \"" + actual + "\"");
}

void Runner::expect(const std::string& rest) {
    auto [word, tail] = firstWord(rest);
    if (word == "ended") {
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
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    };
    if (const auto equals = rest.rfind(" = "); equals != std::string::npos) {
        const std::string name = trim(rest.substr(0, equals));
        const std::string fixture = trim(rest.substr(equals + 3));
        const auto wanted = readWhole(besideScript(fixture));
        if (!wanted) {
            throw Stop{"no fixture " + fixture};
        }
        const auto actual = readWhole(fs::current_path() / name);
        check(actual && *actual == *wanted, "file " + name + " equals " + fixture);
        return;
    }
    for (const std::string_view test : {"exists", "missing"}) {
        const std::string ending = " " + std::string(test);
        if (rest.size() > ending.size() && rest.ends_with(ending)) {
            const std::string name = trim(rest.substr(0, rest.size() - ending.size()));
            check(fs::exists(fs::current_path() / name) == (test == "exists"), "file " + name + " " + std::string(test));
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
    FieldRef ref = parseRef(trim(rest.substr(0, equals)));
    std::string text = rest.substr(equals + 1);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    // As the game's code would write it: the screen is created on reference, nested change events run.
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
}

void Runner::dump(const std::string& screen) {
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
            (this->*command.run)(rest);
            return;
        }
    }
    throw Stop{"unknown command \"" + name + "\""};
}

void Runner::seed(const std::string& rest) {
    m_registry.random().seed(std::stoull(rest));
}

void Runner::draws(const std::string& rest) {
    std::istringstream values(rest);
    std::string value;
    while (values >> value) {
        m_registry.random().queueDraw(wholeNumber(value));
    }
}

void Runner::fractions(const std::string& rest) {
    std::istringstream values(rest);
    std::string value;
    while (values >> value) {
        auto number = forms::parseNumber(value);
        if (!number) {
            throw Stop{"\"" + value + "\" is not a number"};
        }
        m_registry.random().queueFraction(*number);
    }
}

void Runner::click(const std::string& rest) {
    FieldRef ref = parseRef(rest);
    act(ref.cell ? forms::input::clickCell(m_registry, ref.screen, ref.field, ref.cell->first, ref.cell->second)
                 : forms::input::click(m_registry, ref.screen, ref.field));
}

void Runner::key(const std::string& rest) {
    auto& reg = m_registry;
    auto [screen, key] = firstWord(rest);
    if (key.rfind("Alt+", 0) == 0 && key.size() == 5) {
        act(forms::input::accessKey(reg, screen, key[4]));
        return;
    }
    int code = keyCode(key);
    if (code == forms::kKeyEnter || code == forms::kKeyEscape) {
        act(forms::input::keyPress(reg, screen, code));
        return;
    }
    // A player's key goes down before it types its character, as on the desktop; the key
    // down may already have put a dialog over the screen, which then takes no character.
    int shift = std::isupper(code) ? 1 : 0;
    act(forms::input::keyDown(reg, screen, std::toupper(code), shift));
    forms::Form* form = reg.find(screen);
    if (form != nullptr && form->shown() && form->enabled()) {
        act(forms::input::keyPress(reg, screen, code));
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
    FieldRef ref = parseRef(target);
    // The text runs to the end of the line, keeping inner spaces.
    std::string full = trim(rest).substr(target.size());
    if (!full.empty() && full.front() == ' ') {
        full.erase(0, 1);
    }
    act(typed ? forms::input::type(m_registry, ref.screen, ref.field, full)
              : forms::input::choose(m_registry, ref.screen, ref.field, full));
}

void Runner::value(const std::string& rest) {
    auto [target, number] = firstWord(rest);
    FieldRef ref = parseRef(target);
    act(forms::input::setValue(m_registry, ref.screen, ref.field, wholeNumber(number)));
}

void Runner::step(const std::string& rest) {
    auto [target, way] = firstWord(rest);
    FieldRef ref = parseRef(target);
    if (way != "up" && way != "down") {
        throw Stop{"step SCREEN.CONTROL up|down"};
    }
    act(forms::input::step(m_registry, ref.screen, ref.field,
                           way == "up" ? forms::input::Step::Up : forms::input::Step::Down));
}

void Runner::tick(const std::string& rest) {
    auto& reg = m_registry;
    auto [target, count] = firstWord(rest);
    FieldRef ref = parseRef(target);
    bool all = count == "all";
    int times = all ? 1'000'000 : std::stoi(count.empty() ? "1" : count);
    for (int i = 0; i < times; ++i) {
        forms::Form* form = reg.find(ref.screen);
        if (form == nullptr) {
            if (all) {
                break;
            }
            throw Stop{ref.screen + " is not live"};
        }
        Control* timer = form->findField(ref.field);
        if (all && (timer == nullptr || !timer->enabled())) {
            break;
        }
        act(forms::input::tick(reg, ref.screen, ref.field));
        if (reg.ended()) {
            break;
        }
    }
}

void Runner::show(const std::string& rest) {
    m_registry.dispatch([&] { m_registry.show(rest); });
}

void Runner::answer(const std::string& rest) {
    m_prompts.queueAnswer(yesOrNo(rest));
}

void Runner::standingAnswer(const std::string& rest) {
    m_prompts.setStandingAnswer(yesOrNo(rest));
}

void Runner::file(const std::string& rest) {
    m_prompts.queueFile(rest == "cancel" ? std::nullopt : std::optional<std::string>(rest));
}

void Runner::copy(const std::string& rest) {
    auto [fixture, name] = firstWord(rest);
    fs::path from = besideScript(fixture);
    fs::copy_file(from, fs::current_path() / (name.empty() ? from.filename().string() : name),
                  fs::copy_options::overwrite_existing);
}

void Runner::cat(const std::string& rest) {
    std::ifstream in(fs::current_path() / rest, std::ios::binary);
    if (!in) {
        throw Stop{"no file " + rest};
    }
    m_out << in.rdbuf() << "\n";
}

void Runner::snap(const std::string& rest) {
    if (m_options.view != nullptr && !m_options.snapsFolder.empty()) {
        m_options.view->sync();
        m_options.view->snap(m_options.snapsFolder, rest);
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
        if (m_options.view != nullptr) {
            m_options.view->sync();
        }
    }
    m_places.pop_back();
}

Outcome Runner::run() {
    std::ifstream in(m_script);
    if (!in) {
        m_out << m_script.string() << ": cannot open\n";
        return {0, 1};
    }
    m_script = fs::absolute(m_script);
    fs::path home = fs::current_path();
    fs::path work = fs::temp_directory_path() / ("veltrick-scenario-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(std::rand()));
    fs::create_directories(work);
    fs::current_path(work);

    forms::ScreenRegistry::Scope scope(m_registry);
    m_registry.setPrompts(&m_prompts);
    m_registry.random().seed(1);
    app::registerScreens(m_registry);
    app::startGame(m_registry);
    if (m_options.view != nullptr) {
        m_options.view->attach(m_registry);
    }

    try {
        runScriptLines(m_script);
    } catch (const Stop& stop) {
        check(false, stop.why);
    } catch (const std::exception& error) {
        check(false, std::string("error: ") + error.what());
    }
    if (m_options.view != nullptr) {
        m_options.view->detach();
    }
    fs::current_path(home);
    if (m_options.keepFolder) {
        m_out << "working folder kept: " << work.string() << "\n";
    } else {
        std::error_code ignored;
        fs::remove_all(work, ignored);
    }
    return m_outcome;
}

}  // namespace

Outcome runScript(const fs::path& script, std::ostream& out, const Options& options) {
    Runner runner(script, out, options);
    return runner.run();
}

}  // namespace scenario

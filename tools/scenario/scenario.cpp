// The scenario runner's commands: actions as a player, arranged state, and expectations.
#include "scenario.h"

#include "app/screens.h"
#include "forms/controls.h"
#include "forms/errors.h"
#include "forms/input.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <cctype>
#include <cstdlib>
#include <tuple>
#include <unistd.h>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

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
    void execute(const std::string& line);
    void when(const std::string& rest);
    void expect(const std::string& rest);
    void expectField(const std::string& rest);
    void check(bool ok, const std::string& what);
    void act(const std::string& refusal);
    void set(const std::string& rest);
    void dump(const std::string& screen);
    bool condition(const std::string& kind, const std::string& target);
    Control& liveField(const FieldRef& ref);
    std::string read(const FieldRef& ref);
    fs::path besideScript(const std::string& name) const { return m_script.parent_path() / name; }

    fs::path m_script;
    std::ostream& m_out;
    const Options& m_options;
    forms::ScreenRegistry m_registry;
    forms::ScriptedPrompts m_prompts;
    Outcome m_outcome;
    int m_lineNumber = 0;
};

void Runner::check(bool ok, const std::string& what) {
    if (ok) {
        ++m_outcome.passed;
    } else {
        ++m_outcome.failed;
        m_out << m_script.filename().string() << ":" << m_lineNumber << ": FAILED " << what << "\n";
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
    if (word == "message") {
        auto record = m_prompts.takeOldest();
        check(record && record->text == tail,
              "message \"" + tail + "\", but " + (record ? "it was \"" + record->text + "\"" : "there was none"));
        return;
    }
    if (word == "file") {
        auto [name, test] = firstWord(tail);
        fs::path path = fs::current_path() / name;
        if (test == "exists" || test == "missing") {
            check(fs::exists(path) == (test == "exists"), "file " + name + " " + test);
            return;
        }
        auto [op, fixture] = firstWord(test);
        if (op != "=") {
            throw Stop{"expect file NAME = FIXTURE | exists | missing"};
        }
        auto slurp = [](const fs::path& p) -> std::optional<std::string> {
            std::ifstream in(p, std::ios::binary);
            if (!in) {
                return std::nullopt;
            }
            std::stringstream buffer;
            buffer << in.rdbuf();
            return buffer.str();
        };
        auto actual = slurp(path);
        auto wanted = slurp(besideScript(fixture));
        if (!wanted) {
            throw Stop{"no fixture " + fixture};
        }
        check(actual && *actual == *wanted, "file " + name + " equals " + fixture);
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

void Runner::execute(const std::string& rawLine) {
    auto [command, rest] = firstWord(rawLine);
    if (command.empty() || command[0] == '#') {
        return;
    }
    auto& reg = m_registry;
    if (command == "seed") {
        reg.random().seed(std::stoull(rest));
    } else if (command == "draws" || command == "fractions") {
        std::istringstream values(rest);
        std::string value;
        while (values >> value) {
            auto number = forms::parseNumber(value);
            if (!number) {
                throw Stop{"\"" + value + "\" is not a number"};
            }
            if (command == "draws") {
                reg.random().queueDraw(static_cast<int>(*number));
            } else {
                reg.random().queueFraction(*number);
            }
        }
    } else if (command == "click") {
        FieldRef ref = parseRef(rest);
        act(ref.cell ? forms::input::clickCell(reg, ref.screen, ref.field, ref.cell->first, ref.cell->second)
                     : forms::input::click(reg, ref.screen, ref.field));
    } else if (command == "key") {
        auto [screen, key] = firstWord(rest);
        if (key.rfind("Alt+", 0) == 0 && key.size() == 5) {
            act(forms::input::accessKey(reg, screen, key[4]));
        } else {
            int code = keyCode(key);
            if (code == forms::kKeyEnter || code == forms::kKeyEscape) {
                act(forms::input::keyPress(reg, screen, code));
            } else {
                // A player's key goes down before it types its character, as on the desktop; the key
                // down may already have put a dialog over the screen, which then takes no character.
                int shift = std::isupper(code) ? 1 : 0;
                act(forms::input::keyDown(reg, screen, std::toupper(code), shift));
                forms::Form* form = reg.find(screen);
                if (form != nullptr && form->shown() && form->enabled()) {
                    act(forms::input::keyPress(reg, screen, code));
                }
            }
        }
    } else if (command == "type" || command == "choose") {
        auto [target, text] = firstWord(rest);
        FieldRef ref = parseRef(target);
        // The text runs to the end of the line, keeping inner spaces.
        std::string full = trim(rest).substr(target.size());
        if (!full.empty() && full.front() == ' ') {
            full.erase(0, 1);
        }
        act(command == "type" ? forms::input::type(reg, ref.screen, ref.field, full)
                              : forms::input::choose(reg, ref.screen, ref.field, full));
    } else if (command == "value") {
        auto [target, number] = firstWord(rest);
        FieldRef ref = parseRef(target);
        auto value = forms::parseNumber(number);
        if (!value) {
            throw Stop{"\"" + number + "\" is not a number"};
        }
        act(forms::input::setValue(reg, ref.screen, ref.field, static_cast<int>(*value)));
    } else if (command == "tick") {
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
    } else if (command == "show") {
        reg.dispatch([&] { reg.show(rest); });
    } else if (command == "set") {
        set(rest);
    } else if (command == "answer") {
        m_prompts.queueAnswer(rest == "yes" ? forms::Answer::Yes : forms::Answer::No);
    } else if (command == "auto") {
        m_prompts.setStandingAnswer(rest == "yes" ? forms::Answer::Yes : forms::Answer::No);
    } else if (command == "file") {
        m_prompts.queueFile(rest == "cancel" ? std::nullopt : std::optional<std::string>(rest));
    } else if (command == "copy") {
        auto [fixture, name] = firstWord(rest);
        fs::path from = besideScript(fixture);
        fs::copy_file(from, fs::current_path() / (name.empty() ? from.filename().string() : name),
                      fs::copy_options::overwrite_existing);
    } else if (command == "expect") {
        expect(rest);
    } else if (command == "when") {
        when(rest);
    } else if (command == "dump") {
        dump(rest);
    } else if (command == "cat") {
        std::ifstream in(fs::current_path() / rest, std::ios::binary);
        if (!in) {
            throw Stop{"no file " + rest};
        }
        m_out << in.rdbuf() << "\n";
    } else if (command == "snap") {
        if (m_options.view != nullptr && !m_options.snapsFolder.empty()) {
            m_options.view->sync();
            m_options.view->snap(m_options.snapsFolder, rest);
        }
    } else {
        throw Stop{"unknown command \"" + command + "\""};
    }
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

    std::string line;
    while (std::getline(in, line)) {
        ++m_lineNumber;
        try {
            execute(line);
            if (m_options.view != nullptr) {
                m_options.view->sync();
            }
        } catch (const Stop& stop) {
            check(false, stop.why);
            break;
        } catch (const std::exception& error) {
            check(false, std::string("error: ") + error.what());
            break;
        }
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

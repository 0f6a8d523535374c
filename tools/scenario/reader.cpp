// Reading a script whole before it runs: each line's command, numbers and names, the included scripts with it.
#include "reader.h"

#include "forms/assert.h"
#include "forms/control.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/input.h"
#include "forms/textfile.h"
#include "screens/screens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string_view>
#include <system_error>

namespace scenario {

namespace fs = std::filesystem;
using forms::Control;
using forms::ControlKind;

namespace {

// Scripts include scripts; deeper than this is a script that includes itself.
constexpr std::size_t kMostNestedIncludes = 16;
// A `when` runs one command, which may be a `when` again; a line nesting more is a generator's mistake, and
// each level is read with the rest of its line.
constexpr int kMostNestedWhens = 8;
// What a script asks the runner to do, every include spelled out as often as it stands: the ten seasons
// run about 40,000 lines. Each line read stays in memory until the script ends.
constexpr std::size_t kMostLinesRun = 250'000;
// A script is the runner's input, not a game file, so the game's cap on the files it reads is not its own;
// a generated season is 0.3 MiB. The cap holds for a script and all it includes together, each read once
// (a script reached by two paths, through a link, is read under each).
constexpr std::size_t kMostScriptMebibytes = 16;

// The text without the blanks at either end, as a view of it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string trim(const std::string& text) {
    return std::string(trimmed(text));
}

// Splits off the first word.
std::pair<std::string, std::string> firstWord(const std::string& text) {
    const std::string t = trim(text);
    const auto space = t.find_first_of(" \t");
    if (space == std::string::npos) {
        return {t, ""};
    }
    return {t.substr(0, space), trim(t.substr(space + 1))};
}

// The text after a separator (a command's target, `message`, or `=`): one space parts them and is
// dropped; a tab or a second space is the text's own. The one rule for where every TEXT starts.
std::string afterOneSpace(std::string text) {
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}

// The TEXT after the first word of `text` (the control of `type` and `choose`, the `message` of `expect`),
// which ends at a space or a tab, by the one rule.
std::string textAfterWord(std::string_view text) {
    return afterOneSpace(std::string(text.substr(std::min(text.find_first_of(" \t"), text.size()))));
}

// Whether a text is one digit or more and nothing else.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Each number has one written form: no 0 before the first digit but in 0 itself, no 0 ending the digits
// after a point, and no minus before 0. A number in digits written another way ("07", "-0", "0.50", "0.0")
// stops the line, naming its form; any other text is left to the reading of its command.
void refuseAnotherForm(const std::string& text) {
    std::string_view rest = text;
    const bool minus = rest.starts_with('-');
    rest.remove_prefix(minus ? 1 : 0);
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    std::string_view part = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    if (!allDigits(whole) || (point != std::string_view::npos && !allDigits(part))) {
        return;
    }
    std::string form(whole.substr(std::min(whole.find_first_not_of('0'), whole.size() - 1)));
    part = part.substr(0, part.find_last_not_of('0') + 1);
    if (!part.empty()) {
        form += "." + std::string(part);
    }
    if (minus && form != "0") {
        form.insert(0, "-");
    }
    if (form != text) {
        throw Stop{"\"" + text + "\" is " + form + " written another way: a number has one written form"};
    }
}

// A whole number written in digits alone (after a minus sign where T takes one), in its one form: "5x",
// "2.0", "+1", "1e1", a number T cannot hold or nothing at all is no number, never the part of it that
// reads, and "07" or "-0" stops the line.
template <class T>
std::optional<T> digitsOnly(const std::string& text) {
    refuseAnotherForm(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// A fraction as the random source draws it, from 0 up to below 1, written as 0 or as 0, a point and digits
// in its one form ("0", "0.25"): "+0.5", ".5", "5.", "5e-1" and one of 1 or more are no fraction. The
// source holds it as a double, so one written below 1 that a double holds as 1, or above 0 that a double
// cannot hold, is refused for that.
double decimalFraction(const std::string& text) {
    refuseAnotherForm(text);
    const std::size_t point = text.find('.');
    if (text.substr(0, point) != "0" || (point != std::string::npos && !allDigits(text.substr(point + 1)))) {
        throw Stop{"a fraction is a decimal number from 0 up to below 1, not \"" + text + "\""};
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    VELTRICK_ASSERT(stop == text.data() + text.size());
    if (error == std::errc::result_out_of_range) {
        throw Stop{"\"" + text + "\" is above 0, but too small for a double, which holds fractions: it would be 0"};
    }
    if (value >= 1) {
        std::array<char, 32> largest{};
        const auto written = std::to_chars(largest.data(), largest.data() + largest.size(), std::nextafter(1.0, 0.0));
        throw Stop{"\"" + text + "\" is below 1, but a double, which holds fractions, would make it 1; the " +
                   "largest fraction a double holds is " + std::string(largest.data(), written.ptr)};
    }
    return value;
}

// Every word of a line, each read by `read` (which stops at one it cannot take), one word at least.
template <class Read>
std::vector<double> everyWord(const std::string& rest, const std::string& whenNone, Read read) {
    std::istringstream words(rest);
    std::vector<double> values;
    for (std::string word; words >> word;) {
        values.push_back(read(word));
    }
    if (values.empty()) {
        throw Stop{whenNone};
    }
    return values;
}

forms::Answer yesOrNo(const std::string& text) {
    if (text == "yes") {
        return forms::Answer::Yes;
    }
    if (text == "no") {
        return forms::Answer::No;
    }
    throw Stop{"an answer is yes or no, not \"" + text + "\""};
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Reads a run of word characters from `at`; empty when there is none.
std::string wordAt(const std::string& text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isWordChar(text[at])) {
        ++at;
    }
    return text.substr(start, at - start);
}

// One to nine digits from `at` (nine, so a row number never overflows on its way in).
std::optional<int> cellNumberAt(const std::string& text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    // A number in its one form: no 0 before its first digit but in 0 itself.
    if (at == start || at - start > 9 || (at - start > 1 && text[start] == '0')) {
        return std::nullopt;
    }
    return std::stoi(text.substr(start, at - start));
}

// SCREEN[.FIELD[(ROW,COL)][.Property]], read a character at a time: no line, however long, makes the
// reading recurse.
std::optional<FieldRef> parseReference(const std::string& text) {
    FieldRef ref;
    ref.written = text;
    std::size_t at = 0;
    ref.screen = wordAt(text, at);
    if (ref.screen.empty()) {
        return std::nullopt;
    }
    if (at < text.size()) {
        if (text[at++] != '.' || (ref.field = wordAt(text, at)).empty()) {
            return std::nullopt;
        }
        if (at < text.size() && text[at] == '(') {
            ++at;
            // One written form, (ROW,COL) with no blank, alike in every command that names a cell.
            const auto row = cellNumberAt(text, at);
            if (!row || at >= text.size() || text[at++] != ',') {
                return std::nullopt;
            }
            const auto col = cellNumberAt(text, at);
            if (!col || at >= text.size() || text[at++] != ')') {
                return std::nullopt;
            }
            ref.cell = std::make_pair(*row, *col);
        }
        if (at < text.size() && (text[at++] != '.' || (ref.property = wordAt(text, at)).empty())) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return ref;
}

// Every screen as its design builds it, made once, outside any registry: no load handler runs, and the
// game being played never sees them. What a line may name on a screen is read here, live or not.
const forms::Form* designOf(std::string_view screen) {
    static std::map<std::string, std::unique_ptr<forms::Form>, std::less<>> designs;
    if (const auto found = designs.find(screen); found != designs.end()) {
        return found->second.get();
    }
    for (const app::ScreenEntry& entry : app::screenTable()) {
        if (entry.name == screen) {
            return designs.emplace(std::string(screen), entry.make()).first->second.get();
        }
    }
    return nullptr;
}

// What a command's reference may name: each command takes only the forms it can carry out, so a
// property or a cell it would drop is refused instead.
enum class Names {
    Screen,         // SCREEN
    Control,        // SCREEN.CONTROL
    ControlOrCell,  // SCREEN.CONTROL or SCREEN.GRID(ROW,COL)
    Field,          // SCREEN.CONTROL, SCREEN.CONTROL.Property or SCREEN.GRID(ROW,COL)
    Read,           // as Field, and SCREEN.Caption for the window's caption: what `expect` reads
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
    case Names::Read:
        return "SCREEN.CONTROL[.Property] or SCREEN.GRID(ROW,COL)";
    }
    return {};
}

// The property of that name among the control's own and the common ones; nullptr when it has none.
const forms::Property* findProperty(const Control& control, std::string_view name) {
    for (const auto& table : {control.ownProperties(), forms::commonProperties()}) {
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const forms::Property& property) { return property.name == name; });
        if (found != table.end()) {
            return &*found;
        }
    }
    return nullptr;
}

// Reads a reference as `names` allows, naming only a screen the game has and a control, cell and
// property its design has; anything else stops the line. Returns the control named, if any.
FieldRef reference(const std::string& text, Names names, const std::string& command,
                   const Control** named = nullptr, std::string_view wanted = "field") {
    const std::optional<FieldRef> read = parseReference(text);
    if (!read) {
        throw Stop{"cannot read the reference \"" + text + "\""};
    }
    const FieldRef& ref = *read;
    const forms::Form* design = designOf(ref.screen);
    if (design == nullptr) {
        throw Stop{"there is no screen " + ref.screen};
    }
    if (ref.cell && !ref.property.empty()) {
        throw Stop{"a grid cell has no property, only its text: \"" + text + "\""};
    }
    const bool fits = names == Names::Screen
                          ? ref.field.empty()
                          : !ref.field.empty() && (!ref.cell || names != Names::Control) &&
                                (ref.property.empty() || names == Names::Field || names == Names::Read);
    if (!fits) {
        throw Stop{command + " takes " + std::string(namesWanted(names)) + ", not \"" + text + "\""};
    }
    if (ref.field.empty()) {
        return ref;
    }
    const Control* control = design->findField(ref.field);
    if (control == nullptr) {
        // SCREEN.Caption is the window's caption, since no control is named so.
        if (names == Names::Read && ref.field == "Caption" && !ref.cell && ref.property.empty()) {
            FieldRef caption = ref;
            caption.windowCaption = true;
            return caption;
        }
        throw Stop{ref.screen + " has no " + std::string(wanted) + " " + ref.field};
    }
    if (ref.cell && control->kind() != ControlKind::Grid) {
        throw Stop{control->path() + " is not a grid"};
    }
    if (!ref.property.empty() && findProperty(*control, ref.property) == nullptr) {
        throw Stop{control->path() + " has no property " + ref.property};
    }
    if (named != nullptr) {
        *named = control;
    }
    return ref;
}

// What the action can do to the control's kind, read from the screen's design: a line behind a `when` is
// refused as it would be at the top.
void refuseKind(const Control& control, forms::input::Action action) {
    if (std::string why = forms::input::kindRefusal(control, action); !why.empty()) {
        throw Stop{why};
    }
}

// A path a line names (a NAME, a FIXTURE, an included FILE, a `file` answer), read whole: the system ends a
// path at its first NUL, so one holding a NUL would name another file, cut short there.
const std::string& wholePath(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        throw Stop{"\"" + path + "\" holds a NUL, which ends a path: no file has that name"};
    }
    return path;
}

// A NAME of the working folder (or of the snaps folder, for `snap`), read whole.
std::string fileName(const std::string& name, const std::string& usage) {
    if (name.empty()) {
        throw Stop{usage};
    }
    if (!staysInside(wholePath(name))) {
        throw Stop{"\"" + name + "\" is no file name inside its folder (no \".\" or \"..\" part, and no \"/\" at "
                   "either end)"};
    }
    return name;
}

// The next line of a script's text, taken off it: "\n", "\r\n" and a lone "\r" each end one.
std::string_view nextLine(std::string_view& text) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    std::size_t ending = end == text.size() ? 0 : 1;
    if (text.substr(end).starts_with("\r\n")) {
        ending = 2;
    }
    text.remove_prefix(end + ending);
    return line;
}

// The lines a line asks the runner to run: itself, and an included script's, behind a `when` too.
std::size_t linesRunBy(const ReadLine& line) {
    std::size_t lines = 1;
    for (const ReadLine* at = &line; at != nullptr; at = at->then.get()) {
        lines += at->included != nullptr ? at->included->linesRun : 0;
    }
    return lines;
}

// A script that opened but cannot be read, and why.
Stop unreadable(const fs::path& path, const std::string& why) {
    return Stop{"cannot read " + path.string() + ": " + why};
}

// A script's text; a script that cannot be read stops the reading, saying why.
std::string scriptText(const fs::path& path) {
    Unread unread;
    std::optional<std::string> text = inputText(path, kMostScriptMebibytes, "a script", unread);
    if (!text) {
        throw unread.opened ? unreadable(path, unread.why)
                            : Stop{"cannot open " + path.string() + ": " + unread.why};
    }
    return std::move(*text);
}

class Reader {
public:
    Reader(std::vector<Place>& places, const Reading& reading) : m_places(places), m_reading(reading) {}

    std::shared_ptr<const Script> script(const fs::path& path);
    // Reads a line from a view of it: a `when` hands its command on without a copy.
    std::optional<ReadLine> line(std::string_view text, const fs::path& base);

private:
    using Read = void (Reader::*)(ReadLine& line, const std::string& rest);
    struct Word {
        std::string_view name;
        Command command;
        Read read;
        bool acts;  // an action on the game, or a check of it
    };
    static std::span<const Word> words();

    void seed(ReadLine& line, const std::string& rest);
    void draws(ReadLine& line, const std::string& rest);
    void fractions(ReadLine& line, const std::string& rest);
    void click(ReadLine& line, const std::string& rest);
    void key(ReadLine& line, const std::string& rest);
    void typeOrChoose(ReadLine& line, const std::string& rest);
    void value(ReadLine& line, const std::string& rest);
    void step(ReadLine& line, const std::string& rest);
    void tick(ReadLine& line, const std::string& rest);
    void screenOnly(ReadLine& line, const std::string& rest);
    void set(ReadLine& line, const std::string& rest);
    void answer(ReadLine& line, const std::string& rest);
    void file(ReadLine& line, const std::string& rest);
    void copy(ReadLine& line, const std::string& rest);
    void expect(ReadLine& line, const std::string& rest);
    void expectField(ReadLine& line, const std::string& rest);
    void expectFile(ReadLine& line, const std::string& rest);
    void when(ReadLine& line, const std::string& rest);
    void cat(ReadLine& line, const std::string& rest);
    void snap(ReadLine& line, const std::string& rest);
    void include(ReadLine& line, const std::string& rest);

    Condition condition(bool negate, const std::string& kind, const std::string& target);
    std::shared_ptr<const Pattern> compiled(const std::string& source);
    void checkpoint() const {
        if (m_reading.checkpoint) {
            m_reading.checkpoint();
        }
    }

    std::vector<Place>& m_places;
    const Reading& m_reading;
    // The command being read, for messages, and the folder its files are found in.
    std::string m_command;
    fs::path m_base;
    // The `when`s the line being read stands behind.
    int m_whens = 0;
    // Every script read so far, by its path: a script included again is shared, not read again.
    std::map<fs::path, std::shared_ptr<const Script>> m_read;
    // The bytes of every script read so far.
    std::size_t m_bytesRead = 0;
    // Every pattern compiled so far, by its source, and the steps compiling them wrote.
    std::map<std::string, std::shared_ptr<const Pattern>, std::less<>> m_patterns;
    std::int64_t m_compiledSteps = 0;
    // The lines read since the checkpoint was last called.
    int m_linesUnchecked = 0;
};

std::span<const Reader::Word> Reader::words() {
    static constexpr auto kWords = std::to_array<Word>({
        {"seed",      Command::Seed,      &Reader::seed,         false},
        {"draws",     Command::Draws,     &Reader::draws,        false},
        {"fractions", Command::Fractions, &Reader::fractions,    false},
        {"click",     Command::Click,     &Reader::click,        true },
        {"key",       Command::Key,       &Reader::key,          true },
        {"type",      Command::Type,      &Reader::typeOrChoose, true },
        {"choose",    Command::Choose,    &Reader::typeOrChoose, true },
        {"value",     Command::Value,     &Reader::value,        true },
        {"step",      Command::Step,      &Reader::step,         true },
        {"tick",      Command::Tick,      &Reader::tick,         true },
        {"show",      Command::Show,      &Reader::screenOnly,   true },
        {"set",       Command::Set,       &Reader::set,          true },
        {"answer",    Command::Answer,    &Reader::answer,       false},
        {"auto",      Command::Auto,      &Reader::answer,       false},
        {"file",      Command::File,      &Reader::file,         false},
        {"copy",      Command::Copy,      &Reader::copy,         false},
        {"expect",    Command::Expect,    &Reader::expect,       true },
        {"when",      Command::When,      &Reader::when,         false},
        {"dump",      Command::Dump,      &Reader::screenOnly,   false},
        {"cat",       Command::Cat,       &Reader::cat,          false},
        {"snap",      Command::Snap,      &Reader::snap,         false},
        {"include",   Command::Include,   &Reader::include,      false},
    });
    static_assert(oneRowEachCommand(kWords));
    return kWords;
}

std::optional<ReadLine> Reader::line(std::string_view text, const fs::path& base) {
    const std::string_view written = trimmed(text);
    const std::string_view name = written.substr(0, std::min(written.find_first_of(" \t"), written.size()));
    if (name.empty() || name[0] == '#') {
        return std::nullopt;
    }
    for (const Word& word : words()) {
        if (word.name == name) {
            ReadLine line;
            line.command = word.command;
            line.text = written;
            line.actsOrChecks = word.acts;
            m_command = name;
            m_base = base;
            (this->*word.read)(line, std::string(trimmed(written.substr(name.size()))));
            return line;
        }
    }
    throw Stop{"unknown command \"" + std::string(name) + "\""};
}

void Reader::seed(ReadLine& line, const std::string& rest) {
    const auto value = digitsOnly<std::uint64_t>(rest);
    if (!value) {
        throw Stop{"seed takes a whole number from 0 to 18446744073709551615, not \"" + rest + "\""};
    }
    line.seed = *value;
}

void Reader::draws(ReadLine& line, const std::string& rest) {
    line.numbers = everyWord(rest, "draws takes one draw or more", [](const std::string& word) {
        const auto bucket = digitsOnly<int>(word);
        if (!bucket || *bucket < 1) {
            throw Stop{"a draw is a bucket from 1 to 2147483647, not \"" + word + "\""};
        }
        return static_cast<double>(*bucket);
    });
}

void Reader::fractions(ReadLine& line, const std::string& rest) {
    // The source's own fractions lie in [0, 1); one outside would draw a bucket no 1..N holds.
    line.numbers = everyWord(rest, "fractions takes one fraction or more", decimalFraction);
}

void Reader::click(ReadLine& line, const std::string& rest) {
    const Control* control = nullptr;
    line.ref = reference(rest, Names::ControlOrCell, m_command, &control);
    if (!line.ref.cell) {
        refuseKind(*control, forms::input::Action::Click);
    }
}

void Reader::key(ReadLine& line, const std::string& rest) {
    const auto [target, key] = firstWord(rest);
    line.ref = reference(target, Names::Screen, m_command);
    // An access key is one letter or digit: the window takes Alt with no other key as one.
    if (key.starts_with("Alt+") && key.size() == 5 && std::isalnum(static_cast<unsigned char>(key[4])) != 0) {
        line.accessKey = true;
        line.number = static_cast<unsigned char>(key[4]);
    } else if (key == "Enter") {
        line.number = forms::kKeyEnter;
    } else if (key == "Esc") {
        line.number = forms::kKeyEscape;
    } else if (key == "Space") {
        line.number = ' ';
    } else if (key.size() == 1) {
        line.number = static_cast<unsigned char>(key[0]);
        if (!forms::input::keyboardGives(line.number)) {
            throw Stop{"no key a player presses gives the character " + std::to_string(line.number)};
        }
    } else {
        throw Stop{"unknown key \"" + key + "\""};
    }
}

void Reader::typeOrChoose(ReadLine& line, const std::string& rest) {
    const std::string target = firstWord(rest).first;
    const Control* control = nullptr;
    line.ref = reference(target, Names::Control, m_command, &control);
    refuseKind(*control, line.command == Command::Type ? forms::input::Action::Type : forms::input::Action::Choose);
    // The text runs to the end of the line, keeping inner spaces.
    line.words = textAfterWord(rest);
}

void Reader::value(ReadLine& line, const std::string& rest) {
    const auto [target, number] = firstWord(rest);
    const Control* control = nullptr;
    line.ref = reference(target, Names::Control, m_command, &control);
    refuseKind(*control, forms::input::Action::Step);
    // One written form, digits after an optional minus: "1e1", "11.0" and "+12" are not read.
    const auto wanted = digitsOnly<int>(number);
    if (!wanted) {
        throw Stop{"\"" + number + "\" is not a whole number a control can hold"};
    }
    if (std::string why = forms::input::valueRefusal(*control, *wanted); !why.empty()) {
        throw Stop{why};
    }
    line.number = *wanted;
}

void Reader::step(ReadLine& line, const std::string& rest) {
    const auto [target, way] = firstWord(rest);
    const Control* control = nullptr;
    line.ref = reference(target, Names::Control, m_command, &control);
    refuseKind(*control, forms::input::Action::Step);
    if (way != "up" && way != "down") {
        throw Stop{"step SCREEN.CONTROL up|down"};
    }
    line.number = way == "up" ? 1 : -1;
}

void Reader::tick(ReadLine& line, const std::string& rest) {
    const auto [target, count] = firstWord(rest);
    const Control* timer = nullptr;
    line.ref = reference(target, Names::Control, m_command, &timer, "timer");
    if (timer->kind() != ControlKind::Timer) {
        throw Stop{line.ref.screen + " has no timer " + line.ref.field};
    }
    if (count == "all") {
        line.number = 0;
        return;
    }
    const auto times = digitsOnly<int>(count);
    if (allDigits(count) && (!times || *times > kMostTicks)) {
        throw tooManyTicks(line.ref, count, kMostTicks);
    }
    if (!times || *times < 1) {
        throw Stop{"tick SCREEN.TIMER takes a count from 1 up or all, not \"" + count + "\""};
    }
    line.number = *times;
}

void Reader::screenOnly(ReadLine& line, const std::string& rest) {
    line.ref = reference(rest, Names::Screen, m_command);
}

void Reader::set(ReadLine& line, const std::string& rest) {
    const auto equals = rest.find('=');
    if (equals == std::string::npos) {
        throw Stop{"set SCREEN.FIELD[.Property] = TEXT"};
    }
    const Control* control = nullptr;
    line.ref = reference(trim(rest.substr(0, equals)), Names::Field, m_command, &control);
    line.words = afterOneSpace(rest.substr(equals + 1));
    // A property without a setter is read-only (a range's Min and Max); a cell is its grid's text.
    const std::string_view property = line.ref.property.empty() ? control->mainProperty() : line.ref.property;
    const forms::Property* written = line.ref.cell ? nullptr : findProperty(*control, property);
    if (written != nullptr && written->set == nullptr) {
        throw Stop{control->path() + "." + std::string(property) + " cannot be set"};
    }
    // A number the line gives (a Value, a Left, an Interval) is read in its one written form, as every
    // command reads one; a text (a Caption, a cell) is the field's own, and may be "050" as the game's is.
    if (written != nullptr && written->kind == forms::PropertyKind::Number && !digitsOnly<int>(line.words)) {
        throw Stop{control->path() + "." + std::string(property) + " takes a whole number, not \"" + line.words +
                   "\""};
    }
    // So is each number of a colour written R,G,B; a system colour in the game's stored form (&H8000000D) is
    // the game's own to read.
    if (written != nullptr && written->kind == forms::PropertyKind::Colour && !line.words.starts_with("&H")) {
        std::istringstream parts(line.words + ",");
        for (std::string part; std::getline(parts, part, ',');) {
            if (!digitsOnly<int>(part)) {
                throw Stop{control->path() + "." + std::string(property) + " takes a colour R,G,B, not \"" +
                           line.words + "\""};
            }
        }
    }
}

void Reader::answer(ReadLine& line, const std::string& rest) {
    line.answer = yesOrNo(rest);
}

void Reader::file(ReadLine& line, const std::string& rest) {
    if (rest.empty()) {
        throw Stop{"file PATH|cancel"};
    }
    line.cancel = rest == "cancel";
    line.words = wholePath(rest);
}

// `copy FIXTURE` or `copy NAME = FIXTURE`, as `expect file NAME = FIXTURE` names the two: FIXTURE is what
// follows the last " = ", to the end of the line, and NAME may hold spaces.
void Reader::copy(ReadLine& line, const std::string& rest) {
    const std::string usage = "copy [NAME =] FIXTURE";
    const std::size_t equals = rest.rfind(" = ");
    const std::string fixture = equals == std::string::npos ? rest : trim(rest.substr(equals + 3));
    if (fixture.empty()) {
        throw Stop{usage};
    }
    line.words = wholePath(fixture);
    line.name = fileName(equals == std::string::npos ? fs::path(fixture).filename().string()
                                                     : trim(rest.substr(0, equals)),
                         usage);
}

Condition Reader::condition(bool negate, const std::string& kind, const std::string& target) {
    Condition condition;
    condition.negate = negate;
    condition.written = (negate ? "not " : "") + kind + " " + target;
    if (kind == "live") {
        condition.kind = Condition::Kind::Live;
    } else if (kind == "shown") {
        condition.kind = Condition::Kind::Shown;
    } else if (kind == "enabled") {
        condition.kind = Condition::Kind::Enabled;
    } else {
        throw Stop{"unknown condition \"" + kind + "\""};
    }
    // Only `enabled` reads a control; the others would drop it.
    const bool ofControl = condition.kind == Condition::Kind::Enabled && target.find('.') != std::string::npos;
    const Control* control = nullptr;
    condition.ref = reference(target, ofControl ? Names::Control : Names::Screen, m_command, &control);
    // A timer is no control a player uses: whether it runs is its value, SCREEN.TIMER = True.
    if (control != nullptr && control->kind() == ControlKind::Timer) {
        throw Stop{"enabled takes a control a player can use, not the timer " + control->path() +
                   " (expect " + control->path() + " = True)"};
    }
    return condition;
}

void Reader::expect(ReadLine& line, const std::string& rest) {
    const auto [word, tail] = firstWord(rest);
    if (word == "ended") {
        if (!tail.empty()) {
            throw Stop{"expect ended takes nothing after it, not \"" + tail + "\""};
        }
        line.expectation = Expectation::Ended;
        return;
    }
    // `last message`: a long run shows boxes (milestones, awards) whose number follows the draws; the
    // box a step ends with is checked without the ones before it.
    const bool last = word == "last" && firstWord(tail).first == "message";
    if (word == "message" || last) {
        line.expectation = last ? Expectation::LastMessage : Expectation::Message;
        // TEXT after `message` by the one rule, the word `last` before it or not.
        line.words = textAfterWord(last ? trimmed(std::string_view(rest).substr(word.size())) : rest);
        return;
    }
    if (word == "file") {
        expectFile(line, tail);
        return;
    }
    const bool negate = word == "not";
    const auto [kind, target] = negate ? firstWord(tail) : std::make_pair(word, tail);
    if (kind == "live" || kind == "shown" || kind == "enabled") {
        line.expectation = Expectation::State;
        line.condition = std::make_shared<const Condition>(condition(negate, kind, target));
        return;
    }
    expectField(line, rest);
}

// REF, then `=`, `!=` or `~`, then the text: blanks may stand before the operator, and one space after it
// is dropped (a tab there is the text's own, as for `set`).
void Reader::expectField(ReadLine& line, const std::string& rest) {
    // A cell's parentheses belong to the reference, so that a cell written with a blank in it is refused as
    // the reference it is, as `click` and `set` refuse it.
    const std::size_t open = rest.find_first_of(" \t=!~(");
    const std::size_t cellEnd = open != std::string::npos && rest[open] == '(' ? rest.find(')', open) : 0;
    const std::size_t refEnd = std::min(rest.find_first_of(" \t=!~", std::min(cellEnd, rest.size())), rest.size());
    const std::size_t opAt = std::min(rest.find_first_not_of(" \t", refEnd), rest.size());
    const std::string_view tail = std::string_view(rest).substr(opAt);
    line.op = tail.starts_with("!=") ? "!=" : tail.starts_with("=") ? "=" : tail.starts_with("~") ? "~" : "";
    if (refEnd == 0 || line.op.empty()) {
        throw Stop{"cannot read the expectation \"" + rest + "\""};
    }
    const Control* control = nullptr;
    line.ref = reference(rest.substr(0, refEnd), Names::Read, m_command, &control);
    line.expectation = Expectation::Field;
    line.words = afterOneSpace(rest.substr(opAt + line.op.size()));
    // A property that is an action when written (a button's Value presses it) always reads the same.
    if (control != nullptr && !line.ref.property.empty() && findProperty(*control, line.ref.property)->action) {
        throw Stop{control->path() + "." + line.ref.property + " is an action, which expect cannot read"};
    }
    if (line.op == "~") {
        line.pattern = compiled(line.words);
    }
}

// The pattern compiled, or the one compiled already from the same source: generated scripts repeat a
// pattern on many lines, and each is held until the script ends.
std::shared_ptr<const Pattern> Reader::compiled(const std::string& source) {
    if (const auto found = m_patterns.find(source); found != m_patterns.end()) {
        return found->second;
    }
    checkpoint();
    std::shared_ptr<const Pattern> pattern;
    try {
        pattern = std::make_shared<const Pattern>(source, m_reading.mostCompiledSteps - m_compiledSteps);
    } catch (const PatternTooCostly&) {
        throw Stop{"compiling the pattern \"" + source + "\" would take the script's patterns past the " +
                   std::to_string(m_reading.mostCompiledSteps) + " steps their compiling writes at most"};
    } catch (const PatternError& error) {
        throw Stop{"cannot read the pattern \"" + source + "\": " + error.what()};
    }
    m_compiledSteps += pattern->written();
    m_patterns.emplace(source, pattern);
    return pattern;
}

// NAME may hold spaces (the history files are named after the player): the test is the last word,
// or what follows the last " = ".
void Reader::expectFile(ReadLine& line, const std::string& rest) {
    const std::string usage = "expect file NAME = FIXTURE | exists | missing";
    if (const auto equals = rest.rfind(" = "); equals != std::string::npos) {
        line.expectation = Expectation::FileEquals;
        line.name = fileName(trim(rest.substr(0, equals)), usage);
        line.words = wholePath(trim(rest.substr(equals + 3)));
        return;
    }
    for (const auto& [test, expectation] : {std::pair{std::string(" exists"), Expectation::FileExists},
                                            std::pair{std::string(" missing"), Expectation::FileMissing}}) {
        if (rest.size() > test.size() && rest.ends_with(test)) {
            line.expectation = expectation;
            line.name = fileName(trim(rest.substr(0, rest.size() - test.size())), usage);
            return;
        }
    }
    throw Stop{usage};
}

void Reader::when(ReadLine& line, const std::string& rest) {
    const auto colon = rest.find(':');
    if (colon == std::string::npos) {
        throw Stop{"when needs a colon before its command"};
    }
    // Counted before the command is read, so a line of thousands of `when`s stops at once; each level
    // copies only its own text, for the log, and what follows its command's first word.
    if (m_whens == kMostNestedWhens) {
        throw Stop{"a line holds more than " + std::to_string(kMostNestedWhens) + " whens, each behind the one before"};
    }
    const auto [word, tail] = firstWord(rest.substr(0, colon));
    const bool negate = word == "not";
    const auto [kind, target] = negate ? firstWord(tail) : std::make_pair(word, tail);
    const std::string_view command = trimmed(std::string_view(rest).substr(colon + 1));
    if (command.empty() || command.front() == '#') {
        throw Stop{"when needs a command after its colon"};
    }
    line.condition = std::make_shared<const Condition>(condition(negate, kind, trim(target)));
    // The command is read whole now, whether or not the condition will hold.
    ++m_whens;
    auto then = this->line(command, m_base);
    --m_whens;
    line.actsOrChecks = then->actsOrChecks;
    line.then = std::make_shared<const ReadLine>(std::move(*then));
}

void Reader::cat(ReadLine& line, const std::string& rest) {
    line.words = fileName(rest, "cat NAME");
}

void Reader::snap(ReadLine& line, const std::string& rest) {
    line.words = fileName(rest, "snap NAME");
}

void Reader::include(ReadLine& line, const std::string& rest) {
    if (rest.empty()) {
        throw Stop{"include FILE"};
    }
    if (m_places.size() > kMostNestedIncludes) {
        throw Stop{"includes nested deeper than " + std::to_string(kMostNestedIncludes) +
                   " (a script that includes itself?)"};
    }
    const fs::path base = m_base;
    const int whens = m_whens;
    m_whens = 0;
    const fs::path path = besideScript(base, wholePath(rest));
    const auto read = m_read.find(path);
    line.included = read != m_read.end() ? read->second : script(path);
    line.actsOrChecks = true;
    m_base = base;
    m_whens = whens;
}

std::shared_ptr<const Script> Reader::script(const fs::path& path) {
    const std::string text = scriptText(path);
    m_bytesRead += text.size();
    if (m_bytesRead > kMostScriptMebibytes * 1024 * 1024) {
        throw Stop{"the script and the scripts it includes would read more than the " +
                   std::to_string(kMostScriptMebibytes) + " MiB a script may be, each script counted once"};
    }
    auto read = std::make_shared<Script>();
    read->path = path;
    m_places.push_back({path, 0});
    bool actsOrChecks = false;
    for (std::string_view rest = text; !rest.empty();) {
        ++m_places.back().line;
        if (++m_linesUnchecked == kLinesBetweenCheckpoints) {
            m_linesUnchecked = 0;
            checkpoint();
        }
        if (std::optional<ReadLine> line = this->line(nextLine(rest), path)) {
            actsOrChecks = actsOrChecks || line->actsOrChecks;
            read->linesRun += linesRunBy(*line);
            if (read->linesRun > kMostLinesRun) {
                throw Stop{"the script would run more than " + std::to_string(kMostLinesRun) +
                           " lines, counting an included script's each time it is included"};
            }
            read->lines.emplace_back(m_places.back().line, std::move(*line));
        }
    }
    if (!actsOrChecks) {
        m_places.back().line = 0;
        throw Stop{"the script neither acts nor checks anything"};
    }
    m_places.pop_back();
    m_read.emplace(path, read);
    return read;
}

}  // namespace

std::optional<std::string> inputText(const fs::path& path, std::size_t mostMebibytes, std::string_view whatItIs,
                                     Unread& unread) {
    forms::WholeRead read = forms::readFileUpTo(path, mostMebibytes * 1024 * 1024);
    switch (read.found) {
    case forms::WholeRead::Found::Contents:
        return std::move(read.contents);
    case forms::WholeRead::Found::Missing:
    case forms::WholeRead::Found::Unopened:
        unread = {false, std::strerror(read.systemError)};
        break;
    case forms::WholeRead::Found::NotRegular:
        unread = {true, "it is no file"};
        break;
    case forms::WholeRead::Found::TooLarge:
        unread = {true, "it is larger than the " + std::to_string(mostMebibytes) + " MiB " + std::string(whatItIs) +
                            " may be"};
        break;
    case forms::WholeRead::Found::Unread:
        unread = {true, std::strerror(read.systemError)};
        break;
    }
    return std::nullopt;
}

bool staysInside(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    const fs::path path(name);
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".." || part == "."; });
}

fs::path besideScript(const fs::path& script, const std::string& name) {
    return script.parent_path() / name;
}

std::shared_ptr<const Script> readScript(const fs::path& path, std::vector<Place>& places, const Reading& reading) {
    return Reader(places, reading).script(path);
}

std::optional<ReadLine> readLine(const std::string& line, const fs::path& base, std::vector<Place>& places,
                                 const Reading& reading) {
    return Reader(places, reading).line(line, base);
}

}  // namespace scenario

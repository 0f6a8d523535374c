// The scenario runner's second job: carrying out a script's read lines, as a player's actions, arranged
// state and expectations, against the headless game.
#include "scenario.h"

#include "fileWatch.h"
#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/descriptor.h"
#include "forms/errors.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "reader.h"
#include "screens/screens.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace scenario {

namespace fs = std::filesystem;
using forms::Control;
using forms::ControlKind;

class Runner {
public:
    // Starts the game in a fresh working folder; lines with relative file names find them beside `script`.
    Runner(fs::path script, std::ostream& out, const Options& options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Reads the whole script, then runs it.
    Outcome run();
    // Reads and runs one line as a line of the script; false when it failed.
    bool runLine(const std::string& line);
    forms::ScreenRegistry& registry() { return m_registry; }
    const Outcome& outcome() const { return m_outcome; }
    void attachView(ViewHooks& view) {
        VELTRICK_ASSERT(m_view == nullptr);
        m_view = &view;
        m_view->attach(m_registry);
    }

private:
    using Handler = void (Runner::*)(const ReadLine& line);
    struct Handled {
        Command command;
        Handler run;
    };
    static std::span<const Handled> handlers();

    void runScript(const Script& script);
    void execute(const ReadLine& line);

    void seed(const ReadLine& line);
    void draws(const ReadLine& line);
    void fractions(const ReadLine& line);
    void click(const ReadLine& line);
    void key(const ReadLine& line);
    void typeOrChoose(const ReadLine& line);
    void value(const ReadLine& line);
    void step(const ReadLine& line);
    void tick(const ReadLine& line);
    void show(const ReadLine& line);
    void set(const ReadLine& line);
    void answer(const ReadLine& line);
    void file(const ReadLine& line);
    void copy(const ReadLine& line);
    void expect(const ReadLine& line);
    void when(const ReadLine& line);
    void dump(const ReadLine& line);
    void cat(const ReadLine& line);
    void snap(const ReadLine& line);
    void include(const ReadLine& line);

    // One of a player's actions on a screen: through the view when there is one, timed into the log
    // when there is one, and refused as a failure with the reason the action gives.
    void perform(const std::string& screen, const std::function<std::string()>& action,
                 forms::input::Cause cause = forms::input::Cause::Player);
    void logAction(std::chrono::steady_clock::duration wall, std::chrono::nanoseconds cpu,
                   const ViewHooks::Costs& before);
    std::string stateForLog() const;

    void expectField(const ReadLine& line);
    // Whether the line's pattern matches the whole text; a match that would cost too much stops the line.
    bool matchesWhole(const ReadLine& line, const std::string& text);
    // What the script's lines are read with: the options' bounds and checkpoint.
    Reading reading() const { return {m_options.mostCompiledSteps, m_options.checkpoint}; }
    void expectFile(const ReadLine& line);
    void check(bool ok, const std::string& what);
    // Fails the script once for each career file saved since the last report that the game's own load
    // would refuse where it stands.
    void reportRefusedSaves();
    // Stops the line that would queue `more` past what a script has waiting at most (Options::mostQueued).
    void refuseQueuePast(std::size_t more);
    // Counts the bytes a line read from files, and stops it where they take the script's past its bound
    // (Options::mostReadBytes); `reading` says what the line does ("copying NAME").
    void countRead(std::size_t bytes, const std::string& reading);
    void act(const std::string& refusal);
    bool holds(const Condition& condition) const;
    // The screen while it is live: none once the program has ended, when every window is closed.
    forms::Form* liveForm(const std::string& screen) const;
    Control& liveField(const FieldRef& ref);
    std::string read(const FieldRef& ref);
    // The script being run: an included script for its own lines.
    const fs::path& scriptRunning() const { return m_places.empty() ? m_script : m_places.back().script; }
    // A file named relative to the script being run (an included script's own folder for its lines).
    fs::path besideScript(const std::string& name) const { return scenario::besideScript(scriptRunning(), name); }
    // A NAME of the working folder: always that folder, wherever the game has moved the current one to.
    fs::path inWorkingFolder(const std::string& name) const { return m_work / name; }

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
    // The line being run, for the log.
    std::string m_line;
    // Whether a line has acted on the game or checked it yet: a script whose every such line stood behind
    // a `when` that did not hold has tested nothing.
    bool m_actedOrChecked = false;
    // The actions taken, the bytes logged and the pattern steps followed so far, each against its bound in
    // the options.
    std::int64_t m_actions = 0;
    std::int64_t m_logBytes = 0;
    std::int64_t m_patternWork = 0;
    // Load's refusals of the career files saved since the last report, and the watch of saves that the
    // runner's own replaced.
    std::vector<std::string> m_refusedSaves;
    fileWatch::RefusedSave m_watchBefore;
    std::int64_t m_readBytes = 0;
};

namespace {

// The most bytes a failure shows of a long text on either side of the first byte that differs: a field of
// megabytes, or a line of a 64 MiB file, would otherwise be copied into the message, and escaped at up to
// four bytes a byte.
constexpr std::size_t kShownAround = 40;
// The most bytes of a failure's line, and of a value `dump` prints, before their escape: what bounds the
// output of a script however long the texts its lines name or the game holds.
constexpr std::size_t kMostShown = 1024;

// A continuation byte of UTF-8: never the first of a character, so a text cut before one cuts a character.
bool continuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where a text cut before its byte `end` is cut, moved back to the start of the character that byte stands
// in (three bytes back at most, a character of UTF-8 being four at most), but not to `least` or before it.
std::size_t startOfCharacterAt(std::string_view text, std::size_t end, std::size_t least) {
    for (int back = 0; back < 3 && end > least && end < text.size() && continuesACharacter(text[end]); ++back) {
        --end;
    }
    return end;
}

// The text cut to at most `most` bytes, never inside a character, and whether it was cut.
std::pair<std::string_view, bool> cutTo(std::string_view text, std::size_t most) {
    if (text.size() <= most) {
        return {text, false};
    }
    return {text.substr(0, startOfCharacterAt(text, most, 0)), true};
}

// A text a failure echoes, in quotes: whole up to 80 bytes, else its first 80 with dots after the quotes
// standing for the rest (`"xxx"...`).
std::string inQuotes(std::string_view text) {
    const auto [shown, cut] = cutTo(text, 2 * kShownAround);
    return "\"" + std::string(shown) + (cut ? "\"..." : "\"");
}

// Two texts a failure compares, as it shows them in quotes: each whole where neither is longer than 80
// bytes, else each from the same byte, up to 40 before the first byte that differs, 80 bytes at most, dots
// outside the quotes standing for the rest (`..."xxa"...`). `from` is that byte counted from 0.
struct Compared {
    std::size_t from = 0;
    std::string expected;
    std::string actual;
};

Compared compared(std::string_view expected, std::string_view actual) {
    const std::size_t differs = static_cast<std::size_t>(
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first - expected.begin());
    const bool whole = std::max(expected.size(), actual.size()) <= 2 * kShownAround;
    const std::size_t from = whole || differs <= kShownAround ? 0 : differs - kShownAround;
    const auto shown = [&](std::string_view text) {
        const std::string_view part = whole ? text : text.substr(std::min(from, text.size()), 2 * kShownAround);
        const bool cutBefore = !whole && from > 0;
        const bool cutAfter = !whole && from + part.size() < text.size();
        return (cutBefore ? "...\"" : "\"") + std::string(part) + (cutAfter ? "\"..." : "\"");
    };
    return {from, shown(expected), shown(actual)};
}

// Where a file parts from the one expected, as a reader compares them: the first line that differs,
// with both texts. A line's ending is kept only where it is the difference (the message shows it escaped,
// "\r", "\n"). The lines are looked at where they stand, and a long one is shown only around its first
// differing byte, from the same byte of both: `line 1 from byte 961: expected ..."xxa"..., actual ..."xxb"`,
// the dots outside the quotes standing for the rest of the line. So a failure costs the same whatever the
// files' size.
std::string firstDifferingLine(std::string_view wanted, std::string_view actual) {
    // The next line with its ending, taken off the text.
    const auto nextLine = [](std::string_view& text) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? end : end + 1);
        text.remove_prefix(line.size());
        return line;
    };
    const auto withoutEnding = [](std::string_view line) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        return line;
    };
    for (int number = 1; !wanted.empty() || !actual.empty(); ++number) {
        const bool wantedEnded = wanted.empty();
        const bool actualEnded = actual.empty();
        const std::string_view expectedLine = nextLine(wanted);
        const std::string_view actualLine = nextLine(actual);
        if (expectedLine == actualLine) {
            continue;
        }
        const bool onlyEndings = withoutEnding(expectedLine) == withoutEnding(actualLine);
        const Compared shown = compared(onlyEndings ? expectedLine : withoutEnding(expectedLine),
                                        onlyEndings ? actualLine : withoutEnding(actualLine));
        const std::string ended = "the end of the file";
        return "line " + std::to_string(number) +
               (shown.from > 0 ? " from byte " + std::to_string(shown.from + 1) : "") + ": expected " +
               (wantedEnded ? ended : shown.expected) + ", actual " + (actualEnded ? ended : shown.actual);
    }
    return "the files are the same";
}

// The files a script compares, a stored one and one of the run's, are the runner's input rather than the
// game's files, so the game's own limit does not hold them; this one keeps a comparison's memory bounded.
constexpr std::size_t kMostComparedMebibytes = 64;

// A file a line reads whole (a stored file it copies or compares, a file it prints) through the one reader,
// which reads scripts too, at the cap on a compared file: the kernel's files that say size 0 read whole, and
// a pipe is never waited on. One that cannot be read stops the line: "no fixture x: why" where no file
// stands there, "cannot copy fixture x: why" where one stands that cannot be read whole.
std::string wholeFileOrStop(const fs::path& path, const std::string& what, std::string_view verb,
                            std::string_view whatItIs) {
    Unread unread;
    std::optional<std::string> text = inputText(path, kMostComparedMebibytes, whatItIs, unread);
    if (!text) {
        std::error_code error;
        throw Stop{(fs::is_regular_file(path, error) ? "cannot " + std::string(verb) + " " : std::string("no ")) +
                   what + ": " + unread.why};
    }
    return std::move(*text);
}

}  // namespace

void writeStored(const fs::path& folder, const std::string& name, std::string_view text) {
    const auto cannot = [&name](const std::string& why) { return Stop{"cannot write " + name + ": " + why}; };
    std::error_code error;
    const fs::path home = fs::canonical(folder, error);
    const fs::path resolved = error ? fs::path() : fs::canonical(folder / name, error);
    if (error) {
        throw cannot(error.message());
    }
    const fs::path inside = resolved.lexically_relative(home);
    if (inside.empty() || *inside.begin() == "..") {
        throw Stop{"--rewrite-expected writes only a FIXTURE inside the folder of its script, not " + name +
                   ", which a link leads out to " + resolved.string()};
    }
    forms::Descriptor at(::open(home.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (auto part = inside.begin(); at.number() >= 0 && std::next(part) != inside.end(); ++part) {
        at.replace(::openat(at.number(), part->c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    const std::string last = inside.filename().string();
    struct stat stored {};
    if (at.number() < 0 || ::fstatat(at.number(), last.c_str(), &stored, AT_SYMLINK_NOFOLLOW) != 0) {
        throw cannot(std::strerror(errno));
    }
    // A named pipe put there since the comparison read it would hold the write until a reader came, deaf to
    // the signals that end a run; a link put there, a folder or a device is no stored file either.
    if (!S_ISREG(stored.st_mode)) {
        throw cannot("it is no regular file");
    }
    // Written beside it under a name of its own, then renamed over it: a hard link from elsewhere to the
    // stored file keeps what it holds, and no one ever reads the stored file half written.
    std::string temporary;
    forms::Descriptor file;
    for (int attempt = 0; file.number() < 0 && attempt < 100; ++attempt) {
        temporary = "." + last + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".new";
        file.replace(::openat(at.number(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              stored.st_mode & 07777));
        if (file.number() < 0 && errno != EEXIST) {
            break;
        }
    }
    if (file.number() < 0) {
        throw cannot(std::strerror(errno));
    }
    const auto failed = [&](const std::string& why) {
        ::unlinkat(at.number(), temporary.c_str(), 0);
        return cannot(why);
    };
    // The stored file's own mode, whatever the mask.
    if (::fchmod(file.number(), stored.st_mode & 07777) != 0) {
        throw failed(std::strerror(errno));
    }
    while (!text.empty()) {
        const ssize_t written = ::write(file.number(), text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw failed(written < 0 ? std::strerror(errno) : "the file takes no more");
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    file.replace(-1);
    if (::renameat(at.number(), temporary.c_str(), at.number(), last.c_str()) != 0) {
        throw failed(std::strerror(errno));
    }
}

namespace {

// A file read whole for a comparison; nullopt, with `why`, when it cannot be.
std::optional<std::string> readCompared(const fs::path& path, std::string& why) {
    Unread unread;
    std::optional<std::string> text = inputText(path, kMostComparedMebibytes, "a compared file", unread);
    why = unread.why;
    return text;
}

// The system's temporary folder as the library finds it, for a message: the first of the variables it
// reads that is set, and its value, else /tmp.
std::string temporaryFolderNamed() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* value = std::getenv(variable)) {
            return std::string(variable) + " \"" + value + "\"";
        }
    }
    return "/tmp";
}

// A working folder made new for this run alone, never one that stood before it: a file planted in, or
// left behind in, a folder of a guessable name would otherwise meet the script. Its path is absolute, so
// that it names the same folder wherever the game has moved the current folder to (a Load Career moves it
// into the loaded file's).
fs::path newWorkingFolder() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) {
        throw forms::FileError("cannot make a working folder: the system's temporary folder " +
                                   temporaryFolderNamed() + " is no folder (" + error.message() + ")",
                               error.value());
    }
    std::string folder = (fs::absolute(temporary) / "veltrick-scenario-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        const int why = errno;
        throw forms::FileError("cannot make a working folder in " + fs::absolute(temporary).string() + ": " +
                                   std::strerror(why),
                               why);
    }
    return folder;
}

// CPU time of the whole process: the view's work runs on this thread too.
std::chrono::nanoseconds cpuNow() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Resident memory in MiB (2^20 bytes), as the kernel counts it.
double residentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A script's name in messages and the log: its last part, a folder's written with its slash
// ("tests/scenarios/") too.
std::string scriptNamed(const fs::path& script) {
    return (script.has_filename() ? script : script.parent_path()).filename().string();
}

// The bytes of the well-formed UTF-8 character the text starts with (Unicode's table of well-formed
// sequences, so no overlong form or surrogate counts), or 0 where none starts.
std::size_t characterBytes(std::string_view text) {
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    std::size_t bytes = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (byte(0) >= 0xC2 && byte(0) <= 0xDF) {
        bytes = 2;
    } else if (byte(0) >= 0xE0 && byte(0) <= 0xEF) {
        bytes = 3;
        secondLow = byte(0) == 0xE0 ? 0xA0 : secondLow;
        secondHigh = byte(0) == 0xED ? 0x9F : secondHigh;
    } else if (byte(0) >= 0xF0 && byte(0) <= 0xF4) {
        bytes = 4;
        secondLow = byte(0) == 0xF0 ? 0x90 : secondLow;
        secondHigh = byte(0) == 0xF4 ? 0x8F : secondHigh;
    }
    if (bytes == 0 || text.size() < bytes || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t at = 2; at < bytes; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) {
            return 0;
        }
    }
    return bytes;
}

}  // namespace

std::string escaped(std::string_view text, Escape escape) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string shown;
    shown.reserve(text.size());
    const auto hex = [&shown](std::string_view bytes) {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        for (const char each : bytes) {
            const auto byte = static_cast<unsigned char>(each);
            shown += "\\x";
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 0xF];
        }
    };
    const bool message = escape == Escape::Message;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const std::string_view character = text.substr(at, characterBytes(text.substr(at)));
            // A C1 control (U+0080 to U+009F, the CSI U+009B among them) is a terminal's command as much as
            // ESC is, and so is a byte 0x80 to 0x9F outside any character to one that reads bytes alone.
            const bool control = character.empty() ? byte <= 0x9F
                                                   : character.size() == 2 && byte == 0xC2 &&
                                                         static_cast<unsigned char>(character[1]) <= 0x9F;
            const std::string_view bytes = character.empty() ? text.substr(at, 1) : character;
            if (control || bytes == kByteOrderMark) {
                hex(bytes);
            } else {
                shown += bytes;
            }
            at += bytes.size() - 1;
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\\' && message) {
            shown += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            hex(text.substr(at, 1));
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

void printEscaped(std::ostream& out, std::string_view text, Escape escape) {
    // A piece at a time, so a large file is never held twice over; a piece never ends inside a character,
    // which would show a control's two bytes, or a byte-order mark's three, as bytes apart.
    constexpr std::size_t kPiece = 64 * 1024;
    while (!text.empty()) {
        // Never back to nothing, so that each piece moves on.
        const std::size_t end = startOfCharacterAt(text, std::min(kPiece, text.size()), 1);
        out << escaped(text.substr(0, end), escape);
        text.remove_prefix(end);
    }
}

namespace {

// A line the runner prints of its own (a failure, a file written again): escaped, and cut after its first
// 1,024 bytes, dots standing for the rest.
std::string shownCut(std::string_view line) {
    const auto [shown, cut] = cutTo(line, kMostShown);
    return escaped(shown) + (cut ? "..." : "");
}

// A value as `dump` prints it: printable text byte for byte, and cut after its first 1,024 bytes, dots
// standing for the rest.
std::string dumped(std::string_view value) {
    const auto [shown, cut] = cutTo(value, kMostShown);
    return escaped(shown, Escape::Printed) + (cut ? "..." : "");
}

double milliseconds(std::chrono::nanoseconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

}  // namespace

void Runner::check(bool ok, const std::string& what) {
    if (ok) {
        ++m_outcome.passed;
    } else {
        ++m_outcome.failed;
        const Place place = m_places.empty() ? Place{m_script, 0} : m_places.back();
        std::string failure = scriptNamed(place.script) + ":" + std::to_string(place.line) + ": FAILED " + what;
        // A line of an included script also names the lines that included it, innermost first.
        for (std::size_t outer = m_places.size(); outer-- > 1;) {
            const Place& from = m_places[outer - 1];
            failure += " (included at " + scriptNamed(from.script) + ":" + std::to_string(from.line) + ")";
        }
        // What a message echoes from a script, a file or the game (a typed text, a name) is shown escaped: a
        // control byte or a byte-order mark would otherwise stand in it unseen, or break its line. A long
        // text is shown only in part where the message names it; whatever else holds one (a line the runner
        // cannot read, a path the system refused) is cut here, so that no failure prints more than this.
        // Flushed at once: a signal that ends the run where it stands (a QUIT, an abort) would lose what the
        // output still held, and a failure is what the one who ends it wants to see.
        m_out << shownCut(failure) << "\n" << std::flush;
    }
}

void Runner::reportRefusedSaves() {
    for (const std::string& refused : std::exchange(m_refusedSaves, {})) {
        check(false, refused);
    }
}

void Runner::act(const std::string& refusal) {
    if (!refusal.empty()) {
        throw Stop{"refused: " + refusal};
    }
}

void Runner::perform(const std::string& screen, const std::function<std::string()>& action,
                     forms::input::Cause cause) {
    // The game's dispatch runs nothing once the program has ended: an action then would pass undone.
    if (m_registry.ended()) {
        throw Stop{"refused: the program has ended"};
    }
    // A line may take a million actions: each is a point where the run can end early.
    if (m_options.checkpoint) {
        m_options.checkpoint();
    }
    if (++m_actions > m_options.mostActions) {
        throw Stop{"the script would take more than the " + std::to_string(m_options.mostActions) +
                   " actions a script takes at most"};
    }
    std::string refusal;
    const auto run = [&] { refusal = action(); };
    if (m_options.log == nullptr) {
        m_view != nullptr ? m_view->act(screen, run, cause) : run();
        reportRefusedSaves();
        act(refusal);
        return;
    }
    const ViewHooks::Costs before = m_view != nullptr ? m_view->costs() : ViewHooks::Costs{};
    const auto wallStart = std::chrono::steady_clock::now();
    const auto cpuStart = cpuNow();
    m_view != nullptr ? m_view->act(screen, run, cause) : run();
    logAction(std::chrono::steady_clock::now() - wallStart, cpuNow() - cpuStart, before);
    reportRefusedSaves();
    act(refusal);
}

void Runner::logAction(std::chrono::steady_clock::duration wall, std::chrono::nanoseconds cpu,
                       const ViewHooks::Costs& before) {
    const ViewHooks::Costs after = m_view != nullptr ? m_view->costs() : ViewHooks::Costs{};
    const Place place = m_places.empty() ? Place{m_script, 0} : m_places.back();
    std::ostringstream line;
    line << escaped(scriptNamed(place.script)) << ":" << place.line << "\t" << escaped(m_line)
         << "\t" << milliseconds(std::chrono::duration_cast<std::chrono::nanoseconds>(wall))
         << "\t" << milliseconds(cpu) << "\t" << milliseconds(after.sync - before.sync)
         << "\t" << milliseconds(after.paint - before.paint) << "\t" << residentMebibytes() << "\t"
         << stateForLog() << "\n";
    const std::string written = std::move(line).str();
    m_logBytes += static_cast<std::int64_t>(written.size());
    if (m_logBytes > m_options.mostLogBytes) {
        throw Stop{"the log would hold more than the " + std::to_string(m_options.mostLogBytes) +
                   " bytes a script writes to it at most"};
    }
    std::ostream& log = *m_options.log;
    log << written;
    // A log that lost a line (a full disk) would be taken for a whole one: the run stops instead.
    if (!log) {
        throw Stop{"the log could not be written"};
    }
}

// The career's league, age and rounds played, and the shown screens, newest last; read without
// creating a screen. The fields are the game's, and each is escaped as any other text of the log.
std::string Runner::stateForLog() const {
    std::string state;
    for (const char* path : {"frmMain.lblLeague", "frmMain.lblAge", "frmMain.lblMatches"}) {
        const Control* field = m_registry.findField(path);
        state += (field != nullptr ? escaped(field->value()) : std::string("-")) + "\t";
    }
    std::vector<std::pair<std::uint64_t, std::string>> shown;
    for (const forms::Form* form : m_registry.liveForms()) {
        if (form->shown()) {
            shown.emplace_back(m_registry.shownOrder(*form), form->name());
        }
    }
    std::sort(shown.begin(), shown.end());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        state += (i == 0 ? "" : ",") + escaped(shown[i].second);
    }
    return state;
}

forms::Form* Runner::liveForm(const std::string& screen) const {
    return m_registry.ended() ? nullptr : m_registry.find(screen);
}

Control& Runner::liveField(const FieldRef& ref) {
    forms::Form* form = liveForm(ref.screen);
    if (form == nullptr) {
        throw Stop{ref.screen + " is not live"};
    }
    // The reader found the control in the screen's design, which every live screen is built from.
    Control* control = form->findField(ref.field);
    VELTRICK_ASSERT(control != nullptr);
    return *control;
}

std::string Runner::read(const FieldRef& ref) {
    if (ref.windowCaption) {
        const forms::Form* form = liveForm(ref.screen);
        if (form == nullptr) {
            throw Stop{ref.screen + " is not live"};
        }
        return form->caption();
    }
    Control& control = liveField(ref);
    if (ref.cell) {
        return forms::as<forms::Grid>(control).cell(ref.cell->first, ref.cell->second);
    }
    return ref.property.empty() ? control.value() : control.property(ref.property);
}

bool Runner::holds(const Condition& condition) const {
    const forms::Form* form = liveForm(condition.ref.screen);
    bool holds = false;
    switch (condition.kind) {
    case Condition::Kind::Live:
        holds = form != nullptr;
        break;
    case Condition::Kind::Shown:
        holds = form != nullptr && form->shown();
        break;
    case Condition::Kind::Enabled:
        holds = condition.ref.field.empty()
                    ? form != nullptr && form->shown() && form->enabled()
                    : form != nullptr && forms::input::usable(m_registry, condition.ref.screen, condition.ref.field);
        break;
    }
    return holds != condition.negate;
}

std::span<const Runner::Handled> Runner::handlers() {
    static constexpr auto kHandlers = std::to_array<Handled>({
        {Command::Seed,      &Runner::seed        },
        {Command::Draws,     &Runner::draws       },
        {Command::Fractions, &Runner::fractions   },
        {Command::Click,     &Runner::click       },
        {Command::Key,       &Runner::key         },
        {Command::Type,      &Runner::typeOrChoose},
        {Command::Choose,    &Runner::typeOrChoose},
        {Command::Value,     &Runner::value       },
        {Command::Step,      &Runner::step        },
        {Command::Tick,      &Runner::tick        },
        {Command::Show,      &Runner::show        },
        {Command::Set,       &Runner::set         },
        {Command::Answer,    &Runner::answer      },
        {Command::Auto,      &Runner::answer      },
        {Command::File,      &Runner::file        },
        {Command::Copy,      &Runner::copy        },
        {Command::Expect,    &Runner::expect      },
        {Command::When,      &Runner::when        },
        {Command::Dump,      &Runner::dump        },
        {Command::Cat,       &Runner::cat         },
        {Command::Snap,      &Runner::snap        },
        {Command::Include,   &Runner::include     },
    });
    static_assert(oneRowEachCommand(kHandlers));
    return kHandlers;
}

void Runner::execute(const ReadLine& line) {
    if (m_options.checkpoint) {
        m_options.checkpoint();
    }
    m_line = line.text;
    // A `when` and an include act or check through the lines they run, if any runs.
    if (line.command != Command::When && line.command != Command::Include) {
        m_actedOrChecked = m_actedOrChecked || line.actsOrChecks;
    }
    // Every file call the line makes is held to the row of the step that makes it (app::kStepFiles): one
    // made outside every step, or of a name its step's row does not list, stops the script. Calls made
    // between lines (a test reading a file) are no line's.
    (void)fileWatch::takeUnlistedFileCalls();
    (this->*handlers()[static_cast<std::size_t>(line.command)].run)(line);
    const std::vector<std::string> unlisted = fileWatch::takeUnlistedFileCalls();
    if (!unlisted.empty()) {
        std::string calls;
        for (const std::string& call : unlisted) {
            calls += (calls.empty() ? "" : "; ") + call;
        }
        throw Stop{"a file call that no step's row of files lists: " + calls};
    }
    // A line that is no player's action (a `show`, a `set` whose change event runs) can save too.
    reportRefusedSaves();
}

void Runner::countRead(std::size_t bytes, const std::string& reading) {
    m_readBytes += static_cast<std::int64_t>(bytes);
    if (m_readBytes > m_options.mostReadBytes) {
        throw Stop{reading + " would take the bytes the script's lines read from files past the " +
                   std::to_string(m_options.mostReadBytes) + " they read at most"};
    }
}

void Runner::refuseQueuePast(std::size_t more) {
    const std::size_t waiting =
        m_registry.random().queued() + m_prompts.pendingAnswers() + m_prompts.pendingFileBytes();
    if (static_cast<std::int64_t>(waiting + more) > m_options.mostQueued) {
        throw Stop{"the line would leave more than the " + std::to_string(m_options.mostQueued) +
                   " draws, fractions, answers and bytes of files a script has queued at most waiting"};
    }
}

void Runner::seed(const ReadLine& line) {
    m_registry.random().seed(line.seed);
}

void Runner::draws(const ReadLine& line) {
    refuseQueuePast(line.numbers.size());
    for (const double bucket : line.numbers) {
        m_registry.random().queueDraw(static_cast<int>(bucket));
    }
}

void Runner::fractions(const ReadLine& line) {
    refuseQueuePast(line.numbers.size());
    for (const double fraction : line.numbers) {
        m_registry.random().queueFraction(fraction);
    }
}

void Runner::click(const ReadLine& line) {
    const FieldRef& ref = line.ref;
    perform(ref.screen, [&] {
        return ref.cell ? forms::input::clickCell(m_registry, ref.screen, ref.field, ref.cell->first,
                                                  ref.cell->second)
                        : forms::input::click(m_registry, ref.screen, ref.field);
    });
}

void Runner::key(const ReadLine& line) {
    auto& reg = m_registry;
    const std::string& screen = line.ref.screen;
    const int code = line.number;
    if (line.accessKey) {
        perform(screen, [&] { return forms::input::accessKey(reg, screen, static_cast<char>(code)); });
        return;
    }
    if (code == forms::kKeyEnter || code == forms::kKeyEscape) {
        perform(screen, [&] { return forms::input::keyPress(reg, screen, code); });
        return;
    }
    // A player's key goes down before it types its character, as on the desktop; the key
    // down may already have put a dialog over the screen, or ended the program, and then
    // nothing takes the character.
    const int shift = std::isupper(code) ? 1 : 0;
    perform(screen, [&] { return forms::input::keyDown(reg, screen, std::toupper(code), shift); });
    forms::Form* form = reg.find(screen);
    if (form != nullptr && form->shown() && form->enabled() && !reg.ended()) {
        perform(screen, [&] { return forms::input::keyPress(reg, screen, code); });
    }
}

void Runner::typeOrChoose(const ReadLine& line) {
    const FieldRef& ref = line.ref;
    perform(ref.screen, [&] {
        return line.command == Command::Type ? forms::input::type(m_registry, ref.screen, ref.field, line.words)
                                             : forms::input::choose(m_registry, ref.screen, ref.field, line.words);
    });
}

void Runner::value(const ReadLine& line) {
    const FieldRef& ref = line.ref;
    perform(ref.screen, [&] { return forms::input::setValue(m_registry, ref.screen, ref.field, line.number); });
}

void Runner::step(const ReadLine& line) {
    const FieldRef& ref = line.ref;
    const auto direction = line.number > 0 ? forms::input::Step::Up : forms::input::Step::Down;
    perform(ref.screen, [&] { return forms::input::step(m_registry, ref.screen, ref.field, direction); });
}

void Runner::tick(const ReadLine& line) {
    auto& reg = m_registry;
    const FieldRef& ref = line.ref;
    const auto tickOnce = [&] {
        perform(
            ref.screen, [&] { return forms::input::tick(reg, ref.screen, ref.field); }, forms::input::Cause::Clock);
    };
    if (line.number > 0) {
        // As many ticks as `all` would tick at most: more would run for minutes on a timer that never fires.
        if (line.number > m_options.mostTicksUntilStopped) {
            throw tooManyTicks(ref, std::to_string(line.number), m_options.mostTicksUntilStopped);
        }
        // Every tick is a player's wait: one the screen or the program no longer allows is refused.
        for (int i = 0; i < line.number; ++i) {
            tickOnce();
        }
        return;
    }
    // The first tick is refused as `tick ... 1` would be; after it, the timer has stopped once it no
    // longer runs or is gone with its screen, or the program has ended.
    tickOnce();
    for (int ticks = 1;; ++ticks) {
        const forms::Form* form = reg.find(ref.screen);
        const Control* timer = form == nullptr ? nullptr : form->findField(ref.field);
        if (timer == nullptr || !forms::input::runs(forms::as<forms::Timer>(*timer)) || reg.ended()) {
            return;
        }
        if (ticks >= m_options.mostTicksUntilStopped) {
            throw Stop{timer->path() + " still runs after " + std::to_string(ticks) + " ticks"};
        }
        tickOnce();
    }
}

void Runner::show(const ReadLine& line) {
    const std::string& screen = line.ref.screen;
    perform(screen, [&] {
        m_registry.dispatch([&] { m_registry.show(screen); });
        return std::string();
    });
}

void Runner::set(const ReadLine& line) {
    const FieldRef& ref = line.ref;
    // As the game's code would write it: the screen is created on reference, nested change events run.
    perform(ref.screen, [&] {
        m_registry.dispatch([&] {
            Control& control = m_registry.get(ref.screen).field(ref.field);
            if (ref.cell) {
                forms::as<forms::Grid>(control).setCell(ref.cell->first, ref.cell->second, line.words);
            } else if (ref.property.empty()) {
                control.setValueText(line.words);
            } else {
                control.setProperty(ref.property, line.words);
            }
        });
        return std::string();
    });
}

void Runner::answer(const ReadLine& line) {
    if (line.command == Command::Auto) {
        m_prompts.setStandingAnswer(line.answer);
    } else {
        refuseQueuePast(1);
        m_prompts.queueAnswer(line.answer);
    }
}

void Runner::file(const ReadLine& line) {
    refuseQueuePast(1 + (line.cancel ? 0 : line.words.size()));
    m_prompts.queueFile(line.cancel ? std::nullopt : std::optional<std::string>(line.words));
}

void Runner::copy(const ReadLine& line) {
    // Read as `expect file` reads the same fixture, so that what is copied is what a comparison would see.
    const std::string text =
        wholeFileOrStop(besideScript(line.words), "fixture " + line.words, "copy", "a copied file");
    countRead(text.size(), "copying " + line.words);
    std::ofstream copied(inWorkingFolder(line.name), std::ios::binary | std::ios::trunc);
    if (!(copied << text) || !copied.flush()) {
        throw Stop{"cannot copy " + line.words + " to " + line.name + ": " + std::strerror(errno)};
    }
}

void Runner::expect(const ReadLine& line) {
    switch (line.expectation) {
    case Expectation::Ended:
        check(m_registry.ended(), "the program has ended");
        return;
    case Expectation::Message:
    case Expectation::LastMessage: {
        const bool last = line.expectation == Expectation::LastMessage;
        auto record = last ? m_prompts.takeNewest() : m_prompts.takeOldest();
        const Compared shown = compared(line.words, record ? record->text : std::string());
        check(record && record->text == line.words,
              std::string(last ? "last " : "") + "message " + shown.expected + ", but " +
                  (record ? "it was " + shown.actual : "there was none") +
                  (record && shown.from > 0 ? " (both from byte " + std::to_string(shown.from + 1) + ")" : ""));
        return;
    }
    case Expectation::FileEquals:
    case Expectation::FileExists:
    case Expectation::FileMissing:
        expectFile(line);
        return;
    case Expectation::State:
        check(holds(*line.condition), line.condition->written);
        return;
    case Expectation::Field:
        expectField(line);
        return;
    }
}

void Runner::expectField(const ReadLine& line) {
    const std::string actual = read(line.ref);
    const bool ok = line.op == "=" ? actual == line.words
                    : line.op == "!=" ? actual != line.words
                                      : matchesWhole(line, actual);
    if (ok) {
        check(true, {});
        return;
    }
    // Where the texts should be equal, both are shown around where they part; else each from its start.
    const Compared shown = line.op == "=" ? compared(line.words, actual)
                                          : Compared{0, inQuotes(line.words), inQuotes(actual)};
    check(false, line.ref.written + " " + line.op + " " + shown.expected + ", but it is " + shown.actual +
                     (shown.from > 0 ? " (both from byte " + std::to_string(shown.from + 1) + ")" : ""));
}

bool Runner::matchesWhole(const ReadLine& line, const std::string& text) {
    const Pattern& pattern = *line.pattern;
    // A pattern has at most 20,000 steps and a text far fewer than 2^40 bytes, and the sum stops once past
    // its bound, so nothing overflows.
    m_patternWork += static_cast<std::int64_t>(pattern.steps()) * (static_cast<std::int64_t>(text.size()) + 1);
    if (m_patternWork > m_options.mostPatternWork) {
        throw Stop{"the pattern \"" + line.words + "\" of " + std::to_string(pattern.steps()) +
                   " steps over a text of " + std::to_string(text.size()) +
                   " bytes would take the script's patterns past the " + std::to_string(m_options.mostPatternWork) +
                   " steps they follow at most"};
    }
    return pattern.matchesWhole(text);
}

void Runner::expectFile(const ReadLine& line) {
    const fs::path path = inWorkingFolder(line.name);
    if (line.expectation != Expectation::FileEquals) {
        const bool exists = line.expectation == Expectation::FileExists;
        // A folder of that name is no file, yet something stands there: neither test holds.
        check(exists ? fs::is_regular_file(path) : !fs::exists(path),
              "file " + line.name + (exists ? " exists" : " missing"));
        return;
    }
    const std::string& fixture = line.words;
    // A stored file that stands there but cannot be compared (too large, closed) is no missing one.
    const std::string wanted =
        wholeFileOrStop(besideScript(fixture), "fixture " + fixture, "compare", "a compared file");
    std::string why;
    const auto actual = readCompared(path, why);
    // Nor is a file of the run's that stands there too large to compare: the comparison cannot be made,
    // which is no failed one.
    if (std::error_code error; !actual && fs::is_regular_file(path, error)) {
        throw Stop{"cannot compare file " + line.name + ": " + why};
    }
    // Both files are read whole before they are counted, each at most the 64 MiB a compared file may be.
    countRead(wanted.size() + (actual ? actual->size() : 0), "comparing " + line.name + " with " + fixture);
    if (actual && *actual != wanted && m_options.rewriteExpected) {
        // The stored files are the scripts' own, beside them: a FIXTURE that leaves their folder would write
        // over any file the runner may write to.
        if (!staysInside(fixture)) {
            throw Stop{"--rewrite-expected writes only a FIXTURE inside the folder of its script, not " + fixture};
        }
        // A change to the game's files made on purpose: the run's file becomes the stored one, and
        // the line says so, for the change to be read in the diff before it is committed.
        writeStored(scriptRunning().parent_path(), fixture, *actual);
        m_out << shownCut("wrote " + fixture + " from the run's " + line.name) << "\n";
    }
    const bool same = actual && (*actual == wanted || m_options.rewriteExpected);
    // Where nothing stands at NAME that is reason enough; anything else there is named.
    const std::string noFile = "there is no file " + line.name + (fs::exists(path) ? ": " + why : "");
    check(same, "file " + line.name + " equals " + fixture + ", but " +
                    (actual ? firstDifferingLine(wanted, *actual) : noFile));
}

void Runner::when(const ReadLine& line) {
    if (holds(*line.condition)) {
        execute(*line.then);
    }
}

void Runner::dump(const ReadLine& line) {
    const std::string& screen = line.ref.screen;
    forms::Form* form = liveForm(screen);
    if (form == nullptr) {
        throw Stop{screen + " is not live"};
    }
    // A field's text is the game's, and may hold what a player typed: its control bytes are escaped, so that
    // none takes the terminal's cursor over the runner's own lines, and a long one is cut, so that a line of
    // `dump` costs the same whatever the screen holds.
    for (Control* control : form->controls()) {
        if (control->kind() == ControlKind::Grid) {
            auto& grid = forms::as<forms::Grid>(*control);
            for (int r = 0; r < grid.rows(); ++r) {
                for (int c = 0; c < grid.cols(); ++c) {
                    m_out << screen << "." << control->name() << "(" << r << "," << c
                          << ")=" << dumped(grid.cell(r, c)) << "\n";
                }
            }
            continue;
        }
        m_out << screen << "." << control->name() << "=" << dumped(control->value()) << "\n";
    }
}

void Runner::cat(const ReadLine& line) {
    // Read as every other file a line reads. Each of its lines is printed after the file's name and the
    // line's number, as a failure stands after its script's, with its control bytes escaped: no line of a
    // file starts a line of the output, where it could pass for one of the runner's own (its closing count).
    const std::string text =
        wholeFileOrStop(inWorkingFolder(line.words), "file " + line.words, "print", "a printed file");
    countRead(text.size(), "printing " + line.words);
    std::string_view rest = text;
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        m_out << escaped(line.words) << ":" << number << ": ";
        printEscaped(m_out, rest.substr(0, end), Escape::Printed);
        m_out << "\n";
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

void Runner::snap(const ReadLine& line) {
    // Pictures are taken only when asked for with --gui and --snaps; elsewhere the line takes none.
    if (m_view == nullptr || m_options.snapsFolder.empty()) {
        return;
    }
    m_view->sync();
    if (const std::string why = m_view->snap(m_options.snapsFolder, line.words); !why.empty()) {
        throw Stop{"snap " + line.words + ": " + why};
    }
}

void Runner::include(const ReadLine& line) {
    runScript(*line.included);
}

// Runs a script's read lines, the runner's place pointing at each in turn. A failure leaves the place at
// the failing line, for the report.
void Runner::runScript(const Script& script) {
    m_places.push_back({script.path, 0});
    for (const auto& [number, line] : script.lines) {
        m_places.back().line = number;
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
    // The game's folder, as the data folder is the real game's: a script's files go there, whatever
    // folder a load in the script before it moved the game to.
    forms::enterGameFolder(m_work).value();
    m_scope.emplace(m_registry);
    m_registry.setPrompts(&m_prompts);
    m_registry.random().seed(1);
    fileWatch::watchStepFiles(true);
    app::registerScreens(m_registry);
    app::startGame(m_registry);
    if (m_view != nullptr) {
        m_view->attach(m_registry);
    }
    // Every career the game saves must load again where it stands: a save that its own load refuses is a
    // career lost, and fails the script whatever its lines expect. Set last, as nothing undoes it if the
    // start throws.
    if (m_options.checkSavesLoad) {
        m_watchBefore = fileWatch::watchSaves([this](const fs::path& file, const std::string& refusal) {
            m_refusedSaves.push_back("the career file " + file.filename().string() +
                                     " just saved is refused by the game's own load: " + refusal);
        });
    }
}

Runner::~Runner() {
    if (m_options.checkSavesLoad) {
        fileWatch::watchSaves(std::move(m_watchBefore));
    }
    fileWatch::watchStepFiles(false);
    if (m_view != nullptr) {
        m_view->detach();
    }
    (void)forms::enterGameFolder(m_home);
    if (m_options.keepFolder) {
        m_out << "working folder kept: " << escaped(m_work.string()) << "\n";
    } else {
        std::error_code ignored;
        fs::remove_all(m_work, ignored);
    }
}

Outcome Runner::run() {
    try {
        // Every line is read before the first runs: a line that cannot be read stops the script
        // wherever it stands, behind a `when` or after a failure alike.
        const std::shared_ptr<const Script> script = readScript(m_script, m_places, reading());
        runScript(*script);
        if (!m_actedOrChecked) {
            throw Stop{"no line acted or checked: each that would stood behind a when whose condition did not hold"};
        }
        // A draw or an answer queued for something that never came: the line that queued it did nothing.
        if (m_registry.random().hasQueued()) {
            throw Stop{"the script ended with queued draws or fractions never drawn"};
        }
        if (m_prompts.pendingAnswers() > 0) {
            throw Stop{"the script ended with " + std::to_string(m_prompts.pendingAnswers()) +
                       " queued answers never asked for"};
        }
        if (m_options.handOver && m_view != nullptr && m_outcome.failed == 0 && !m_registry.ended()) {
            m_view->handOver(m_registry);
        }
    } catch (const Stop& stop) {
        check(false, stop.why);
    } catch (const std::exception& error) {
        check(false, std::string("error: ") + error.what());
    }
    return m_outcome;
}

bool Runner::runLine(const std::string& text) {
    const int failedBefore = m_outcome.failed;
    try {
        if (const std::optional<ReadLine> line = readLine(text, m_script, m_places, reading())) {
            execute(*line);
        }
        if (m_view != nullptr) {
            m_view->sync();
        }
    } catch (const Stop& stop) {
        check(false, stop.why);
    } catch (const std::exception& error) {
        check(false, std::string("error: ") + error.what());
    }
    // The next line starts from the session's own place, wherever this one stopped.
    m_places.clear();
    return m_outcome.failed == failedBefore;
}

Outcome runScript(const fs::path& script, std::ostream& out, const Options& options) {
    std::optional<Runner> runner;
    try {
        runner.emplace(script, out, options);
    } catch (const forms::FileError& error) {
        out << escaped(script.string() + ": " + error.what()) << "\n";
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

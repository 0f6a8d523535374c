// Reading a pattern into a program of steps, and running the program over a text one byte at a time.
#include "pattern.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace scenario {

namespace {

using Step = Pattern::Step;
using Kind = Step::Kind;
using Bytes = std::bitset<256>;
using Program = std::vector<Step>;

// Reading recurses once a group; this keeps a pattern of thousands of nested groups off the stack.
constexpr int kMostNesting = 100;
// A counted repeat is spelled out copy by copy, so its counts are kept small.
constexpr int kMostCount = 1000;
// Repeats inside repeats multiply; past this many steps a pattern is refused, not run slowly.
constexpr std::size_t kMostSteps = 20000;
// A set of bytes is 32 bytes where a step is 8: what compiling writes counts a new set as four steps.
constexpr std::size_t kSetInSteps = sizeof(std::bitset<256>) / sizeof(Pattern::Step);

// The bounds of a repeat; an open upper bound is kUnbounded.
constexpr int kUnbounded = -1;
struct Bounds {
    int least;
    int most;
};

Bytes byteRange(unsigned char low, unsigned char high) {
    Bytes bytes;
    for (unsigned value = low; value <= high; ++value) {
        bytes.set(value);
    }
    return bytes;
}

Bytes oneByte(unsigned char value) {
    return byteRange(value, value);
}

// The classes as std::regex reads them in the classic locale, byte by byte.
Bytes digits() {
    return byteRange('0', '9');
}
Bytes wordBytes() {
    return digits() | byteRange('A', 'Z') | byteRange('a', 'z') | oneByte('_');
}
Bytes spaces() {
    return oneByte(' ') | byteRange('\t', '\r');  // tab, line feed, vertical tab, form feed, return
}
// ECMAScript's `.` stops at a line's end.
Bytes anyButLineEnds() {
    return ~(oneByte('\n') | oneByte('\r'));
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// What one member of a class, or one escape, stands for; `single` is its byte where it is one byte, so
// it can bound a range.
struct Member {
    Bytes bytes;
    int single = -1;
};

Member memberOf(char c) {
    const auto value = static_cast<unsigned char>(c);
    return {oneByte(value), value};
}

int length(const Program& program) {
    return static_cast<int>(program.size());
}

// Reads the pattern left to right, one group a level of recursion.
class Reader {
public:
    Reader(std::string_view source, std::int64_t mostWritten) : m_source(source), m_mostWritten(mostWritten) {}

    // The match's own step counts among the steps, so that no program holds more than kMostSteps.
    Program whole() {
        Program program = alternatives(0);
        if (!atEnd()) {
            throw PatternError(") has no ( before it");  // the only thing that stops a choice early
        }
        append(program, {Step{.kind = Kind::Match}});
        return program;
    }

    // The sets of bytes the steps of whole() take, by their places, handed over once it is read.
    std::vector<Bytes> byteSets() { return std::move(m_byteSets); }
    std::int64_t written() const { return m_written; }

private:
    // Counts what compiling writes against its bound; a step or a set written and thrown away (`(X){0}`)
    // costs its time all the same. Every step is counted as it is made, and again at each copy, so the steps
    // a program holds are never more than those counted.
    void write(std::size_t steps) {
        m_written += static_cast<std::int64_t>(steps);
        if (m_written > m_mostWritten) {
            throw PatternTooCostly("compiling it would write more than " + std::to_string(m_mostWritten) +
                                   " steps");
        }
    }

    void append(Program& program, const Program& piece) {
        if (program.size() + piece.size() > kMostSteps) {
            throw PatternError("the pattern is too large: more than " + std::to_string(kMostSteps) +
                               " steps, one for each byte it matches, each way it may go and each ^ or $, its "
                               "repeats spelled out, and the one that ends a match");
        }
        write(piece.size());
        program.insert(program.end(), piece.begin(), piece.end());
    }

    // A piece that stands first takes the program's place, written no second time: groups inside groups
    // (`((a))`) cost no copy a level.
    void appendMoved(Program& program, Program&& piece) {
        if (program.empty()) {
            program = std::move(piece);
            return;
        }
        append(program, piece);
    }

    Program optional(const Program& piece) {
        Program program;
        append(program, {Step{.kind = Kind::Split, .jump = length(piece) + 1}});
        append(program, piece);
        return program;
    }

    Program anyNumberOf(const Program& piece) {
        Program program;
        append(program, {Step{.kind = Kind::Split, .jump = length(piece) + 2}});
        append(program, piece);
        append(program, {Step{.kind = Kind::Jump, .jump = -(length(piece) + 1)}});
        return program;
    }

    // `a{2,4}` is `aaa?a?`, and `a{2,}` is `aaa*`: the same texts match, and no step counts anything.
    Program repeated(const Program& piece, Bounds bounds) {
        Program program;
        for (int copy = 0; copy < bounds.least; ++copy) {
            append(program, piece);
        }
        if (bounds.most == kUnbounded) {
            appendMoved(program, anyNumberOf(piece));
            return program;
        }
        if (bounds.most > bounds.least) {
            const Program maybe = optional(piece);
            for (int copy = bounds.least; copy < bounds.most; ++copy) {
                append(program, maybe);
            }
        }
        return program;
    }

    // Each choice but the last tries its own way first and jumps past the rest once it is through.
    Program either(std::vector<Program>& choices) {
        if (choices.size() == 1) {
            return std::move(choices.front());
        }
        Program program;
        std::vector<std::size_t> exits;
        for (std::size_t index = 0; index + 1 < choices.size(); ++index) {
            append(program, {Step{.kind = Kind::Split, .jump = length(choices[index]) + 2}});
            append(program, choices[index]);
            exits.push_back(program.size());
            append(program, {Step{.kind = Kind::Jump}});
        }
        append(program, choices.back());
        for (std::size_t exit : exits) {
            program[exit].jump = static_cast<int>(program.size() - exit);
        }
        return program;
    }

    bool atEnd() const { return m_at == m_source.size(); }
    char peek() const { return atEnd() ? '\0' : m_source[m_at]; }
    char next() { return m_source[m_at++]; }
    bool take(char wanted) {
        if (atEnd() || m_source[m_at] != wanted) {
            return false;
        }
        ++m_at;
        return true;
    }

    Program alternatives(int depth) {
        std::vector<Program> choices{sequence(depth)};
        while (take('|')) {
            choices.push_back(sequence(depth));
        }
        return either(choices);
    }

    Program sequence(int depth) {
        Program program;
        while (!atEnd() && peek() != '|' && peek() != ')') {
            bool repeatable = true;
            Program piece = atom(depth, repeatable);
            const char quantifier = peek();
            if (const auto bounds = repeat()) {
                if (!repeatable) {
                    throw PatternError(std::string("nothing to repeat before ") + quantifier);
                }
                if (repeat()) {
                    throw PatternError("a repeat cannot itself be repeated");
                }
                piece = repeated(piece, *bounds);
            }
            appendMoved(program, std::move(piece));
        }
        return program;
    }

    Program atom(int depth, bool& repeatable) {
        const char c = next();
        switch (c) {
        case '(':
            return group(depth + 1);
        case '[':
            return takeBytes(bracket());
        case '.':
            return takeBytes(anyButLineEnds());
        case '\\':
            return takeBytes(escape().bytes);
        case '^':
            repeatable = false;
            write(1);
            return {Step{.kind = Kind::Start}};
        case '$':
            repeatable = false;
            write(1);
            return {Step{.kind = Kind::End}};
        case '*':
        case '+':
        case '?':
        case '{':
            throw PatternError(std::string("nothing to repeat before ") + c);
        case ']':
            throw PatternError("] has no [ before it");
        case '}':
            throw PatternError("} has no { before it");
        default:
            return takeBytes(memberOf(c).bytes);
        }
    }

    Program group(int depth) {
        if (depth > kMostNesting) {
            throw PatternError("groups nest deeper than " + std::to_string(kMostNesting));
        }
        if (take('?')) {
            if (take('=') || take('!')) {
                throw PatternError("look-ahead (?= (?! is not read");
            }
            if (take('<')) {
                throw PatternError(peek() == '=' || peek() == '!' ? "look-behind (?<= (?<! is not read"
                                                                  : "named groups (?<name> are not read");
            }
            if (!take(':')) {
                throw PatternError("(? is read only as (?:");
            }
        }
        Program inside = alternatives(depth);
        if (!take(')')) {
            throw PatternError("( is never closed");
        }
        return inside;
    }

    // After the `[`: members and ranges up to the `]`; `[]` takes nothing and `[^]` takes anything, as in
    // ECMAScript.
    Bytes bracket() {
        const bool negated = take('^');
        Bytes bytes;
        while (!take(']')) {
            const Member low = member();
            const bool range = peek() == '-' && m_at + 1 < m_source.size() && m_source[m_at + 1] != ']';
            if (!range) {
                bytes |= low.bytes;
                continue;
            }
            ++m_at;
            const Member high = member();
            if (low.single < 0 || high.single < 0) {
                throw PatternError("a class escape cannot bound a range");
            }
            if (high.single < low.single) {
                throw PatternError(std::string("the range ") + static_cast<char>(low.single) + "-" +
                                   static_cast<char>(high.single) + " runs backwards");
            }
            bytes |= byteRange(static_cast<unsigned char>(low.single), static_cast<unsigned char>(high.single));
        }
        return negated ? ~bytes : bytes;
    }

    Member member() {
        if (atEnd()) {
            throw PatternError("[ is never closed");
        }
        const char c = next();
        return c == '\\' ? escape() : memberOf(c);
    }

    // After the `\`, in a class or out of one.
    Member escape() {
        if (atEnd()) {
            throw PatternError("\\ ends the pattern");
        }
        const char c = next();
        switch (c) {
        case 'd':
            return {digits()};
        case 'D':
            return {~digits()};
        case 'w':
            return {wordBytes()};
        case 'W':
            return {~wordBytes()};
        case 's':
            return {spaces()};
        case 'S':
            return {~spaces()};
        case 't':
            return memberOf('\t');
        case 'n':
            return memberOf('\n');
        case 'r':
            return memberOf('\r');
        case 'b':
        case 'B':
            throw PatternError("word boundaries \\b \\B are not read");
        default:
            break;
        }
        if (c >= '1' && c <= '9') {
            throw PatternError("back-references are not read");
        }
        // Any other letter or digit means something in ECMAScript this does not read; anything else
        // escaped stands for itself.
        if (isAsciiLetterOrDigit(c)) {
            throw PatternError(std::string("\\") + c + " is not an escape this reads");
        }
        return memberOf(c);
    }

    // Reads a quantifier and a lazy `?` after it, if one follows; laziness changes nothing for a
    // whole-text yes or no.
    std::optional<Bounds> repeat() {
        std::optional<Bounds> bounds;
        if (take('*')) {
            bounds = Bounds{0, kUnbounded};
        } else if (take('+')) {
            bounds = Bounds{1, kUnbounded};
        } else if (take('?')) {
            bounds = Bounds{0, 1};
        } else if (take('{')) {
            bounds = counts();
        } else {
            return std::nullopt;
        }
        take('?');
        return bounds;
    }

    // After the `{`: `n}`, `n,}` or `n,m}`.
    Bounds counts() {
        Bounds bounds{count(), 0};
        bounds.most = !take(',') ? bounds.least : peek() == '}' ? kUnbounded : count();
        if (!take('}')) {
            throw PatternError("{ does not make a repeat count");
        }
        if (bounds.most != kUnbounded && bounds.most < bounds.least) {
            throw PatternError("the repeat count {" + std::to_string(bounds.least) + "," +
                               std::to_string(bounds.most) + "} runs backwards");
        }
        return bounds;
    }

    int count() {
        if (peek() < '0' || peek() > '9') {
            throw PatternError("{ does not make a repeat count");
        }
        int value = 0;
        while (peek() >= '0' && peek() <= '9') {
            value = value * 10 + (next() - '0');
            if (value > kMostCount) {
                throw PatternError("repeat counts stop at " + std::to_string(kMostCount));
            }
        }
        return value;
    }

    // A step that takes one of the bytes, their set entered in the table once. A step repeated no times
    // (`[ab]{0}`) leaves its set in the table and no step in the program, so the table has a bound of its
    // own, which keeps each place within a step's 16 bits.
    Program takeBytes(const Bytes& bytes) {
        static_assert(kMostSteps <= std::numeric_limits<std::uint16_t>::max());
        auto [entry, added] = m_setPlaces.try_emplace(bytes, m_byteSets.size());
        if (added && m_byteSets.size() == kMostSteps) {
            throw PatternError("the pattern is too large: more than " + std::to_string(kMostSteps) +
                               " different sets of bytes to take");
        }
        if (added) {
            write(kSetInSteps);
            m_byteSets.push_back(bytes);
        }
        write(1);
        return {Step{.kind = Kind::Byte, .bytes = static_cast<std::uint16_t>(entry->second)}};
    }

    std::string_view m_source;
    std::size_t m_at = 0;
    std::int64_t m_written = 0;
    std::int64_t m_mostWritten;
    std::unordered_map<Bytes, std::size_t> m_setPlaces;
    std::vector<Bytes> m_byteSets;
};

}  // namespace

Pattern::Pattern(std::string_view source, std::int64_t mostWritten) {
    Reader reader(source, mostWritten);
    m_steps = reader.whole();
    m_byteSets = reader.byteSets();
    m_written = reader.written();
    // Held while the script runs: no room beyond the steps and sets themselves.
    m_steps.shrink_to_fit();
    m_byteSets.shrink_to_fit();
}

// Every way through the program is followed at once: `now` holds the steps waiting for the next byte,
// each step at most once a position, so a text costs its length times the program's size.
bool Pattern::matchesWhole(std::string_view text) const {
    constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> reachedAt(m_steps.size(), kNever);
    std::vector<int> now;
    std::vector<int> after;
    std::vector<int> pending;
    // Follows every step that takes no byte from `start`, with an explicit stack, and keeps the steps
    // that wait for a byte or match.
    auto follow = [&](std::vector<int>& into, int start, std::size_t at) {
        pending.push_back(start);
        while (!pending.empty()) {
            const int index = pending.back();
            pending.pop_back();
            if (reachedAt[index] == at) {
                continue;
            }
            reachedAt[index] = at;
            const Step& step = m_steps[index];
            switch (step.kind) {
            case Kind::Split:
                pending.push_back(index + step.jump);
                pending.push_back(index + 1);
                break;
            case Kind::Jump:
                pending.push_back(index + step.jump);
                break;
            case Kind::Start:
                if (at == 0) {
                    pending.push_back(index + 1);
                }
                break;
            case Kind::End:
                if (at == text.size()) {
                    pending.push_back(index + 1);
                }
                break;
            case Kind::Byte:
            case Kind::Match:
                into.push_back(index);
                break;
            }
        }
    };
    follow(now, 0, 0);
    for (std::size_t at = 0; at < text.size() && !now.empty(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        after.clear();
        for (const int index : now) {
            if (m_steps[index].kind == Kind::Byte && m_byteSets[m_steps[index].bytes].test(byte)) {
                follow(after, index + 1, at + 1);
            }
        }
        std::swap(now, after);
    }
    for (const int index : now) {
        if (m_steps[index].kind == Kind::Match) {
            return true;
        }
    }
    return false;
}

}  // namespace scenario

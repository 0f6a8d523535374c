// The runner's own whole-text pattern matcher for `expect SCREEN.FIELD ~ PATTERN`, which no text can crash.
#pragma once

#include <bitset>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace scenario {

// Thrown for a pattern the matcher cannot read; what() says why.
class PatternError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown for a pattern whose compiling would write more steps than it was given: what() says how many.
class PatternTooCostly : public PatternError {
    using PatternError::PatternError;
};

// A small part of ECMAScript's syntax (literals, `.`, classes, the common escapes, groups, alternation,
// greedy and lazy repeats, `^` and `$`) compiled to a program whose paths are all followed side by side:
// the time grows with the text times the program, and nothing recurses per character of the text, where
// std::regex recurses once a character and overflows the stack on a long text.
class Pattern {
public:
    // Compiling writes at most `mostWritten` steps (written()), or throws PatternTooCostly; any other
    // pattern it cannot read throws PatternError.
    explicit Pattern(std::string_view source, std::int64_t mostWritten = kUnboundedWriting);
    bool matchesWhole(std::string_view text) const;  // the whole text, as std::regex_match would
    // The steps of the compiled program: a match visits each at most once a byte of the text, and once more.
    std::size_t steps() const { return m_steps.size(); }
    // What compiling cost: every step it wrote, each copy a repeat spells out and each step of X in `(X){0}`
    // counted, and four for each different set of bytes (32 bytes where a step is 8). It bounds the time
    // compiling took and the memory the pattern holds, which a pattern's own steps alone do not.
    std::int64_t written() const { return m_written; }

    static constexpr std::int64_t kUnboundedWriting = std::numeric_limits<std::int64_t>::max();

    // One step of the compiled program. Jumps count from the step itself, so a piece of program can be
    // copied whole where a counted repeat spells it out.
    struct Step {
        enum class Kind : std::uint8_t { Byte, Split, Jump, Start, End, Match };
        Kind kind;
        std::uint16_t bytes = 0;  // Byte: the bytes it takes, as their place in the pattern's table of them
        int jump = 0;             // Split: the second way on (the first is the next step); Jump: the way on
    };

private:
    std::vector<Step> m_steps;
    // Each set of bytes a step takes, once: a pattern of 20,000 steps takes only a few, so a step stays
    // eight bytes where a set is 32.
    std::vector<std::bitset<256>> m_byteSets;
    std::int64_t m_written = 0;
};

}  // namespace scenario

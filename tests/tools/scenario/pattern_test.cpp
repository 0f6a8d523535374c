// The runner's pattern matcher: it answers as std::regex_match does wherever std::regex is safe, refuses
// what it cannot read saying why, and answers on texts long enough to overflow std::regex's stack.
#include "pattern.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using scenario::Pattern;
using scenario::PatternError;
using scenario::PatternTooCostly;

struct Agreement {
    std::string pattern;
    std::vector<std::string> matching;  // texts it matches whole
    std::vector<std::string> failing;   // texts it does not
};

// Both matchers must give every answer in the table; a row std::regex disagrees with is a wrong row.
const std::vector<Agreement> kAgreements = {
    // The project's scripts' own patterns, on the texts their runs meet.
    {R"(18-year-old Jack Thompson-Reynolds was today drafted by AFL team Geelong Cats\. He was picked at pick number 11, .*)",
     {"18-year-old Jack Thompson-Reynolds was today drafted by AFL team Geelong Cats. He was picked at pick number "
      "11, and is expected to make an immediate impact at the top level. Working his way up from the lower "
      "leagues, Jack Thompson-Reynolds performed well enough in his State's League this season to catch the eye "
      "of a interested AFL recruiting managers. Due to his seemingly limitless potential, experts are dubbing him "
      "the next big 'Veltrick'..."},
     {"18-year-old Jack Thompson-Reynolds was today drafted by AFL team Geelong Cats! He was picked at pick number "
      "11, and",
      "18-year-old Jack Thompson-Reynolds was today drafted by AFL team Geelong Cats. He was picked at pick number "
      "11, and\nmore"}},
    {R"(16-year-old Jack Smith was today drafted by AFL team Kangaroos\. He was picked at pick number 80, .*)",
     {"16-year-old Jack Smith was today drafted by AFL team Kangaroos. He was picked at pick number 80, and is "
      "expected to make an immediate impact at the top level. Working his way up from the lower leagues, Jack "
      "Smith performed well enough in his State's League this season to catch the eye of a interested AFL "
      "recruiting managers. Due to his seemingly limitless potential, experts are dubbing him the next big "
      "'Veltrick'..."},
     {"16-year-old Jack Smith was today drafted by AFL team Kangaroos. He was picked at pick number 8, and"}},
    {R"(Jack Thompson-Reynolds had a great draft camp\..*top ten in the draft\.)",
     {"Jack Thompson-Reynolds had a great draft camp. His skills and athleticism were a sight to behold, and he "
      "consistently placed in the top 10 to 20 for each activity. Look for him to go top ten in the draft."},
     {"Jack Thompson-Reynolds had a great draft camp. Look for him to go top ten in the draft",
      "Jack Thompson-Reynolds had a great draft camp. Look for him to go top ten in the draft. Or not."}},
    {"[0-9]+", {"98", "0"}, {"", "9a", "-1", " 98"}},
    {"(Preston|Ajax) Wins Grand Final!",
     {"Preston Wins Grand Final!", "Ajax Wins Grand Final!"},
     {"Preston Wins Grand Final", "Kew Wins Grand Final!", "PrestonAjax Wins Grand Final!"}},
    {R"(14-year-old Jack Smith has today confirmed his signing with Local Reserves team, Gisborne\..*)",
     {"14-year-old Jack Smith has today confirmed his signing with Local Reserves team, Gisborne. He becomes the "
      "youngest player to ever be payed for playing football, and is expected to eventually make his mark at the "
      "top level in years to come. Experts are dubbing him the next big 'Veltrick'..."},
     {"14-year-old Jack Smith has today confirmed his signing with Local Reserves team, Gisborne"}},

    // Literals, the dot (which stops at a line's end) and bytes past ASCII, taken one byte at a time.
    {"abc", {"abc"}, {"", "ab", "abcd", "abC"}},
    {"a.c", {"abc", "a.c", "a c", "a\tc"}, {"a\nc", "a\rc", "ac", "abbc"}},
    {"caf\xC3\xA9.", {"caf\xC3\xA9!", "caf\xC3\xA9\xC3"}, {"caf\xC3\xA9", "cafe!"}},
    // Escaped punctuation stands for itself.
    {R"(\.\\\(\)\[\]\{\}\*\+\?\|\^\$\/\-\_\ )", {R"(.\()[]{}*+?|^$/-_ )"}, {R"(a\()[]{}*+?|^$/-_ )", ""}},
    {R"(\d\D\w\W\s\S)", {"1a_ \tx", "9-Z.\n!"}, {"a1_ \tx", "11_ \tx", "1a- \tx", "1a_a\tx", "1a_ \t "}},
    {R"(\t\n\r)", {"\t\n\r"}, {"tnr", "\t\n"}},
    // Every byte std::regex takes as a space in the classic locale: tab, line feed, VT, FF, CR and space.
    {R"(\s+)", {"\t\n\v\f\r ", "\v", "\f", "\r"}, {"\x1c", "\b", "\xA0", "\x85", "a"}},
    {R"([^\s])", {"a", "\x1c", "\xA0"}, {"\v", "\f", "\r", " "}},
    // Classes: members, ranges, a dash at either end, escapes inside, negation, and the empty forms.
    {"[abc]", {"a", "c"}, {"d", "", "ab"}},
    {"[a-cx-z0-9]+", {"abz09", "y"}, {"d", "A", "-"}},
    {"[-a][a-]", {"-a", "a-"}, {"b-", "--a"}},
    {R"([\]\\\-\d.])", {"]", "\\", "-", "7", "."}, {"a", "["}},
    {R"([\s\w]+)", {"a b_\t9"}, {"a-b"}},
    {"[^a-c\n]", {"d", "\r", "\xFF"}, {"a", "b", "\n", ""}},
    {R"([^\d])", {"a", "\n"}, {"5"}},
    {"a[]b", {}, {"ab", "a b"}},
    {"a[^]b", {"a\nb", "axb"}, {"ab"}},
    // Groups, non-capturing groups, alternation with empty sides.
    {"(ab|cd)(?:ef|)", {"ab", "cdef", "abef"}, {"abcd", "ef", ""}},
    {"|a", {"", "a"}, {"b"}},
    {"a|", {"", "a"}, {"aa"}},
    {"()", {""}, {"a"}},
    {"(a|b(c|d(e|f)))g", {"ag", "bcg", "bdeg", "bdfg"}, {"bdg", "bg", "g"}},
    // Repeats, greedy and lazy alike, and the loops a repeat of something empty makes.
    {"a*b+c?", {"b", "aabbc", "bc"}, {"", "a", "abcc", "ac"}},
    {"a*?b+?c??", {"b", "aabbc"}, {"a", "abcc"}},
    {"(a*)*", {"", "aaa"}, {"b"}},
    {"(a|)+b", {"b", "aab"}, {"aa"}},
    {"(?:a*|b)*c", {"c", "abbac"}, {"abab"}},
    {"(^)*a", {"a"}, {"ba"}},
    {"x{3}", {"xxx"}, {"xx", "xxxx"}},
    {"x{2,}", {"xx", "xxxxx"}, {"x"}},
    {"x{1,3}?", {"x", "xxx"}, {"", "xxxx"}},
    {"x{0}y", {"y"}, {"xy"}},
    {"(ab){0,2}c", {"c", "abc", "ababc"}, {"abababc", "ac"}},
    {"a{01}", {"a"}, {"", "aa"}},
    // Anchors, wherever they stand: `^` holds only at the start and `$` only at the end.
    {"^a$", {"a"}, {"", "aa"}},
    {"(^a|b)c$", {"ac", "bc"}, {"c"}},
    {"a^b", {}, {"ab", "a^b"}},
    {"a$b", {}, {"ab", "a$b"}},
    {"a$|b", {"a", "b"}, {"ab"}},
};

TEST(Pattern, AnswersAsStdRegexMatchOnShortTexts) {
    for (const Agreement& row : kAgreements) {
        const Pattern pattern(row.pattern);
        const std::regex reference(row.pattern, std::regex::ECMAScript);
        for (const std::string& text : row.matching) {
            EXPECT_TRUE(std::regex_match(text, reference)) << "std::regex on " << row.pattern << " ~ " << text;
            EXPECT_TRUE(pattern.matchesWhole(text)) << row.pattern << " ~ " << text;
        }
        for (const std::string& text : row.failing) {
            EXPECT_FALSE(std::regex_match(text, reference)) << "std::regex on " << row.pattern << " !~ " << text;
            EXPECT_FALSE(pattern.matchesWhole(text)) << row.pattern << " !~ " << text;
        }
    }
}

// Patterns built at random from the forms the matcher reads, nested a few deep, each tried on short texts
// of the bytes the pieces can tell apart. The table above names the cases; this finds the ones no one wrote.
std::string randomPattern(std::mt19937& random, int depth) {
    static const std::vector<std::string> kPieces = {"a", "b", ".", "[ab]", "[^a]", R"(\d)", R"(\w)", R"(\s)",
                                                     "[a-c]", "x", R"(\.)", "^", "$", "[]", "[^]"};
    static const std::vector<std::string> kRepeats = {"*", "+", "?", "{2}", "{0,2}", "{1,}", "*?", "{0}"};
    switch (random() % (depth > 3 ? 3 : 8)) {
    case 0:
    case 1:
    case 2:
        return kPieces[random() % kPieces.size()];
    case 3:
        return randomPattern(random, depth + 1) + randomPattern(random, depth + 1);
    case 4:
        return "(" + randomPattern(random, depth + 1) + "|" + randomPattern(random, depth + 1) + ")";
    case 5: {
        const std::string inside = randomPattern(random, depth + 1);
        return "(?:" + inside + ")" + kRepeats[random() % kRepeats.size()];
    }
    case 6:
        return randomPattern(random, depth + 1) + "|" + randomPattern(random, depth + 1);
    default:
        return "(" + randomPattern(random, depth + 1) + ")";
    }
}

TEST(Pattern, AnswersAsStdRegexMatchOnRandomPatterns) {
    std::mt19937 random(20261215);  // fixed, so a failure comes back on every run
    // Every byte a piece tells apart from another: the line ends and the other spaces among them.
    const std::string kBytes = "abx1 .\n_\r\v\f\t";
    constexpr int kPatterns = 3000;
    constexpr int kTextsEach = 12;
    for (int tried = 0; tried < kPatterns; ++tried) {
        const std::string source = randomPattern(random, 0);
        const Pattern pattern(source);
        const std::regex reference(source, std::regex::ECMAScript);
        for (int text = 0; text < kTextsEach; ++text) {
            std::string sample(random() % 6, ' ');
            for (char& c : sample) {
                c = kBytes[random() % kBytes.size()];
            }
            ASSERT_EQ(pattern.matchesWhole(sample), std::regex_match(sample, reference))
                << source << " on \"" << sample << "\"";
        }
    }
}

// `text` written `times` times over.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) {
        all += text;
    }
    return all;
}

struct Refusal {
    std::string pattern;
    std::string reason;
};

const std::string kTooLarge =
    "the pattern is too large: more than 20000 steps, one for each byte it matches, each way it may go and each ^ or "
    "$, its repeats spelled out, and the one that ends a match";

// `count` ranges of bytes, each a set of its own and repeated no times: a program of no steps that reads
// that many sets. A byte that is no ASCII letter or digit is escaped, and stands for itself.
std::string differentSetsRepeatedNever(int count) {
    const auto member = [](int byte) {
        const char c = static_cast<char>(byte);
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return letterOrDigit ? std::string(1, c) : std::string("\\") + c;
    };
    std::string pattern;
    for (int low = 1; low < 256 && count > 0; ++low) {
        for (int high = low; high < 256 && count > 0; ++high, --count) {
            pattern += "[" + member(low) + "-" + member(high) + "]{0}";
        }
    }
    return pattern;
}

const std::vector<Refusal> kRefusals = {
    {"(ab", "( is never closed"},
    {"a(b(c)", "( is never closed"},
    {"ab)", ") has no ( before it"},
    {"[ab", "[ is never closed"},
    {"[a\\]", "[ is never closed"},
    {"a]", "] has no [ before it"},
    {"a}", "} has no { before it"},
    {"(?a)", "(? is read only as (?:"},
    {"*a", "nothing to repeat before *"},
    {"a|+", "nothing to repeat before +"},
    {"??", "nothing to repeat before ?"},
    {"{2}", "nothing to repeat before {"},
    {"^*", "nothing to repeat before *"},
    {"a$?", "nothing to repeat before ?"},
    {"a**", "a repeat cannot itself be repeated"},
    {"a{2}{3}", "a repeat cannot itself be repeated"},
    {"a???", "a repeat cannot itself be repeated"},
    {"a{", "{ does not make a repeat count"},
    {"a{x}", "{ does not make a repeat count"},
    {"a{,3}", "{ does not make a repeat count"},
    {"a{2,3", "{ does not make a repeat count"},
    {"a{3,1}", "the repeat count {3,1} runs backwards"},
    {"a{1001}", "repeat counts stop at 1000"},
    {"a{0,99999999999999999999}", "repeat counts stop at 1000"},
    {"(a{1000}){1000}", kTooLarge},
    {std::string(20'000, 'a'), kTooLarge},
    {"a" + repeated("|a", 6'667), kTooLarge},
    {differentSetsRepeatedNever(20'001) + "a",
     "the pattern is too large: more than 20000 different sets of bytes to take"},
    {"[z-a]", "the range z-a runs backwards"},
    {R"([\d-z])", "a class escape cannot bound a range"},
    {R"([a-\w])", "a class escape cannot bound a range"},
    {R"((a)\1)", "back-references are not read"},
    {"(?=a)a", "look-ahead (?= (?! is not read"},
    {"(?!a)b", "look-ahead (?= (?! is not read"},
    {"(?<=a)b", "look-behind (?<= (?<! is not read"},
    {"(?<!a)b", "look-behind (?<= (?<! is not read"},
    {"(?<name>a)", "named groups (?<name> are not read"},
    {R"(\bword\b)", R"(word boundaries \b \B are not read)"},
    {R"(a\B)", R"(word boundaries \b \B are not read)"},
    {R"([\b])", R"(word boundaries \b \B are not read)"},
    {R"(\x41)", R"(\x is not an escape this reads)"},
    {R"(\u0041)", R"(\u is not an escape this reads)"},
    {R"(\f)", R"(\f is not an escape this reads)"},
    {R"(\v)", R"(\v is not an escape this reads)"},
    {R"(\cA)", R"(\c is not an escape this reads)"},
    {R"(\0)", R"(\0 is not an escape this reads)"},
    {"a\\", R"(\ ends the pattern)"},
};

// Why the pattern was refused, or nothing where it was read.
std::optional<std::string> refusal(std::string_view source) {
    try {
        Pattern pattern(source);
    } catch (const PatternError& error) {
        return error.what();
    }
    return std::nullopt;
}

TEST(Pattern, RefusesWhatItCannotReadSayingWhy) {
    for (const Refusal& row : kRefusals) {
        EXPECT_EQ(refusal(row.pattern), row.reason) << row.pattern;
    }
}

std::string nested(std::size_t depth) {
    return std::string(depth, '(') + "a" + std::string(depth, ')');
}

// Reading recurses once a group, so the depth is bounded; a pattern that deep is still read and run.
TEST(Pattern, RefusesGroupsNestedPastItsDepthWithoutCrashing) {
    EXPECT_TRUE(Pattern(nested(100)).matchesWhole("a"));
    for (const std::size_t depth : {101, 10'000}) {
        EXPECT_EQ(refusal(nested(depth)), "groups nest deeper than 100") << depth;
    }
}

// The bound on a program's steps holds for the steps it reports, the one that ends a match among them.
TEST(Pattern, ReadsAProgramOfTwentyThousandStepsAndNoMore) {
    EXPECT_EQ(Pattern(std::string(19'999, 'a')).steps(), 20'000U);
    EXPECT_EQ(Pattern("a" + repeated("|a", 6'666)).steps(), 20'000U);
    EXPECT_EQ(refusal(std::string(20'000, 'a')), kTooLarge);
}

// Compiling counts every step it writes, those of a piece repeated no times and each copy a repeat spells
// out, and a new set of bytes as four; at its bound a pattern compiles, and one step past it is refused.
TEST(Pattern, CountsWhatCompilingWritesAgainstItsBound) {
    struct Case {
        std::string pattern;
        std::int64_t leastWritten;  // what it writes at the least, however the program is built
        std::size_t steps;
    };
    const Case cases[] = {
        {"((((a))))", 1 + 4 + 1, 2},
        {"(a{999}){0}", 999, 1},
        {"(?:(.{999}){20}){0}b", 20 * 999, 2},
        {"[ab]{0}[cd]{0}", 2 * 4, 1},
        {"(x|y)*", 2 * 5, 7},
    };
    for (const Case& row : cases) {
        const Pattern pattern(row.pattern);
        EXPECT_GE(pattern.written(), row.leastWritten) << row.pattern;
        EXPECT_EQ(pattern.steps(), row.steps) << row.pattern;
        EXPECT_EQ(Pattern(row.pattern, pattern.written()).written(), pattern.written()) << row.pattern;
        EXPECT_THROW(Pattern(row.pattern, pattern.written() - 1), PatternTooCostly) << row.pattern;
    }
    // A pattern within its own caps writes less than kMostSteps' worth for every group it nests in: a group
    // that stands alone is moved up, not copied.
    EXPECT_LT(Pattern(nested(100)).written(), 20);
}

// std::regex recurses once a character and overflows the stack on these: the answers must come back.
TEST(Pattern, AnswersOnTextsLongEnoughToOverflowStdRegex) {
    const Pattern twoLetters("(x|y)*");
    const Pattern threeLettersThenD("(a|b|c)*d");
    for (const std::size_t size : {20'000, 1'000'000}) {
        std::string xy(size, 'x');
        std::string abcd(size, 'a');
        for (std::size_t at = 0; at < size; ++at) {
            xy[at] = "xy"[at % 2];
            abcd[at] = "abc"[at % 3];
        }
        abcd.back() = 'd';
        EXPECT_TRUE(twoLetters.matchesWhole(xy)) << size;
        EXPECT_TRUE(threeLettersThenD.matchesWhole(abcd)) << size;
        xy[size / 2] = 'z';
        abcd.back() = 'c';
        EXPECT_FALSE(twoLetters.matchesWhole(xy)) << size;
        EXPECT_FALSE(threeLettersThenD.matchesWhole(abcd)) << size;
    }
}

}  // namespace

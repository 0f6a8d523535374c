// The checks of the setup screen's Start, in their order.
#include "career/setupChecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks the setup entries by spoiling a complete, accepted set one or two fields at a time and
// comparing the message that comes back. Several checks share this first message, so it doesn't
// tell which entry was refused; the order of the checks shows where two faults have different
// messages. The career name has messages of its own for being empty, badly spelt or too long. The
// last test pins the height and weight lists that the entries are chosen from.
constexpr std::string_view kFill = "Please fill out the information correctly";
constexpr std::string_view kNoCareer = "Please enter the career name you wish to use";
constexpr std::string_view kPlain = "Please enter a career name using only letters, digits, spaces, '-' and '_'";
constexpr std::string_view kLong = "Please enter a name of at most 64 letters";
constexpr std::string_view kLongFile = "Please enter a shorter name: this one is too long for a file name on this computer";
constexpr std::string_view kLongCareer = "Please enter a career name of at most 64 letters";

// This set has to pass each check, or a case built on it could be refused for a field it did not
// mean to spoil.
career::SetupEntries complete() {
    return {.name = "Jack Smith",
            .career = "career1",
            .city = "Ballarat",
            .state = "Victoria",
            .height = "185",
            .weight = "80",
            .position = "Centre"};
}

struct Case {
    const char* what;
    career::SetupEntries entries;
    // No value means that the entries are accepted.
    std::optional<std::string_view> refusal;
};

// Takes the entries by value, so the caller's set is unchanged and calls can be nested to spoil
// two fields. The field is a string_view, which doesn't own its text: the string passed has to
// outlive the case that holds it.
career::SetupEntries with(career::SetupEntries entries, std::string_view career::SetupEntries::*field,
                          std::string_view text) {
    entries.*field = text;
    return entries;
}

}  // namespace

TEST(SetupChecks, TheFirstFailingCheckGivesTheMessage) {
    using E = career::SetupEntries;
    // One letter over the limit of 64. The long names are named locals because the cases keep
    // views of them until the loop at the end; a temporary string would be gone by then.
    const std::string longName(65, 'a');
    const std::string longNameWithSlash = longName + "/";
    const std::string longest(64, 'a');
    // 64 letters of two bytes each: the limit counts characters, not bytes.
    std::string longestAccented;
    // This makes 128 bytes but 64 characters, so a limit that counted bytes would refuse it.
    for (int i = 0; i < 64; ++i) {
        longestAccented += "\xC3\xA9";
    }
    // The 65th character is a plain "e", which puts the name one over by characters.
    const std::string accentedTooLong = longestAccented + "e";
    // 58 characters of four bytes each: under the count of characters, but too long for the history
    // files' names with a temporary's suffix.
    std::string fourByteName;
    // These 58 characters take 232 bytes, against 128 for the accented name that is accepted, so
    // here the bytes decide and the message speaks of the file name.
    for (int i = 0; i < 58; ++i) {
        fourByteName += "\xF0\x9F\x8F\x89";
    }
    // A case with two faults pins the order, because the earlier check's message has to win: with
    // both the name and the career name empty the answer is kFill, and kNoCareer would mean the
    // checks had been swapped.
    const Case cases[] = {
        {"complete", complete(), std::nullopt},
        {"no name before no career name", with(with(complete(), &E::name, ""), &E::career, ""), kFill},
        {"no career name", with(complete(), &E::career, ""), kNoCareer},
        {"no career name before no city", with(with(complete(), &E::career, ""), &E::city, ""), kNoCareer},
        {"no city", with(complete(), &E::city, ""), kFill},
        {"no state", with(complete(), &E::state, ""), kFill},
        {"a state of no entry", with(complete(), &E::state, "victoria"), kFill},
        {"no position", with(complete(), &E::position, ""), kFill},
        {"a position of no entry", with(complete(), &E::position, "Goalkeeper"), kFill},
        // A name of blanks passes the first check (it is not empty) but shows nothing: the name rules refuse it.
        {"a name of blanks", with(complete(), &E::name, "   "), kFill},
        {"a name with a quote", with(complete(), &E::name, "Jack \"Boot\""), kFill},
        {"a name with a slash", with(complete(), &E::name, "AC/DC"), kFill},
        {"a name with a backslash", with(complete(), &E::name, "A\\B"), kFill},
        {"a name with a tab", with(complete(), &E::name, "A\tB"), kFill},
        {"a name too long", with(complete(), &E::name, longName), kLong},
        {"a name too long is told before a slash in it", with(complete(), &E::name, longNameWithSlash), kLong},
        {"a name of the longest length", with(complete(), &E::name, longest), std::nullopt},
        {"an accented name of the longest length", with(complete(), &E::name, longestAccented), std::nullopt},
        {"an accented name too long", with(complete(), &E::name, accentedTooLong), kLong},
        {"a name whose files' names would not fit", with(complete(), &E::name, fourByteName), kLongFile},
        {"a bad name before a bad career name", with(with(complete(), &E::name, "A/B"), &E::career, "a.b"), kFill},
        {"a career name with a dot", with(complete(), &E::career, "career.1"), kPlain},
        {"a career name with a path", with(complete(), &E::career, "../career"), kPlain},
        {"a career name starting with a blank", with(complete(), &E::career, " career"), kPlain},
        {"a career name too long", with(complete(), &E::career, longName), kLongCareer},
        {"a career name of the longest length", with(complete(), &E::career, longest), std::nullopt},
        {"a career name with spaces, dash and underscore", with(complete(), &E::career, "My career-2_b"), std::nullopt},
        {"a bad career name before no height", with(with(complete(), &E::career, "a:b"), &E::height, ""), kPlain},
        {"no height", with(complete(), &E::height, ""), kFill},
        {"a height of no entry", with(complete(), &E::height, "159"), kFill},
        {"no weight", with(complete(), &E::weight, ""), kFill},
        {"a weight of no entry", with(complete(), &E::weight, "111"), kFill},
        {"the extreme entries", with(with(complete(), &E::height, "160"), &E::weight, "110"), std::nullopt},
    };
    for (const Case& c : cases) {
        // Compares optionals, so a refusal where none is expected fails just as a wrong message
        // does.
        EXPECT_EQ(career::setupRefusal(c.entries), c.refusal) << c.what;
    }
}

// The counts fit one entry for each whole number with both ends included: 205 - 160 + 1 is 46 and
// 110 - 60 + 1 is 51. The refused height 159 and weight 111 lie one step outside these ends.
TEST(SetupChecks, TheListsRunFromTheTallestAndHeaviestDown) {
    const auto heights = career::heightEntries();
    ASSERT_EQ(heights.size(), 46u);
    EXPECT_EQ(heights.front(), "205");
    EXPECT_EQ(heights.back(), "160");
    const auto weights = career::weightEntries();
    ASSERT_EQ(weights.size(), 51u);
    EXPECT_EQ(weights.front(), "110");
    EXPECT_EQ(weights.back(), "60");
}

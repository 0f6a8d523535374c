// Ladder places as the club screen writes them, and the ladder screen's title per league.
#include "career/ladderPlace.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

// Checks the wording made from a ladder row and from a league's name. Rows count from 1, so row 1
// is compared with expected[0]; 11, 12 and 13 take "th" although 1, 2 and 3 do not.
TEST(LadderPlace, NamesEveryRowWithItsOrdinal) {
    constexpr std::string_view expected[] = {"1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",
                                             "9th",  "10th", "11th", "12th", "13th", "14th", "15th", "16th"};
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(career::ladderPlace(row), expected[row - 1]) << row;
    }
}

TEST(LadderPlace, TitlesOnlyALeagueNamedExactly) {
    struct Case {
        std::string_view league;
        std::optional<std::string_view> title;
    };
    // A change of case or a trailing space is enough to get no title at all, rather than a nearest
    // match.
    const Case cases[] = {
        {"AFL", "AFL Ladder"},
        {"State", "State Ladder"},
        {"Local Firsts", "Local Firsts Ladder"},
        {"Local Reserves", "Local Reserves Ladder"},
        {"afl", std::nullopt},
        {"Local Reserves ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(career::ladderTitle(c.league), c.title) << c.league;
    }
}

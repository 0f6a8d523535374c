// The match screen's titles: the game number of each round and the break titles.
#include "match/titles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace match {
namespace {

TEST(Titles, NameTheGameByTheRoundUpToThePreliminaryFinal) {
    const std::vector<std::pair<long long, std::optional<std::string_view>>> cases{
        {0, "MATCH STATISTICS - GAME ONE"},
        {12, "MATCH STATISTICS - GAME THIRTEEN"},
        {21, "MATCH STATISTICS - GAME TWENTY-TWO"},
        {22, "MATCH STATISTICS - GAME TWENTY-THREE"},
        {24, "MATCH STATISTICS - GAME TWENTY-FIVE"},
        // The grand final, a finished season and a counter out of range keep the design title.
        {25, std::nullopt},
        {26, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& [rounds, title] : cases) {
        EXPECT_EQ(gameTitle(rounds), title) << rounds;
    }
}

TEST(Titles, NameTheBreakAfterEachOfTheFourPresses) {
    EXPECT_EQ(breakTitle(1), "QUARTER TIME");
    EXPECT_EQ(breakTitle(2), "HALF TIME");
    EXPECT_EQ(breakTitle(3), "THREE-QUARTER TIME");
    EXPECT_EQ(breakTitle(4), "FULL TIME");
    EXPECT_EQ(breakTitle(0), std::nullopt);
    EXPECT_EQ(breakTitle(5), std::nullopt);
    EXPECT_EQ(breakTitle(1.5), std::nullopt);
}

}  // namespace
}  // namespace match

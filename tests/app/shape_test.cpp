// The game's shape: its slot words and positions each once and named, and the counts that follow.
#include "app/shape.h"

#include <gtest/gtest.h>

#include <set>

TEST(Shape, SlotWordsAndPositionsAreEachOnceAndNamed) {
    std::set<std::string_view> words(app::kSlotWords.begin(), app::kSlotWords.end());
    EXPECT_EQ(words.size(), static_cast<std::size_t>(app::kClubs));
    EXPECT_EQ(app::kSlotWords.front(), "First");
    EXPECT_EQ(app::kSlotWords.back(), "Sixteenth");
    std::set<std::string_view> positions(app::kPositions.begin(), app::kPositions.end());
    EXPECT_EQ(positions.size(), 13u);
    EXPECT_FALSE(positions.contains(""));
    EXPECT_EQ(app::kMatchesPerRound * 2, app::kClubs);
    EXPECT_EQ(app::kFinalsWeeks, 4);
}

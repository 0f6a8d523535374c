// The overall rating of the five skills.
#include "career/overallRating.h"

#include <gtest/gtest.h>

namespace {

// Pairs five skills with the whole number shown for them, then checks each skill's weight alone.
// Kicking and handballing count 0.25 each and the other three 0.1666 each.
struct Case {
    career::Skills skills;
    const char* shown;
};

}  // namespace

TEST(OverallRating, RoundsTheWeightedAverageToAWholeNumber) {
    // In the last case 60 and 50 give 27.5, and 40, 30 and 20 give 14.994; the sum of 42.494 shows
    // as 42.
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, "1"},
        // 99.98: just under the top.
        {{100, 100, 100, 100, 100}, "100"},
        // 50.4998: kicking and handballing weigh more than the other three.
        {{100, 100, 1, 1, 1}, "50"},
        {{1, 1, 100, 100, 100}, "50"},
        {{60, 50, 40, 30, 20}, "42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(career::overallRatingText(c.skills), c.shown)
            << c.skills.kicking << " " << c.skills.handballing << " " << c.skills.tackling;
    }
}

TEST(OverallRating, WeighsKickingAndHandballingAboveTheOthers) {
    EXPECT_DOUBLE_EQ(career::overallRating({.kicking = 10}), 2.5);
    EXPECT_DOUBLE_EQ(career::overallRating({.handballing = 10}), 2.5);
    // The weight is 0.1666 and not an exact sixth, which would give 1.6667 here and fail.
    EXPECT_DOUBLE_EQ(career::overallRating({.tackling = 10}), 1.666);
    EXPECT_DOUBLE_EQ(career::overallRating({.marking = 10}), 1.666);
    EXPECT_DOUBLE_EQ(career::overallRating({.running = 10}), 1.666);
}

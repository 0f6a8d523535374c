// How the match screen writes figures: whole numbers through a pattern, and ratings with no minus zero.
#include "match/figures.h"

#include <gtest/gtest.h>

namespace match {
namespace {

TEST(Figures, RoundHalvesAwayFromZeroOnTheDecimalTheyDenote) {
    EXPECT_EQ(patternedWhole(45 * 0.7, kScalePattern), 32);  // held as 31.499999999999996
    EXPECT_EQ(patternedWhole(50 * 0.01, kScalePattern), 1);
    EXPECT_EQ(patternedWhole(10.0 / 4, kSharePattern), 3);  // not to even
    EXPECT_EQ(patternedWhole(1.0 / 4, kSharePattern), 0);
    EXPECT_EQ(patternedWhole(0, kSharePattern), 0);
}

TEST(Figures, WriteRatingsWithOneDecimalAndNeverMinusZero) {
    EXPECT_EQ(ratingText(1.5 - 9 * 0.15), "0.2");  // held a hair below 0.15
    EXPECT_EQ(ratingText(0.6 + (3.5 - 2 * 1.167)), "1.8");
    EXPECT_EQ(ratingText(1.5 + 2 * 0.075), "1.7");  // a computed 1.65
    EXPECT_EQ(ratingText(-0.001), "0.0");
    EXPECT_EQ(ratingText(3.3 - 10 * 0.33), "0.0");
    EXPECT_EQ(ratingText(-0.4), "-0.4");
    EXPECT_EQ(ratingText(10), "10.0");
}

}  // namespace
}  // namespace match

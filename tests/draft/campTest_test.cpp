// The camp's rules and the data of its six tests.
#include "draft/campTest.h"

#include "forms/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using draft::kCampTests;

// The halves do not meet: 7.1 still falls in half 0, 7.2 opens half 1, and 7.15 between them gives
// an empty optional, not the nearer half.
TEST(CampTestRules, AverageOfSevenPointOneAndSevenPointTwoTakeTheTwoHalves) {
    EXPECT_EQ(draft::ratingHalf(0), 0);
    EXPECT_EQ(draft::ratingHalf(7.1), 0);
    EXPECT_EQ(draft::ratingHalf(7.2), 1);
    EXPECT_EQ(draft::ratingHalf(9.9), 1);
    EXPECT_EQ(draft::ratingHalf(7.15), std::nullopt);
}

TEST(CampTestRules, OverallBandsIncludeBothBoundsAndLeaveFractionsBetweenThemOut) {
    struct Case {
        double overall;
        std::optional<int> band;
    };
    // The cases stand on both sides of each step, such as 125 in band 1 and 126 in band 2. The
    // first band has no floor at zero, since -5 still falls in it, while band 5 holds 200 and 201
    // is already outside. A fraction between two whole bounds, such as 100.5, has no band.
    const std::vector<Case> cases = {
        {-5, 0},
        {0, 0},
        {100, 0},
        {101, 1},
        {125, 1},
        {126, 2},
        {150, 2},
        {151, 3},
        {175, 3},
        {176, 4},
        {199, 4},
        {200, 5},
        {201, std::nullopt},
        {100.5, std::nullopt},
        {199.5, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(draft::overallBand(c.overall), c.band) << c.overall;
    }
}

// The bands of a test may leave gaps, so a table result could fall into none, or into two if their
// bounds overlapped. Counting the bands that hold it catches both: 0 is a gap, 2 an overlap.
TEST(CampTestData, EveryResultOfEveryTableLiesInExactlyOneCommentBand) {
    for (const draft::CampTest& test : kCampTests) {
        for (std::string_view text : test.results) {
            const double result = *forms::parseNumber(text);
            int holding = 0;
            for (const draft::CommentBand& band : test.comments) {
                // Each bound is open or closed by its own flag, and the test is worked out here
                // apart from draft::commentBand, whose answer is then checked for the same result.
                const bool inside = (band.lowIncluded ? result >= band.low : result > band.low) &&
                                    (band.highIncluded ? result <= band.high : result < band.high);
                holding += inside ? 1 : 0;
            }
            EXPECT_EQ(holding, 1) << test.activity << " " << text;
            EXPECT_NE(draft::commentBand(test, result), nullptr) << test.activity << " " << text;
        }
    }
}

TEST(CampTestData, ResultsAreShortestDecimalTextAndRunOneWayThroughTheTable) {
    for (const draft::CampTest& test : kCampTests) {
        const double first = *forms::parseNumber(test.results.front());
        const double last = *forms::parseNumber(test.results.back());
        double previous = first;
        for (std::size_t cell = 0; cell < test.results.size(); ++cell) {
            const double result = *forms::parseNumber(test.results[cell]);
            // Parsing and printing again must give the same text, so a result is stored as "3.5"
            // and not as "3.50".
            EXPECT_EQ(forms::plainText(result), test.results[cell]) << test.activity;
            // The first cell has nothing before it. From then on the comparison is strict, so two
            // equal neighbours fail in either direction; the ends of the table decide which
            // direction holds.
            if (cell > 0) {
                // Better results lie further on in reading order: times fall, heights and levels rise.
                EXPECT_TRUE(first > last ? result < previous : result > previous) << test.activity << " " << cell;
            }
            previous = result;
        }
    }
    // The sprint's times step down by two hundredths, but for the record in the very last cell.
    for (int k = 1; k < draft::kTableCells; ++k) {
        // Cell k - 1 holds the k-th time: k = 1 gives 4.00 and k = 8 gives 3.86. The tolerance is
        // there because steps of 0.02 are not exact in binary.
        EXPECT_NEAR(*forms::parseNumber(kCampTests[0].results[static_cast<std::size_t>(k - 1)]), 4.02 - 0.02 * k, 1e-9);
    }
    EXPECT_EQ(kCampTests[0].results.back(), "2.76");
}

TEST(CampTestData, BaseRanksNeverRiseFromSeventyToOne) {
    EXPECT_EQ(draft::kBaseRanks.front(), 70);
    EXPECT_EQ(draft::kBaseRanks.back(), 1);
    for (std::size_t cell = 1; cell < draft::kBaseRanks.size(); ++cell) {
        // Equal neighbours are allowed here, unlike in the results, so two different results may
        // share a base rank.
        EXPECT_LE(draft::kBaseRanks[cell], draft::kBaseRanks[cell - 1]);
    }
}

TEST(CampTestRules, CommentBoundsBelongToTheBandEachTestGivesThem) {
    struct Case {
        int test;
        double result;
        int band;  // 1 to 6, 0 for a gap
    };
    // The first number is the test's index from 0. In test 0, 3.74 is in band 2 and 3.76 in band
    // 1, so 3.745 lies in the gap and expects 0.
    const std::vector<Case> cases = {
        {0, 3.74, 2},  {0, 3.5, 2},  {0, 3.24, 4},  {0, 3, 4},    {0, 3.76, 1}, {0, 2.98, 5},  {0, 2.79, 6},
        {0, 3.745, 0}, {1, 50, 1},   {1, 50.5, 2},  {1, 70, 5},   {1, 70.5, 6}, {2, 64, 1},    {2, 88, 5},
        {2, 88.5, 6},  {3, 10.3, 2}, {3, 10.35, 1}, {3, 7.8, 6},  {3, 7.85, 5}, {4, 11, 1},    {4, 15.5, 5},
        {4, 15.6, 6},  {5, 12, 1},   {5, 11.99, 2}, {5, 11.4, 2}, {5, 10.4, 5}, {5, 10.39, 6},
    };
    for (const Case& c : cases) {
        const draft::CampTest& test = kCampTests[static_cast<std::size_t>(c.test)];
        const draft::CommentBand* band = draft::commentBand(test, c.result);
        // The band is found by its position, so commentBand must return a pointer into this test's
        // own comments, not to a copy. The second element gives 1 + 1 = 2, and null becomes 0.
        const int found = band == nullptr ? 0 : static_cast<int>(band - test.comments.data()) + 1;
        EXPECT_EQ(found, c.band) << test.activity << " " << c.result;
    }
}

// The sums are 129 / 6 = 21.5, 414 / 6 = 69 and 45 / 6 = 7.5, so the first and last must go up and
// the middle one is already whole.
TEST(CampTestRules, AverageRankRoundsHalvesUp) {
    const std::vector<double> afterRunningJump = {40, 42, 44, 1, 1, 1};
    EXPECT_EQ(draft::averageRankText(afterRunningJump), "22");
    const std::vector<double> afterTimeTrial = {70, 70, 70, 70, 70, 64};
    EXPECT_EQ(draft::averageRankText(afterTimeTrial), "69");
    const std::vector<double> afterSprint = {40, 1, 1, 1, 1, 1};
    EXPECT_EQ(draft::averageRankText(afterSprint), "8");
}

// A lower rank is better, so a shared bound goes to the lower side: 60.5 still takes the first
// text, 60 the second. Only exactly 1 earns the standout text; 1.5 does not, and below 1 there is
// none.
TEST(CampTestRules, AssessmentBoundsBelongToTheBetterBand) {
    const auto& texts = draft::kAssessments;
    EXPECT_EQ(draft::assessment(61), texts[0].text);
    EXPECT_EQ(draft::assessment(60.5), texts[0].text);
    EXPECT_EQ(draft::assessment(60), texts[1].text);
    EXPECT_EQ(draft::assessment(10), texts[6].text);
    EXPECT_EQ(draft::assessment(2), texts[6].text);
    EXPECT_EQ(draft::assessment(1.5), texts[6].text);
    EXPECT_EQ(draft::assessment(1), draft::kStandout);
    EXPECT_EQ(draft::assessment(0.5), std::nullopt);
}

}  // namespace

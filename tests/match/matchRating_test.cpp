// The match rating: the back and midfield patterns, the forward terms, and the projection shown after a press.
#include "match/matchRating.h"

#include "match/quarterRows_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace match {
namespace {

const BackQuarterRow& backRow(std::string_view position) {
    for (const BackQuarterRow& row : kBackQuarterRows) {
        if (row.position == position) {
            return row;
        }
    }
    ADD_FAILURE() << position;
    return kBackQuarterRows.front();
}

const ForwardQuarterRow& forwardRow(std::string_view position) {
    for (const ForwardQuarterRow& row : kForwardQuarterRows) {
        if (row.position == position) {
            return row;
        }
    }
    ADD_FAILURE() << position;
    return kForwardQuarterRows.front();
}

TEST(MatchRating, BackAndMidfieldRowsWriteTheirPatterns) {
    struct Case {
        std::string_view position;
        double disposals;
        std::string text;
    };
    const std::vector<Case> cases{
        // Pivot 10: "5" at the pivot, halves below, a fifth above, "10" from 35 on.
        {"Full Back", 10, "5"},
        {"Full Back", 9, "4.5"},
        {"Full Back", 11, "5.2"},
        {"Full Back", 0, "0.0"},
        {"Back Pocket", 34, "9.8"},
        {"Back Flank", 35, "10"},
        {"Centre-Half-Back", 36, "10"},
        // Pivot 15: "10.0" at exactly 35 (no rule there), the cap from 36.
        {"Rover", 15, "5"},
        {"Wing", 14, "4.7"},
        {"Ruck", 16, "5.3"},
        {"Ruck Rover", 35, "10.0"},
        {"Centre", 36, "10"},
        // 5 - 15 x 0.33 is held a hair below 0.05; 5 - 5 x 0.33 shows 3.4 on its decimal form 3.35.
        {"Centre", 0, "0.0"},
        {"Rover", 10, "3.4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backRating(backRow(c.position).rating, c.disposals), c.text) << c.position << " on " << c.disposals;
    }
}

TEST(MatchRating, ForwardsAddARoundedDisposalTermAndGoalTerm) {
    struct Case {
        std::string_view position;
        double disposals;
        double goals;
        std::string text;
    };
    const std::vector<Case> cases{
        {"Forward Flank", 10, 3, "5.0"},
        {"Forward Flank", 10, 0, "3.3"},
        // 3.795 is written 3.8, then 3.8 + 2.55 = 6.35 shows 6.4.
        {"Forward Flank", 13, 4, "6.4"},
        {"Centre-Half-Forward", 13, 4, "6.4"},
        // The flanks' top mark needs both counts.
        {"Forward Flank", 35, 0, "7.4"},
        {"Forward Flank", 35, 6, "10"},
        {"Forward Flank", 36, 0, "7.6"},
        {"Forward Flank", 30, 5, "10.0"},
        {"Forward Flank", 30, 6, "10"},
        {"Full Forward", 10, 0, "1.5"},
        // 1.65 is written 1.7, then 5.2.
        {"Full Forward", 12, 3, "5.2"},
        // The other rows' top mark needs either count.
        {"Full Forward", 10, 8, "10"},
        {"Full Forward", 10, 9, "9.5"},
        {"Full Forward", 35, 0, "10"},
        {"Full Forward", 36, 0, "3.5"},
        {"Forward Pocket", 10, 9, "8.0"},
        {"Forward Pocket", 35, 0, "10"},
        // After one quarter: 0.6, then 0.6 + 1.166 = 1.766 shows 1.8.
        {"Full Forward", 4, 1, "1.8"},
        // No disposals and no goals come to -0.001, which shows "0.0", not minus zero.
        {"Forward Flank", 0, 0, "0.0"},
        {"Forward Pocket", 0, 0, "0.0"},
        {"Full Forward", 0, 0, "0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forwardRating(forwardRow(c.position).rating, c.disposals, c.goals), c.text)
            << c.position << " on " << c.disposals << " and " << c.goals;
    }
}

TEST(MatchRating, IsProjectedToAWholeMatchAfterThreeQuartersAndCappedAtTen) {
    struct Case {
        std::string rating;
        double quarter;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"2.5", 1, "10.0"},  // 10 is not above 10
        {"2.6", 1, "10"},
        {"5", 1, "10"},
        {"4.0", 2, "8.0"},
        {"4", 2, "8.0"},
        {"7.5", 3, "10.0"},  // 9.975 shows 10.0
        {"3.3", 3, "4.4"},
        {"0.0", 1, "0.0"},
        // The fourth quarter shows the match rating itself.
        {"6.4", 4, "6.4"},
        {"5", 4, "5"},
        {"10.0", 4, "10.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownRating(c.rating, c.quarter), c.shown) << c.rating << " after quarter " << c.quarter;
    }
}

}  // namespace
}  // namespace match

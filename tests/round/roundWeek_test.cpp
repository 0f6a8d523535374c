// Each week's heading, rows on show and rows played, and the 16-bit reading of the round's counters.
#include "round/roundWeek.h"

#include "forms/errors.h"

#include <gtest/gtest.h>

namespace {

// The week number counts completed rounds, so 0 is round one and 21 round twenty-two; 22 to 25 are
// the four finals weeks. Either side of that range there is no title.
TEST(RoundWeek, TitlesNameEveryWeekAndNothingElse) {
    EXPECT_EQ(rounds::roundTitle(0), "ROUND ONE MATCHES");
    EXPECT_EQ(rounds::roundTitle(20), "ROUND TWENTY-ONE MATCHES");
    EXPECT_EQ(rounds::roundTitle(21), "ROUND TWENTY-TWO MATCHES");
    EXPECT_EQ(rounds::roundTitle(22), "QUALIFYING FINALS MATCHES");
    EXPECT_EQ(rounds::roundTitle(23), "SEMI FINALS MATCHES");
    EXPECT_EQ(rounds::roundTitle(24), "PRELIMINARY FINALS MATCHES");
    EXPECT_EQ(rounds::roundTitle(25), "GRAND FINAL");
    EXPECT_FALSE(rounds::roundTitle(26));
    EXPECT_FALSE(rounds::roundTitle(-1));
}

TEST(RoundWeek, RowsOnShowFollowTheWeek) {
    // Rows 1 to 8 shown, per week.
    struct Case {
        int week;
        std::array<bool, 8> shown;
    };
    // The weeks sit where the row count changes: eight rows up to week 21, then four, two, two and
    // one. Outside the season rows are still shown, although there is no title: 26 shows four and
    // -3 shows all eight.
    for (const Case& c : std::vector<Case>{{0, {1, 1, 1, 1, 1, 1, 1, 1}},
                                           {21, {1, 1, 1, 1, 1, 1, 1, 1}},
                                           {22, {1, 1, 1, 1, 0, 0, 0, 0}},
                                           {23, {1, 1, 0, 0, 0, 0, 0, 0}},
                                           {24, {1, 1, 0, 0, 0, 0, 0, 0}},
                                           {25, {1, 0, 0, 0, 0, 0, 0, 0}},
                                           {26, {1, 1, 1, 1, 0, 0, 0, 0}},
                                           {-3, {1, 1, 1, 1, 1, 1, 1, 1}}}) {
        for (int row = 1; row <= 8; ++row) {
            EXPECT_EQ(rounds::rowShownInWeek(c.week, row), c.shown[static_cast<std::size_t>(row - 1)])
                << "week " << c.week << " row " << row;
        }
    }
}

TEST(RoundWeek, RowsPlayedAreTheRowsOnShowInPlay) {
    // The two functions are compared only for weeks 0 to 25, the weeks that have a title; nothing
    // here ties them together outside that range.
    for (int week = 0; week <= 25; ++week) {
        for (int row = 1; row <= 8; ++row) {
            EXPECT_EQ(rounds::rowPlayedInWeek(week, row), rounds::rowShownInWeek(week, row)) << week << " " << row;
        }
    }
}

TEST(RoundWeek, CountersReadAsSixteenBitWholeNumbers) {
    EXPECT_EQ(rounds::toWord(7, "x"), 7);
    // A fraction is accepted, not refused, and 2.5 gives 2, where rounding halves up would give 3.
    EXPECT_EQ(rounds::toWord(2.5, "x"), 2);
    EXPECT_EQ(rounds::toWord(-32768, "x"), -32768);
    // The largest 16-bit value is 32767, so 32768 is the first to overflow, and it throws instead
    // of wrapping to -32768.
    EXPECT_THROW((void)rounds::toWord(32768, "x"), forms::FieldError);
}

}  // namespace

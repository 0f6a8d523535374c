// The quarter share under scripted draws: divisors, the draws' arms, the league's top arm and the floor.
#include "match/quarterShare.h"

#include "match/quarterRows_table.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace match {
namespace {

const ShareRule& backShare(std::string_view position) {
    for (const BackQuarterRow& row : kBackQuarterRows) {
        if (row.position == position) {
            return row.share;
        }
    }
    ADD_FAILURE() << position;
    return kBackQuarterRows.front().share;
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

// Plays the share with exactly these draws; every one of them must be used.
PlayerMatchLine share(const ShareRule& rule, PlayerMatchLine saved, PlayerMatchLine whole, std::initializer_list<int> draws,
                      std::string_view league = "State") {
    forms::Random random;
    random.seed(1);
    for (int draw : draws) {
        random.queueDraw(draw);
    }
    const PlayerMatchLine line = quarterShare(rule, saved, whole, league, random);
    EXPECT_FALSE(random.hasQueued()) << "a draw was scripted that the share did not make";
    return line;
}

TEST(QuarterShare, BackAndMidfieldAddAQuarterMovedByMinusTwoToPlusTwo) {
    const ShareRule& rover = backShare("Rover");
    // 18 disposals: 4.5 shows 5; rolls 1..5 move it by -2..+2. Goals and behinds have no draw.
    for (int roll = 1; roll <= 5; ++roll) {
        EXPECT_EQ(share(rover, {6, 1, 1}, {18, 2, 3}, {roll}), (PlayerMatchLine{6 + 5 + roll - 3, 2, 3})) << roll;
    }
    // The share of the condition example: 7 / 4 = 1.75 shows 2.
    EXPECT_EQ(share(rover, {0, 0, 0}, {7, 0, 0}, {3}).disposals, 2);
}

TEST(QuarterShare, GoalsAndBehindsGoByTheRowsDivisors) {
    // A full back's lone goal is no goal this quarter; a back flank's is one; two goals are one either way.
    EXPECT_EQ(share(backShare("Full Back"), {}, {0, 1, 1}, {3}), (PlayerMatchLine{0, 0, 0}));
    EXPECT_EQ(share(backShare("Back Flank"), {}, {0, 1, 1}, {3}), (PlayerMatchLine{0, 1, 1}));
    EXPECT_EQ(share(backShare("Back Pocket"), {}, {0, 2, 2}, {3}), (PlayerMatchLine{0, 1, 1}));
    EXPECT_EQ(share(backShare("Centre"), {}, {0, 3, 3}, {3}), (PlayerMatchLine{0, 2, 2}));
}

TEST(QuarterShare, DisposalsNeverFallAndAShareOfNothingGetsNoTopUp) {
    const ShareRule& fullBack = backShare("Full Back");
    // A share of 0 moved by -2: 10 is below the saved 12, so the top-up gives 12, 13 or 14.
    for (int topUp = 1; topUp <= 3; ++topUp) {
        EXPECT_EQ(share(fullBack, {12, 0, 0}, {1, 0, 0}, {1, topUp}).disposals, 12 + topUp - 1) << topUp;
    }
    // A share of 1 moved by -1 is exactly 0: no top-up draw.
    EXPECT_EQ(share(fullBack, {12, 0, 0}, {4, 0, 0}, {2}).disposals, 12);
}

TEST(QuarterShare, FlanksLoseADisposalOnlyOnRollTwoAndTheFloorRestoresIt) {
    for (std::string_view position : {"Forward Flank", "Centre-Half-Forward"}) {
        const ShareRule& rule = forwardRow(position).earlyShare;
        // Rolls 1..5 move the share by 0, -1, 0, +1, +2; the goal roll 1 adds nothing.
        EXPECT_EQ(share(rule, {7, 0, 0}, {4, 0, 0}, {1, 1}).disposals, 8);
        EXPECT_EQ(share(rule, {7, 0, 0}, {4, 0, 0}, {2, 1}).disposals, 7);
        EXPECT_EQ(share(rule, {7, 0, 0}, {4, 0, 0}, {5, 1}).disposals, 10);
        // A share of 0 moved to -1: 6 is written, then the floor gives 7, 8 or 9.
        for (int floor = 1; floor <= 3; ++floor) {
            EXPECT_EQ(share(rule, {7, 0, 0}, {1, 0, 0}, {2, 1, floor}).disposals, 6 + floor) << position;
        }
        // The first quarter: -1 is replaced by 0, 1 or 2.
        EXPECT_EQ(share(rule, {}, {0, 0, 0}, {2, 1, 2}).disposals, 1);
        // Goals: 0 or +1 on a draw of 1..2; 2 goals share 1 (0.5 rounds up), 10 goals share 3 (2.5 up).
        EXPECT_EQ(share(rule, {0, 4, 0}, {0, 2, 0}, {1, 1}).goals, 5);
        EXPECT_EQ(share(rule, {0, 4, 0}, {0, 10, 0}, {1, 2}).goals, 8);
        // Behinds: 1 adds nothing, 2 adds one.
        EXPECT_EQ(share(rule, {0, 0, 5}, {0, 0, 1}, {1, 1}).behinds, 5);
        EXPECT_EQ(share(rule, {0, 0, 5}, {0, 0, 2}, {1, 1}).behinds, 6);
    }
}

TEST(QuarterShare, PocketAndFullForwardNeverLoseADisposal) {
    for (std::string_view position : {"Forward Pocket", "Full Forward"}) {
        const ShareRule& rule = forwardRow(position).earlyShare;
        const int expected[] = {0, 0, 0, 1, 2};
        for (int roll = 1; roll <= 5; ++roll) {
            EXPECT_EQ(share(rule, {3, 0, 0}, {0, 0, 0}, {roll, 1}).disposals, 3 + expected[roll - 1]) << position;
        }
    }
}

TEST(QuarterShare, TheTopGoalArmWaitsForTheHigherLeagues) {
    struct Case {
        std::string_view position;
        bool lastQuarter;
        std::string_view league;
        int goals;  // saved 0, whole-match 4 (a share of 1), goal roll 3
    };
    const Case cases[] = {
        {"Full Forward", false, "State", 3},
        {"Full Forward", true, "AFL", 3},
        {"Full Forward", false, "Local Firsts", 1},
        {"Full Forward", true, "Local Reserves", 1},
        // The pocket gets it in the Local Firsts for quarters 1 to 3 only.
        {"Forward Pocket", false, "Local Firsts", 3},
        {"Forward Pocket", true, "Local Firsts", 1},
        {"Forward Pocket", false, "Local Reserves", 1},
        {"Forward Pocket", true, "State", 3},
        // League texts are compared exactly.
        {"Full Forward", false, "local firsts", 3},
    };
    for (const Case& c : cases) {
        const ForwardQuarterRow& row = forwardRow(c.position);
        const ShareRule& rule = c.lastQuarter ? row.lastShare : row.earlyShare;
        EXPECT_EQ(share(rule, {}, {0, 4, 0}, {1, 3}, c.league).goals, c.goals)
            << c.position << (c.lastQuarter ? " last quarter in " : " early in ") << c.league;
    }
    // The goal roll of 2 is +1 in every league.
    EXPECT_EQ(share(forwardRow("Full Forward").earlyShare, {}, {0, 4, 0}, {1, 2}, "Local Reserves").goals, 2);
}

}  // namespace
}  // namespace match

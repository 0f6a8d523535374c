// The simulated match: scoring rows, slot bonus, break scores and the finals tie-break, under scripted rolls.
#include "round/game.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rounds::SlotNames;
using rounds::Tally;

// Array index i holds the name of slot i + 1, so index 0 is "Club 1". The slot bonus compares a
// side's name with these texts.
SlotNames slotNames() {
    SlotNames slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = "Club " + std::to_string(i + 1);
    }
    return slots;
}

// Scripts the 124 rolls of a match: the given rolls first, then 120 (nobody scores) for the rest.
void scriptMatch(forms::Random& random, const std::vector<int>& rolls) {
    for (int roll : rolls) {
        random.queueDraw(roll);
    }
    // Counting on from the given rolls keeps the script at exactly 124: two given rolls leave 122
    // fillers. A list of 124 or more gets no filler.
    for (std::size_t i = rolls.size(); i < 124; ++i) {
        random.queueDraw(120);
    }
}

// The tallies start at zero, so the result is just what this one roll adds; index 0 is side one
// and index 1 side two.
std::array<Tally, 2> rollOnce(int roll, std::string_view one, std::string_view two) {
    std::array<Tally, 2> running{};
    rounds::applyScoringRoll(roll, one, two, slotNames(), running);
    return running;
}

TEST(Game, BaseRowsScoreForEitherSideWhateverItsClub) {
    struct Case {
        int roll;
        Tally one;
        Tally two;
    };
    // The rolls sit on the edges of the base rows: 1 to 8 is a goal to One, 9 to 14 a behind to
    // One, 15 to 22 a goal to Two, 23 to 27 a behind to Two. From 28 up only the slot bonus can
    // score, and neither name here is in a slot.
    for (const Case& c : std::vector<Case>{{1, {1, 0}, {0, 0}}, {8, {1, 0}, {0, 0}}, {9, {0, 1}, {0, 0}},
                                           {14, {0, 1}, {0, 0}}, {15, {0, 0}, {1, 0}}, {22, {0, 0}, {1, 0}},
                                           {23, {0, 0}, {0, 1}}, {27, {0, 0}, {0, 1}}, {28, {0, 0}, {0, 0}},
                                           {99, {0, 0}, {0, 0}}, {120, {0, 0}, {0, 0}}}) {
        const auto running = rollOnce(c.roll, "Nobody", "Nobody Else");
        EXPECT_EQ(running[0], c.one) << "roll " << c.roll;
        EXPECT_EQ(running[1], c.two) << "roll " << c.roll;
    }
}

TEST(Game, ARollOf35GivesASlotOneOrTwoClubAGoalAndABehind) {
    EXPECT_EQ(rollOnce(35, "Club 2", "Nobody")[0], (Tally{1, 1}));
    // Both clubs of the pair score, each tested on its own.
    const auto both = rollOnce(35, "Club 1", "Club 2");
    EXPECT_EQ(both[0], (Tally{1, 1}));
    EXPECT_EQ(both[1], (Tally{1, 1}));
    // For slots 1 and 2, 28 gives the goal alone and 42 the behind alone; 35 is a value where both
    // apply.
    const auto goalOnly = rollOnce(28, "Club 1", "Club 2");
    EXPECT_EQ(goalOnly[0], (Tally{1, 0}));
    EXPECT_EQ(goalOnly[1], (Tally{1, 0}));
    EXPECT_EQ(rollOnce(42, "Club 1", "Nobody")[0], (Tally{0, 1}));
}

TEST(Game, EachSlotPairHasNineLessItsNumberGoalAndBehindValues) {
    // Pair p is slots 2p - 1 and 2p. Playing each roll from 1 to 120 once makes the total a count
    // of the values that score.
    for (int pair = 1; pair <= 8; ++pair) {
        for (int slot : {2 * pair - 1, 2 * pair}) {
            std::array<Tally, 2> total{};
            for (int roll = 1; roll <= 120; ++roll) {
                const auto running = rollOnce(roll, "Club " + std::to_string(slot), "Nobody");
                total[0].goals += running[0].goals;
                total[0].behinds += running[0].behinds;
                total[1].goals += running[1].goals;
                total[1].behinds += running[1].behinds;
            }
            // Base values plus bonus values: pair 1 expects 8 + 8 = 16 goals and 6 + 8 = 14
            // behinds, pair 8 only 9 and 7.
            EXPECT_EQ(total[0], (Tally{8 + 9 - pair, 6 + 9 - pair})) << "slot " << slot;
            EXPECT_EQ(total[1], (Tally{8, 5})) << "slot " << slot;
        }
    }
}

TEST(Game, AClubNameThatDiffersFromItsSlotGetsNoBonus) {
    // Roll 28 lies outside the base rows, so a goal here could come only from the bonus, which the
    // exact text "Club 1" would get.
    EXPECT_EQ(rollOnce(28, "club 1", "Nobody")[0], (Tally{0, 0}));
    EXPECT_EQ(rollOnce(28, "Club 1 ", "Nobody")[0], (Tally{0, 0}));
}

TEST(Game, BreakScoresCountFromTheStartOfTheMatchQuarterByQuarter) {
    forms::Random random;
    random.seed(7);
    // Quarter 1: a goal to One (minute 0) and a behind to Two (minute 30); quarter 3 minute 0: a
    // roll of 35 for Club 1 against Club 2. Quarters 2 and 4 score nothing.
    std::vector<int> rolls(124, 120);
    rolls[0] = 1;
    rolls[30] = 23;
    // A quarter is 31 rolls, so index 62 = 2 * 31 opens quarter 3.
    rolls[62] = 35;
    // The last roll of quarter 4 is a goal to Two, seen only in the final break.
    rolls[123] = 15;
    for (int roll : rolls) {
        random.queueDraw(roll);
    }
    const auto result = rounds::playGame("Club 1", "Club 2", slotNames(), 0, {}, random);
    EXPECT_EQ(result.breaks[0][0], (Tally{1, 0}));
    EXPECT_EQ(result.breaks[1][0], (Tally{0, 1}));
    // Breaks are indexed by side, then quarter, and are cumulative: a scoreless quarter 2 repeats
    // the score of quarter 1.
    EXPECT_EQ(result.breaks[0][1], (Tally{1, 0}));
    EXPECT_EQ(result.breaks[0][2], (Tally{2, 1}));
    EXPECT_EQ(result.breaks[1][2], (Tally{1, 2}));
    EXPECT_EQ(result.breaks[1][3], (Tally{2, 2}));
    EXPECT_EQ(result.running[1], (Tally{2, 2}));
    // A goal is 6 points and a behind 1: 2 * 6 + 1 = 13 against 2 * 6 + 2 = 14.
    EXPECT_EQ(result.points[0], 13);
    EXPECT_EQ(result.points[1], 14);
    EXPECT_FALSE(random.hasQueued());
}

TEST(Game, AMatchMakes124RollsAndStartsFromTheRunningCountersItIsGiven) {
    forms::Random random;
    random.seed(3);
    scriptMatch(random, {});
    random.queueDraw(1);  // one roll more than a match takes
    const auto result = rounds::playGame("A", "B", slotNames(), 0, {Tally{2, 3}, Tally{0, 1}}, random);
    // With 125 rolls queued one is left, so a match takes no more than 124; the empty queue in the
    // test above shows it takes no fewer.
    EXPECT_TRUE(random.hasQueued());
    EXPECT_EQ(result.breaks[0][0], (Tally{2, 3}));
    EXPECT_EQ(result.points[0], 15);
    EXPECT_EQ(result.points[1], 1);
}

TEST(Game, TheTieBreakActsOnlyFromRound24) {
    // One goal each: level on 6 points.
    for (double roundsCompleted : {0.0, 21.0, 22.0, 23.0, 24.0, 25.0}) {
        forms::Random random;
        random.seed(1);
        scriptMatch(random, {1, 15});
        const auto result = rounds::playGame("A", "B", slotNames(), roundsCompleted, {}, random);
        // The argument counts completed rounds, so 23 means round 24 is being played. The extra
        // behind lifts side One from 6 to 7.
        const bool broken = roundsCompleted > 22;
        EXPECT_EQ(result.points[0], broken ? 7 : 6) << roundsCompleted;
        EXPECT_EQ(result.points[1], 6) << roundsCompleted;
        EXPECT_EQ(result.breaks[0][3], (Tally{1, broken ? 1 : 0})) << roundsCompleted;
        // The running counters and earlier breaks keep the level score.
        EXPECT_EQ(result.running[0], (Tally{1, 0}));
        EXPECT_EQ(result.breaks[0][2], (Tally{1, 0}));
    }
    // Round 24 is reached, but 7 against 6 is not level, so there is no tie to break.
    EXPECT_FALSE(rounds::finalTieBreakApplies(23, 7, 6));
}

}  // namespace

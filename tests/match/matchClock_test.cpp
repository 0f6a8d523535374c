// The match clock's rules: each minute's roll, the club's floor at a break, points and the tie-break rounds.
#include "match/matchClock.h"

#include <gtest/gtest.h>

namespace match {
namespace {

// Side One in slot 2, side Two in slot 9; the player plays for side One, rated 120 and fit.
constexpr MinuteSides kUsual{.slotOne = 2, .slotTwo = 9, .oneIsPlayersClub = true, .overallRating = 120, .fitToPlay = true};

RunningScore afterRoll(int roll, const MinuteSides& sides, RunningScore score = {}) {
    scoreMinute(roll, sides, score);
    return score;
}

TEST(MatchClock, EachSideOwnsItsValuesAndSideOneOneBehindMore) {
    RunningScore total;
    const MinuteSides noSlots{};
    for (int roll = 1; roll <= 120; ++roll) {
        scoreMinute(roll, noSlots, total);
    }
    EXPECT_EQ(total, (RunningScore{8, 6, 8, 5}));
    for (int roll = 105; roll <= 120; ++roll) {
        EXPECT_EQ(afterRoll(roll, kUsual), RunningScore{}) << roll;
    }
}

TEST(MatchClock, SlotPairsScoreForWhicheverClubHoldsTheSlot) {
    // 35 lies in both of the first pair's rows: a goal and a behind, seven points.
    EXPECT_EQ(afterRoll(35, kUsual), (RunningScore{1, 1, 0, 0}));
    // Slots 9 and 10 are the fifth pair: 79..82 goals, 83..86 behinds.
    EXPECT_EQ(afterRoll(80, kUsual), (RunningScore{0, 0, 1, 0}));
    EXPECT_EQ(afterRoll(86, kUsual), (RunningScore{0, 0, 0, 1}));
    // Slots 1 and 2 meeting each other: both sides score.
    const MinuteSides topTwo{.slotOne = 2, .slotTwo = 1};
    EXPECT_EQ(afterRoll(30, topTwo), (RunningScore{1, 0, 1, 0}));
    EXPECT_EQ(afterRoll(40, topTwo), (RunningScore{0, 1, 0, 1}));
    // Neither club in the pair, or a club in no slot: nothing.
    EXPECT_EQ(afterRoll(30, MinuteSides{.slotOne = 5, .slotTwo = 16}), RunningScore{});
    EXPECT_EQ(afterRoll(97, MinuteSides{.slotOne = 0, .slotTwo = 15}), (RunningScore{0, 0, 1, 0}));
}

TEST(MatchClock, AStarPlayerAddsGoalsForHisClubWhileFit) {
    struct Case {
        double rating;
        bool fit;
        int goalsFromRolls99To104;
    };
    const Case cases[] = {{200, true, 6}, {199, true, 3}, {150, true, 3}, {149, true, 1}, {100, true, 1},
                          {99, true, 0}, {200, false, 0}};
    for (const Case& c : cases) {
        const MinuteSides secondNamed{.twoIsPlayersClub = true, .overallRating = c.rating, .fitToPlay = c.fit};
        RunningScore score;
        for (int roll = 99; roll <= 104; ++roll) {
            scoreMinute(roll, secondNamed, score);
        }
        EXPECT_EQ(score, (RunningScore{0, 0, c.goalsFromRolls99To104, 0})) << c.rating << (c.fit ? " fit" : " out");
    }
    EXPECT_EQ(afterRoll(102, MinuteSides{.twoIsPlayersClub = true, .overallRating = 200, .fitToPlay = true}),
              (RunningScore{0, 0, 1, 0}));
}

TEST(MatchClock, FitToPlayNeedsBothCountersBelowZero) {
    EXPECT_TRUE(fitToPlay(-1, -1));
    EXPECT_TRUE(fitToPlay(-5, -2));
    EXPECT_FALSE(fitToPlay(0, -1));
    EXPECT_FALSE(fitToPlay(-1, 2));
}

TEST(MatchClock, LiftsThePlayersClubToHisGoalsAtEachBreak) {
    // Quarter 1, first-named with 3.2 against the player's 5.4: 6.5, 41 points.
    RunningScore score{3, 2, 4, 4};
    clubScoreFloor(1, true, false, 5, 4, score);
    EXPECT_EQ(score, (RunningScore{6, 5, 4, 4}));
    EXPECT_EQ(points(score.goalsOne, score.behindsOne), 41);
    // Quarter 2 lifts the goals only: 38 points.
    score = {3, 2, 4, 4};
    clubScoreFloor(2, true, false, 5, 4, score);
    EXPECT_EQ(score, (RunningScore{6, 2, 4, 4}));
    EXPECT_EQ(points(score.goalsOne, score.behindsOne), 38);
    // Second-named: goals lifted, behinds never.
    score = {3, 2, 3, 2};
    clubScoreFloor(1, false, true, 5, 4, score);
    EXPECT_EQ(score, (RunningScore{3, 2, 6, 2}));
    // Equal goals stay; one short rises by two; a player with nothing lifts nothing.
    score = {5, 0, 0, 0};
    clubScoreFloor(3, true, false, 5, 0, score);
    EXPECT_EQ(score.goalsOne, 5);
    score = {4, 0, 0, 0};
    clubScoreFloor(3, true, false, 5, 0, score);
    EXPECT_EQ(score.goalsOne, 6);
    score = {0, 0, 0, 0};
    clubScoreFloor(1, true, false, 0, 0, score);
    EXPECT_EQ(score, RunningScore{});
    EXPECT_EQ(points(7, 9), 51);
}

TEST(MatchClock, BreaksTiesFromTheSemiFinalsOn) {
    EXPECT_FALSE(isTieBreakRound(0));
    EXPECT_FALSE(isTieBreakRound(22));
    EXPECT_TRUE(isTieBreakRound(23));
    EXPECT_TRUE(isTieBreakRound(25));
}

}  // namespace
}  // namespace match

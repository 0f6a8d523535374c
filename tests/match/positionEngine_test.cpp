// The position engines under scripted rolls: base figures per band, the three ladders, the draws and the line kept.
#include "match/positionEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace match {
namespace {

// Scripted rolls for one engine run. The disposal and goal rolls run from 1 to 50 and pick a step
// on their ladder, with 50 giving the full base figure. The behind roll runs from 1 to 15: up to
// 10 it multiplies the written goals by a fifth of itself, so a roll of 5 leaves behinds equal to
// goals.
struct Rolls {
    int disposal;
    int goal;
    int behind;
};

// Both halves get the same disposal and goal rolls, so whichever half holds the rating uses them.
PlayerMatchLine play(PositionGroup group, double rating, Rolls rolls, PlayerMatchLine entry = {}) {
    forms::Random random;
    random.seed(1);
    // The queue follows the engine's draw order: disposal then goal for the upper half, the same
    // pair for the lower half, then the single behind roll. Queued in another order, a roll would
    // reach the wrong ladder.
    for (int half = 0; half < 2; ++half) {
        random.queueDraw(rolls.disposal);
        random.queueDraw(rolls.goal);
    }
    random.queueDraw(rolls.behind);
    const PlayerMatchLine line = positionEngine(group, rating, entry, random);
    // A run that skipped the draws of the half the rating is not in would leave rolls queued and
    // fail here. An extra draw is caught by the sixth fraction in
    // DrawsFourRollsOfFiftyThenOneOfFifteen.
    EXPECT_FALSE(random.hasQueued()) << "an engine run makes exactly five draws";
    return line;
}

std::string describe(PositionGroup group, double rating) {
    // Indexed by the enum's integer value, so the names must stand in the order PositionGroup
    // declares its groups. A new group needs its name here too, because operator[] does not check
    // the bound.
    static constexpr std::array kNames{"FullBack", "BackFlank", "Midfield", "ForwardFlank", "FullForward"};
    return std::string(kNames[static_cast<int>(group)]) + " at " + std::to_string(rating);
}

constexpr std::array kGroups{PositionGroup::FullBack, PositionGroup::BackFlank, PositionGroup::Midfield,
                             PositionGroup::ForwardFlank, PositionGroup::FullForward};

// The text must match exactly: a lower-case first letter, a trailing space or spaces in place of
// hyphens each give no group, as does the empty text.
TEST(PositionEngine, PlaysEachPositionTextInItsGroupAndNoOtherText) {
    const std::vector<std::pair<std::string, std::optional<PositionGroup>>> cases{
        {"Full Back", PositionGroup::FullBack},
        {"Back Pocket", PositionGroup::FullBack},
        {"Back Flank", PositionGroup::BackFlank},
        {"Centre-Half-Back", PositionGroup::BackFlank},
        {"Wing", PositionGroup::Midfield},
        {"Ruck", PositionGroup::Midfield},
        {"Rover", PositionGroup::Midfield},
        {"Ruck Rover", PositionGroup::Midfield},
        {"Centre", PositionGroup::Midfield},
        {"Forward Flank", PositionGroup::ForwardFlank},
        {"Centre-Half-Forward", PositionGroup::ForwardFlank},
        {"Forward Pocket", PositionGroup::FullForward},
        {"Full Forward", PositionGroup::FullForward},
        {"full back", std::nullopt},
        {"Full Forward ", std::nullopt},
        {"Centre Half Back", std::nullopt},
        {"Position Here", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, group] : cases) {
        EXPECT_EQ(positionGroupOf(text), group) << '"' << text << '"';
    }
}

// Base disposals and goals per band, highest band first, as each group's top ladder steps write them.
struct GroupBases {
    PositionGroup group;
    // Index b holds the band above 190 - 10b, up to and including 200 - 10b. Index 0 is therefore
    // over 190 to 200, index 19 is over 0 to 10, and a rating of 145 reads index 5.
    std::array<int, 20> disposals;
    std::array<int, 20> goals;
};

const std::array kBases{
    GroupBases{PositionGroup::FullBack,
               {35, 33, 31, 29, 28, 26, 24, 22, 21, 19, 17, 15, 14, 12, 10, 8, 7, 5, 3, 1},
               {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    GroupBases{PositionGroup::BackFlank,
               {35, 33, 31, 29, 28, 26, 24, 22, 21, 19, 17, 15, 14, 12, 10, 8, 7, 5, 3, 1},
               {3, 3, 4, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
    GroupBases{PositionGroup::Midfield,
               {40, 38, 36, 24, 22, 20, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2},
               {4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0}},
    GroupBases{PositionGroup::ForwardFlank,
               {35, 33, 31, 29, 28, 26, 24, 22, 21, 19, 17, 15, 14, 12, 10, 8, 7, 5, 3, 1},
               {7, 7, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1}},
    GroupBases{PositionGroup::FullForward,
               {30, 29, 27, 26, 24, 23, 21, 19, 17, 16, 14, 13, 11, 10, 8, 7, 5, 4, 2, 1},
               {9, 9, 8, 8, 7, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 1}},
};

TEST(PositionEngine, TopRollsWriteEachBandsBaseFiguresFromJustAboveItsFloorToItsCeiling) {
    for (const GroupBases& expected : kBases) {
        for (int band = 0; band < 20; ++band) {
            const int ceiling = 200 - 10 * band;
            // A band leaves out its floor and includes its ceiling. Band 5 is tried at 140.5, 141
            // and 150; a rating of exactly 140 is the ceiling of band 6 and reads that band's
            // figures.
            const int floor = ceiling - 10;
            // A rating that is not whole is placed by its value.
            for (double rating : {floor + 0.5, floor + 1.0, double(ceiling)}) {
                const PlayerMatchLine line = play(expected.group, rating, {50, 50, 5});
                EXPECT_EQ(line.disposals, expected.disposals[band]) << describe(expected.group, rating);
                EXPECT_EQ(line.goals, expected.goals[band]) << describe(expected.group, rating);
                // Behind roll 5 scales the goals by 5/5, so this also shows that behinds are taken
                // from the goals just written.
                EXPECT_EQ(line.behinds, line.goals) << describe(expected.group, rating);
            }
        }
    }
}

// A rating and the figure written at each of the thirteen ladder steps, top step first.
struct LadderCase {
    PositionGroup group;
    double rating;
    std::array<int, 13> figures;
};

// The lowest and highest roll of each step, top step first.
using RollBounds = std::array<std::pair<int, int>, 13>;
// The steps of each table run from 50 down to 1 without gap or overlap, so every roll lands on
// exactly one step. Keep that when moving an edge: the step above or below has to move with it.
constexpr RollBounds kDisposalSteps{
    {{45, 50}, {40, 44}, {36, 39}, {32, 35}, {28, 31}, {24, 27}, {20, 23}, {17, 19}, {14, 16}, {11, 13}, {8, 10}, {5, 7}, {1, 4}}};
// Only 49 and 50 keep the full goals here, while the forward ladder keeps them from 45. On a goal
// roll of 45 a base of 3 goals writes 2 for a back flank and 3 for a forward flank.
constexpr RollBounds kBackGoalSteps{
    {{49, 50}, {47, 48}, {45, 46}, {42, 44}, {39, 41}, {36, 38}, {33, 35}, {26, 32}, {18, 25}, {11, 17}, {7, 10}, {3, 6}, {1, 2}}};
constexpr RollBounds kForwardGoalSteps{
    {{45, 50}, {40, 44}, {35, 39}, {31, 34}, {27, 30}, {23, 26}, {19, 22}, {15, 18}, {11, 14}, {9, 10}, {5, 8}, {3, 4}, {1, 2}}};

// The step factors fall by 0.05 from 1 at the top to 0.4 at the bottom. Full backs at 195 have a
// base of 35, so the third step gives 35 x 0.9 = 31.5, written 32. The base of 1 in the last case
// shows the rounding edge: 0.5 still writes 1, 0.45 writes 0.
TEST(PositionEngine, DisposalLadderStepsScaleTheBaseAndRoundHalvesAwayFromZero) {
    const std::vector<LadderCase> cases{
        {PositionGroup::FullBack, 195, {35, 33, 32, 30, 28, 26, 25, 23, 21, 19, 18, 16, 14}},
        {PositionGroup::FullBack, 100, {17, 16, 15, 14, 14, 13, 12, 11, 10, 9, 9, 8, 7}},
        {PositionGroup::Midfield, 185, {38, 36, 34, 32, 30, 29, 27, 25, 23, 21, 19, 17, 15}},
        {PositionGroup::ForwardFlank, 25, {5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2}},
        {PositionGroup::FullForward, 195, {30, 29, 27, 26, 24, 23, 21, 20, 18, 17, 15, 14, 12}},
        {PositionGroup::FullForward, 65, {10, 10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4}},
        {PositionGroup::BackFlank, 5, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
    };
    for (const LadderCase& ladder : cases) {
        for (int step = 0; step < 13; ++step) {
            // Trying both ends of a step pins its edges: a roll of 44 must still give the second
            // figure and 45 the first. The goal and behind rolls stay fixed, as they have no part
            // in the disposals.
            for (int roll : {kDisposalSteps[step].first, kDisposalSteps[step].second}) {
                EXPECT_EQ(play(ladder.group, ladder.rating, {roll, 50, 5}).disposals, ladder.figures[step])
                    << describe(ladder.group, ladder.rating) << ", disposal roll " << roll;
            }
        }
    }
}

// The forward factors fall by 0.1 per step to 0.1 and then stay there, so a base of 9 still writes
// 1 on the lowest roll. The back and midfield ladder drops faster: from its seventh step down,
// even a base of 4 writes 0.
TEST(PositionEngine, GoalLadderOfTheBackAndMidfieldDiffersFromTheForwardLines) {
    struct GoalCase {
        LadderCase ladder;
        // Refers to one of the constant step tables above, which outlive the cases, so no table is
        // copied. It must match the case's group, or the rolls at the step edges would be compared
        // with the wrong figures.
        const RollBounds& steps;
    };
    const std::vector<GoalCase> cases{
        {{PositionGroup::FullBack, 115, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, kBackGoalSteps},
        // 3 x 0.7 is 2.0999999999999996 in double arithmetic and still writes 2.
        {{PositionGroup::BackFlank, 195, {3, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0}}, kBackGoalSteps},
        {{PositionGroup::Midfield, 195, {4, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0}}, kBackGoalSteps},
        {{PositionGroup::Midfield, 95, {2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}}, kBackGoalSteps},
        {{PositionGroup::ForwardFlank, 195, {7, 6, 6, 5, 4, 4, 3, 2, 1, 1, 1, 1, 1}}, kForwardGoalSteps},
        {{PositionGroup::ForwardFlank, 145, {5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1}}, kForwardGoalSteps},
        {{PositionGroup::ForwardFlank, 95, {3, 3, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0}}, kForwardGoalSteps},
        {{PositionGroup::FullForward, 195, {9, 8, 7, 6, 5, 5, 4, 3, 2, 1, 1, 1, 1}}, kForwardGoalSteps},
        {{PositionGroup::FullForward, 105, {4, 4, 3, 3, 2, 2, 2, 1, 1, 0, 0, 0, 0}}, kForwardGoalSteps},
        {{PositionGroup::FullForward, 15, {2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}}, kForwardGoalSteps},
        {{PositionGroup::FullForward, 10, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}}, kForwardGoalSteps},
    };
    for (const auto& [ladder, steps] : cases) {
        for (int step = 0; step < 13; ++step) {
            for (int roll : {steps[step].first, steps[step].second}) {
                EXPECT_EQ(play(ladder.group, ladder.rating, {50, roll, 5}).goals, ladder.figures[step])
                    << describe(ladder.group, ladder.rating) << ", goal roll " << roll;
            }
        }
    }
}

// For rolls 1 to 10 the behinds are goals x roll / 5, rounded. With 9 goals a roll of 3 gives 5.4,
// written 5, and a roll of 10 gives 18. From 11 on the factor is 0.2, so 9 goals give 1.8, written
// 2, the same as on a roll of 1.
TEST(PositionEngine, BehindsAreTheGoalsScaledByTheBehindRollWhichFallsBackToAFifthAboveTen) {
    struct BehindCase {
        PositionGroup group;
        double rating;
        int goals;
        std::array<int, 15> behinds;
    };
    const std::vector<BehindCase> cases{
        {PositionGroup::FullBack, 105, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PositionGroup::FullBack, 195, 1, {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 0, 0, 0, 0, 0}},
        {PositionGroup::BackFlank, 195, 3, {1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 1, 1, 1, 1, 1}},
        {PositionGroup::Midfield, 195, 4, {1, 2, 2, 3, 4, 5, 6, 6, 7, 8, 1, 1, 1, 1, 1}},
        {PositionGroup::ForwardFlank, 195, 7, {1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 1, 1, 1, 1, 1}},
        {PositionGroup::FullForward, 195, 9, {2, 4, 5, 7, 9, 11, 13, 14, 16, 18, 2, 2, 2, 2, 2}},
    };
    for (const BehindCase& behind : cases) {
        for (int roll = 1; roll <= 15; ++roll) {
            const PlayerMatchLine line = play(behind.group, behind.rating, {50, 50, roll});
            // The expected behinds hold only for this goal count, so a wrong base ends the test
            // here instead of reporting a run of misleading behind failures.
            ASSERT_EQ(line.goals, behind.goals) << describe(behind.group, behind.rating);
            EXPECT_EQ(line.behinds, behind.behinds[roll - 1]) << describe(behind.group, behind.rating)
                                                              << ", behind roll " << roll;
        }
    }
}

// These cases join the separate rules. For the full forward at 155, the bases are 24 and 7: 24 x
// 0.8 = 19.2 writes 19, 7 x 0.6 = 4.2 writes 4, and 4 x 7 / 5 = 5.6 behinds write 6.
TEST(PositionEngine, WritesTheWholeLineForTheGamesWorkedExamples) {
    struct Example {
        PositionGroup group;
        double rating;
        Rolls rolls;
        PlayerMatchLine line;
    };
    const std::vector<Example> examples{
        {PositionGroup::FullForward, 195, {40, 50, 5}, {29, 9, 9}},   // 28.5 disposals round up
        {PositionGroup::ForwardFlank, 25, {8, 50, 5}, {3, 2, 2}},     // 2.5 disposals round up
        {PositionGroup::ForwardFlank, 145, {50, 5, 3}, {26, 1, 1}},   // behinds from the rounded goal, not 0.5
        {PositionGroup::Midfield, 165, {45, 50, 5}, {24, 3, 3}},
        {PositionGroup::BackFlank, 175, {50, 49, 5}, {31, 4, 4}},
        {PositionGroup::Midfield, 195, {50, 50, 11}, {40, 4, 1}},
        {PositionGroup::ForwardFlank, 115, {50, 50, 11}, {21, 4, 1}},
        {PositionGroup::FullForward, 95, {50, 50, 11}, {14, 4, 1}},
        {PositionGroup::FullForward, 155, {30, 30, 7}, {19, 4, 6}},
        {PositionGroup::ForwardFlank, 155, {30, 30, 7}, {22, 3, 4}},
        {PositionGroup::ForwardFlank, 95, {30, 30, 5}, {14, 2, 2}},
        {PositionGroup::FullForward, 95, {30, 30, 5}, {11, 2, 2}},
        {PositionGroup::ForwardFlank, 10, {7, 22, 5}, {0, 0, 0}},
        {PositionGroup::ForwardFlank, 10, {8, 23, 5}, {1, 1, 1}},
        {PositionGroup::FullBack, 110, {50, 50, 10}, {19, 0, 0}},
    };
    for (const Example& example : examples) {
        EXPECT_EQ(play(example.group, example.rating, example.rolls), example.line)
            << describe(example.group, example.rating);
    }
}

// Ratings of 0 or less and above 200 lie in no band, so the ladders have no base to scale. Behinds
// are still worked out, from the 5 goals handed in: 5 x 10 / 5 = 10 and 5 x 1 / 5 = 1. The entry's
// 99 must not survive, and play still expects all five draws to be made.
TEST(PositionEngine, RatingInNoBandKeepsTheEntryDisposalsAndGoalsAndDrawsBehindsFromThoseGoals) {
    const PlayerMatchLine entry{12, 5, 99};
    for (PositionGroup group : kGroups) {
        for (double rating : {0.0, -3.0, 200.5, 201.0}) {
            EXPECT_EQ(play(group, rating, {50, 50, 10}, entry), (PlayerMatchLine{12, 5, 10}))
                << describe(group, rating);
            EXPECT_EQ(play(group, rating, {50, 50, 1}, entry), (PlayerMatchLine{12, 5, 1}))
                << describe(group, rating);
        }
    }
}

TEST(PositionEngine, EachHalfTakesOnlyTheRollsItDrewItself) {
    forms::Random random;
    random.seed(1);
    // Both runs share one generator, so the second is scripted correctly only because the first
    // uses up its five rolls. One left over would shift every roll of the run at 80.
    auto runWith = [&random](double rating) {
        for (int roll : {50, 50, 1, 1, 5}) {
            random.queueDraw(roll);
        }
        return positionEngine(PositionGroup::FullForward, rating, {}, random);
    };
    // The upper half's rolls are 50 and 50, the lower half's 1 and 1.
    EXPECT_EQ(runWith(150), (PlayerMatchLine{23, 7, 7}));
    EXPECT_EQ(runWith(80), (PlayerMatchLine{4, 0, 0}));  // 11 x 0.4 and 3 x 0.1
}

TEST(PositionEngine, DrawsFourRollsOfFiftyThenOneOfFifteen) {
    forms::Random random;
    random.seed(1);
    // Raw fractions pin the size of each draw: 0.5 is roll 26 of 50, 0.65 roll 10 of 15.
    for (double fraction : {0.99, 0.5, 0.0, 0.0, 0.65, 0.25}) {
        random.queueFraction(fraction);
    }
    EXPECT_EQ(positionEngine(PositionGroup::FullForward, 195, {}, random), (PlayerMatchLine{30, 5, 10}));
    EXPECT_EQ(random.fraction(), 0.25) << "the sixth fraction is left for the next draw";
}

TEST(PositionEngine, EveryRatingFromOneToTwoHundredRewritesTheWholeLine) {
    forms::Random random;
    random.seed(20240601);
    // No figure can properly come out negative, so a -1 left in the result shows a field the
    // engine did not write.
    const PlayerMatchLine unwritten{-1, -1, -1};
    for (PositionGroup group : kGroups) {
        for (int rating = 1; rating <= 200; ++rating) {
            for (int run = 0; run < 5; ++run) {
                const PlayerMatchLine line = positionEngine(group, rating, unwritten, random);
                ASSERT_GE(line.disposals, 0) << describe(group, rating);
                ASSERT_GE(line.goals, 0) << describe(group, rating);
                ASSERT_GE(line.behinds, 0) << describe(group, rating);
                // The largest behind factor is 10/5, so behinds can reach twice the goals but not
                // pass them. Zero goals therefore force zero behinds.
                ASSERT_LE(line.behinds, 2 * line.goals) << describe(group, rating);
            }
        }
    }
}

}  // namespace
}  // namespace match

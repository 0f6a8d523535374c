// The condition scaling: health, gear and age bands, and the rounding after every step.
#include "match/conditionScaling.h"

#include <gtest/gtest.h>

#include <vector>

namespace match {
namespace {

struct Case {
    int disposals;
    int goals;
    Condition condition;
    ScaledFigures expected;
};

TEST(ConditionScaling, CutsByTheBandThatHoldsAndLeavesTheRest) {
    const std::vector<Case> cases{
        // Health: 100 costs nothing, 99 already a tenth, the last band a hundredth; outside 0..99 nothing.
        {20, 4, {100, 100, 20}, {20, 4}},
        {20, 4, {99, 100, 20}, {18, 4}},
        {20, 6, {90, 100, 20}, {18, 5}},
        {20, 4, {89, 100, 20}, {16, 3}},
        {20, 4, {10, 100, 20}, {2, 0}},
        {20, 4, {9, 100, 20}, {0, 0}},
        {20, 4, {0, 100, 20}, {0, 0}},
        {20, 4, {-1, 100, 20}, {20, 4}},
        {20, 4, {101, 100, 20}, {20, 4}},
        // 0.5 rounds up: 50 disposals at a hundredth still show one.
        {49, 49, {5, 100, 20}, {0, 0}},
        {50, 1, {5, 100, 20}, {1, 0}},
        // 45 x 0.7 is held a hair below 31.5 and still shows 32.
        {45, 1, {75, 100, 20}, {32, 1}},
        // Goals of 5 or fewer do not shrink at 90 to 99 (4.5 shows 5).
        {10, 5, {95, 100, 20}, {9, 5}},
        // Gear below 50 halves; a lone goal halved stays one.
        {21, 1, {100, 50, 20}, {21, 1}},
        {21, 1, {100, 49, 20}, {11, 1}},
        {21, 3, {100, 0, 20}, {11, 2}},
        // Age 36 to 39, 40 to 44, 45 and over.
        {20, 4, {100, 100, 35}, {20, 4}},
        {20, 4, {100, 100, 36}, {16, 3}},
        {20, 4, {100, 100, 39}, {16, 3}},
        {20, 4, {100, 100, 40}, {10, 2}},
        {20, 4, {100, 100, 44}, {10, 2}},
        {20, 4, {100, 100, 45}, {4, 1}},
        {20, 4, {100, 100, 60}, {4, 1}},
        {0, 0, {5, 10, 60}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaleForCondition(c.disposals, c.goals, c.condition), c.expected)
            << c.disposals << "/" << c.goals << " at health " << c.condition.healthOverall << ", gear "
            << c.condition.gearOverall << ", age " << c.condition.age;
    }
}

TEST(ConditionScaling, RoundsAfterEachStepNotOnceOnTheProduct) {
    // 16.8 shows 17, halved 8.5 shows 9, then 7.2 shows 7.
    EXPECT_EQ(scaleForCondition(21, 0, {85, 40, 37}), (ScaledFigures{7, 0}));
    // 22.5 shows 23 and 4.5 shows 5; halved 12 and 3; then 9.6 shows 10 and 2.4 shows 2. One product
    // of 0.36 would have given 9 disposals.
    EXPECT_EQ(scaleForCondition(25, 5, {95, 40, 37}), (ScaledFigures{10, 2}));
}

}  // namespace
}  // namespace match

// The random source: 1..N draws, replay under a seed, and scripted draws and fractions.
#include "forms/random.h"

#include "forms/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using forms::Random;

TEST(Random, DrawsStayWithinTheirRange) {
    Random random;
    random.seed(7);
    for (int i = 0; i < 10000; ++i) {
        // Both ends are checked because the two draws differ by one: draw(6) answers 1 to 6,
        // drawZero(6) answers 0 to 5.
        int one = random.draw(6);
        int zero = random.drawZero(6);
        ASSERT_GE(one, 1);
        ASSERT_LE(one, 6);
        ASSERT_GE(zero, 0);
        ASSERT_LE(zero, 5);
        double u = random.fraction();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(Random, ASeedReplaysExactlyAndReseedingDoesNothingUnderIt) {
    auto run = [] {
        Random random;
        random.seed(42);
        std::vector<int> draws;
        for (int i = 0; i < 50; ++i) {
            // Called before every draw, so a reseed that reached the clock under a seed would make
            // the two runs differ.
            random.reseed();
            draws.push_back(random.draw(50));
        }
        return draws;
    };
    EXPECT_EQ(run(), run());
}

TEST(Random, ReseedsFromTheClockNeverRestartTheSequence) {
    Random random;
    std::vector<int> draws;
    for (int i = 0; i < 40; ++i) {
        random.reseed();
        draws.push_back(random.draw(1000000));
    }
    // Forty reseeds in the same instant would repeat one draw if the clock alone seeded them.
    std::sort(draws.begin(), draws.end());
    // unique drops only neighbouring repeats, hence the sort. At least 36 of the 40 draws must be
    // distinct, which leaves room for a chance repeat among a million values.
    EXPECT_GT(std::unique(draws.begin(), draws.end()) - draws.begin(), 35);
}

TEST(Random, AScriptedBucketAnswersTheNextDrawOfAnySize) {
    Random random;
    random.seed(1);
    random.queueDraw(40);
    random.queueDraw(1);
    random.queueDraw(6);
    random.queueDraw(3);
    EXPECT_EQ(random.draw(50), 40);
    EXPECT_EQ(random.draw(15), 1);
    EXPECT_EQ(random.draw(6), 6);
    // Queued buckets count from 1 even for drawZero, so the queued 3 comes back as 2.
    EXPECT_EQ(random.drawZero(3), 2);
    EXPECT_FALSE(random.hasQueued());
}

TEST(Random, ScriptedFractionsFeedDrawsAndFractions) {
    Random random;
    random.queueFraction(0.999);
    random.queueFraction(0.25);
    // The fraction is scaled to a bucket: 0.999 of 10 is 9.99, which falls in the tenth and last
    // one.
    EXPECT_EQ(random.draw(10), 10);
    EXPECT_DOUBLE_EQ(random.fraction(), 0.25);
}

TEST(Random, ABucketOutsideTheDrawIsAScriptError) {
    Random random;
    random.queueDraw(7);
    EXPECT_THROW(random.draw(6), forms::ScriptError);
    random.queueDraw(2);
    // A bucket has no size to turn it into a fraction, so it is refused, not skipped.
    EXPECT_THROW(random.fraction(), forms::ScriptError);
}

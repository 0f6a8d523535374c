// The purchase dialogs' arithmetic: rates by league, units available, the balance after, its colour and OK's test.
#include "career/purchase.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using career::balanceColour;
using career::kInCreditColour;
using career::kOverdrawnColour;

// Checks the purchase sums as plain functions, with no dialog open. They follow a purchase in
// order: the league's row gives the rates, the level gives the units on offer, units times rates
// come off the bank balance, and the result decides the colour and whether OK buys. The last test
// covers the mean that an overall bar shows. Levels and balances may be negative or fractional,
// and the cases sit close to the bounds where an answer changes.
TEST(Purchase, RatesComeFromTheExactLeagueRowOrNotAtAll) {
    auto state = career::leagueRates(career::kTrainingRates, "State");
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(std::vector<int>(state->begin(), state->end()), (std::vector<int>{2550, 2550, 1750, 1750, 1750}));
    auto afl = career::leagueRates(career::kStoreRates, "AFL");
    ASSERT_TRUE(afl.has_value());
    EXPECT_EQ(std::vector<int>(afl->begin(), afl->end()), (std::vector<int>{700, 550, 450, 950}));
    auto firsts = career::leagueRates(career::kHealthRates, "Local Firsts");
    ASSERT_TRUE(firsts.has_value());
    EXPECT_EQ(std::vector<int>(firsts->begin(), firsts->end()), (std::vector<int>{250, 400, 200}));
    // A league text that differs by case or a trailing blank gets no value rather than some
    // default row, so a caller has to handle the empty result.
    for (const char* other : {"afl", "State ", "Local reserves", ""}) {
        EXPECT_FALSE(career::leagueRates(career::kHealthRates, other).has_value()) << other;
    }
}

TEST(Purchase, UnitsAvailableStayWithinTheSpinnersReach) {
    struct Case {
        double level;
        double full;
        double units;
    };
    // The units are full less level, held between 0 and 200: -7 of 200 would give 207 and -150 of
    // 100 would give 250, and both stop at 200.
    const std::array cases =
        {
            Case{50, 200, 150},   Case{200, 200, 0},
            Case{0, 200, 200},    Case{-7, 200, 200},  // a skill declined below 0
            Case{40, 100, 60},    Case{100, 100, 0},
            Case{130, 100, 0},                           // a bar the sponsor perk pushed past full: no refund
            Case{-100, 100, 200}, Case{-150, 100, 200},  // a bar worn far below 0
        };
    for (const Case& c : cases) {
        EXPECT_EQ(career::unitsAvailable(c.level, c.full), c.units) << c.level << " of " << c.full;
    }
}

TEST(Purchase, TheBalanceAfterKeepsTheBanksFraction) {
    const std::array<double, 5> chosen = {4, 0, 0, 0, 3};
    const std::array<double, 5> rates = {1500, 1500, 1000, 1000, 1000};
    // 4 at 1500 and 3 at 1000 come to 9000, which leaves 6000 of 15000.
    EXPECT_EQ(career::balanceAfter(15000, chosen, rates), 6000);
    EXPECT_EQ(career::balanceAfter(1749.5, std::array<double, 1>{1}, std::array<double, 1>{1750}), -0.5);
    EXPECT_EQ(career::balanceAfter(247.5, std::array<double, 3>{0, 0, 0}, std::array<double, 3>{200, 350, 150}), 247.5);
    // A chosen count below 0, as a spinner's step below 0 writes it for a moment, adds back.
    EXPECT_EQ(career::balanceAfter(100, std::array<double, 1>{-1}, std::array<double, 1>{150}), 250);
}

TEST(Purchase, TheBalanceColourFollowsTheSignAndZeroKeepsWhatItHad) {
    EXPECT_EQ(balanceColour(-0.5, kInCreditColour), kOverdrawnColour);
    EXPECT_EQ(balanceColour(0.5, kOverdrawnColour), kInCreditColour);
    // At exactly 0 the second argument decides, so the caller has to pass the colour the label has
    // now, not a fixed one.
    EXPECT_EQ(balanceColour(0, kOverdrawnColour), kOverdrawnColour);
    EXPECT_EQ(balanceColour(0, kInCreditColour), kInCreditColour);
    EXPECT_EQ(kOverdrawnColour.text(), "255,0,0");
    EXPECT_EQ(kInCreditColour.text(), "128,128,255");
}

TEST(Purchase, OkBuysWhileTheBalanceAfterIsAboveMinusOne) {
    EXPECT_TRUE(career::purchaseAffordable(0));
    EXPECT_TRUE(career::purchaseAffordable(-0.5));
    // The bound is strict: a shortfall of less than one dollar still buys, and -1 itself is
    // refused.
    EXPECT_TRUE(career::purchaseAffordable(-0.999));
    EXPECT_FALSE(career::purchaseAffordable(-1));
    EXPECT_FALSE(career::purchaseAffordable(-17250));
}

// The mean has to keep its fraction until it is rounded: 370 / 4 in whole numbers is already 92,
// and the half that makes it 93 is lost. Adding a half and rounding down would fail on the
// negative case, turning -5.5 into -5 instead of -6.
TEST(Purchase, AnOverallBarRoundsItsMeanHalfAwayFromZero) {
    EXPECT_EQ(career::barAverage(std::array{100, 100, 100, 70}), 93);    // 92.5
    EXPECT_EQ(career::barAverage(std::array{100, 100, 100, 69}), 92);    // 92.25
    EXPECT_EQ(career::barAverage(std::array{60, 100, 100, 75}), 84);     // 83.75
    EXPECT_EQ(career::barAverage(std::array{100, 100, 71}), 90);         // 90.33
    EXPECT_EQ(career::barAverage(std::array{100, 100, 72}), 91);         // 90.67
    EXPECT_EQ(career::barAverage(std::array{-10, -11, 0, 0}), -5);       // -5.25: unclamped wear
    EXPECT_EQ(career::barAverage(std::array{-10, -12, 0, 0}), -6);       // -5.5 away from zero
    EXPECT_EQ(career::barAverage(std::array{130, 100, 100, 100}), 108);  // 107.5
}

}  // namespace

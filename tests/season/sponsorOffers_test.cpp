// The offer engine's rules over plain values: binary64 floors, bands, offer rows.
#include "season/sponsorOffers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using season::SponsorBand;
using season::SponsorSlot;

struct ScaleCase {
    double offer;
    double factor;
    double expected;
    const char* why;
};

// The product is rounded to the nearest binary64 value first and only then cut to its whole part.
// Doubles near 100 lie about 1.4e-14 apart: 100 x 0.95 misses 95 by 4e-15 and rounds up to it,
// while 100 x 1.15 misses 115 by 9e-15 and stays below, giving 114. A wider type, or rounding to
// the nearest whole, would break rows here.
TEST(SponsorOffers, ScalingRoundsTheProductToBinary64BeforeTakingItsWholePart) {
    // Some rows start from another row's result, because the cut is made at every step: 100, 110,
    // 93, 97, 82. One cut at the end of that chain would give 83.
    const std::vector<ScaleCase> cases = {
        {100, 1.1, 110, "band A: 1.1 lies just above its decimal"},
        {110, 0.85, 93, "then price factor code 1"},
        {200, 1.1, 220, "band A"},
        {220, 1.15, 252, "code 7: 1.15 lies below its decimal, so a whole 253 comes out one lower"},
        {12000, 0.9, 10800, "band D"},
        {10800, 1.15, 12419, "code 7 again one lower"},
        {100, 0.95, 95, "band C: a product kept wider would give 94"},
        {20, 0.95, 19, "band C: a product kept wider would give 18"},
        {20, 0.85, 17, "code 1"},
        {100, 1.15, 114, "code 7"},
        {760, 1.15, 873, "code 7"},
        {20, 1.15, 23, "code 7 where the product stays whole"},
        {25, 1.1, 27, "band A cut down"},
        {175, 1.1, 192, "band A cut down"},
        {25, 1.05, 26, "band B cut down"},
        {25, 0.9, 22, "band D cut down"},
        {93, 1.05, 97, "a second band B after band A and code 1"},
        {97, 0.85, 82, "and code 1 again: 100, 110, 93, 97, 82"},
        {6600, 1.0, 6600, "code 4 leaves every offer as it is"},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(season::scaledOffer(c.offer, c.factor), c.expected) << c.offer << " x " << c.factor << ": " << c.why;
    }
    // The factors are compared exactly, since their last bit decides a payment: the next double
    // above 1.15 would turn 220 into 253 instead of 252.
    EXPECT_EQ(season::offerPriceFactor(1), 0.85);
    EXPECT_EQ(season::offerPriceFactor(4), 1.0);
    EXPECT_EQ(season::offerPriceFactor(7), 1.15);
}

struct BandCase {
    double average;
    double goals;
    bool bandA;
    // What averageBand gives from the average alone. It is independent of bandA, so a row can hold
    // both, and it is empty for the averages of 7.6, where only band A applies.
    std::optional<SponsorBand> lower;
};

// Each limit belongs to the band below it: 7.5 is still B, 5.0 is C and 2.5 is D. Goals work the
// same way, with 4.0 not enough for band A and 4.1 enough.
TEST(SponsorOffers, BandsSplitTheAverageAndBandATakesGoalsToo) {
    const std::vector<BandCase> cases = {
        {7.5, 4.0, false, SponsorBand::B},  // the top of band B, goals not above 4
        {7.6, 0.0, true, std::nullopt},     // band A alone, whatever the goals
        {7.6, 9.0, true, std::nullopt},
        {5.0, 4.1, true, SponsorBand::C},   // band A by goals, then the average's own band
        {5.1, 0.0, false, SponsorBand::B},
        {2.6, 0.0, false, SponsorBand::C},
        {2.5, 0.0, false, SponsorBand::D},
        {0.0, 0.0, false, SponsorBand::D},  // every season starts here
        {7.5, 4.1, true, SponsorBand::B},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.average) + " / " + std::to_string(c.goals));
        EXPECT_EQ(season::bandAHolds(c.average, c.goals), c.bandA);
        EXPECT_EQ(season::averageBand(c.average), c.lower);
    }
}

TEST(SponsorOffers, TheWindowIsTheCloseOfRoundsTwelveAndTwentyFourExactly) {
    // 12.5 guards against cutting the count to a whole number before comparing, which would open
    // the window.
    for (const double rounds : {0.0, 11.0, 12.5, 13.0, 23.0, 25.0, 26.0}) {
        EXPECT_FALSE(season::isSponsorshipWindow(rounds)) << rounds;
    }
    EXPECT_TRUE(season::isSponsorshipWindow(12));
    EXPECT_TRUE(season::isSponsorshipWindow(24));
}

TEST(SponsorOffers, TheAflBandARowOffersEveryBrandWithCocaColaAsDefault) {
    const auto row = season::sponsorOfferRow(SponsorBand::A, app::League::AFL);
    EXPECT_EQ(row.offered, 16u);
    EXPECT_EQ(season::kSponsorBrands[row.defaultBrand].defaultText, "Coca Cola");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // template and the braces.
    EXPECT_EQ(row.defaultOffers, (std::array<std::string, 5>{"13200", "3300", "1650", "6600", "880"}));
}

// The amounts are compared as text, so fractions must survive uncut and without padding: 367.5,
// neither 367 nor 367.50.
TEST(SponsorOffers, DefaultPaymentsAreExactDecimalsWithTheirFractions) {
    struct Case {
        SponsorBand band;
        app::League league;
        const char* defaultText;
        std::array<std::string, 5> offers;  // Major, Jumper, Shorts, Boots, Socks
    };
    const std::vector<Case> cases = {
        {SponsorBand::B, app::League::AFL, "Nike", {"11760", "2730", "1365", "5775", "735"}},
        {SponsorBand::B, app::League::State, "Puma", {"6300", "1470", "735", "2940", "367.5"}},
        {SponsorBand::A, app::League::LocalFirsts, "Bendigo Bank", {"3960", "990", "495", "1320", "247.5"}},
        {SponsorBand::C, app::League::LocalFirsts, "WorkSafe", {"3040", "665", "332.5", "760", "166.25"}},
        {SponsorBand::D, app::League::LocalFirsts, "APA", {"2700", "540", "270", "540", "135"}},
        {SponsorBand::B, app::League::LocalReserves, "Not Just Tennis", {"735", "157.5", "78.75", "315", "42"}},
        {SponsorBand::D, app::League::LocalReserves, "Bob's Bakery", {"450", "45", "22.5", "90", "18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultText);
        const auto row = season::sponsorOfferRow(c.band, c.league);
        EXPECT_EQ(season::kSponsorBrands[row.defaultBrand].defaultText, c.defaultText);
        EXPECT_EQ(row.defaultOffers, c.offers);
    }
}

TEST(SponsorOffers, EveryBrandIsTheDefaultOfExactlyOneRowAndTheDearestItOffers) {
    std::set<std::size_t> offeredCounts;
    std::set<std::size_t> defaults;
    for (const auto& league : app::kLeagues) {
        for (const auto& band : season::kSponsorBands) {
            const auto row = season::sponsorOfferRow(band.band, league.league);
            offeredCounts.insert(row.offered);
            defaults.insert(row.defaultBrand);
            // The default is the last brand of the row's share of the ranking, so a row must offer
            // at least one. With 16 offered it is kOfferRank[15].
            EXPECT_EQ(row.defaultBrand, season::kOfferRank[row.offered - 1]);
        }
    }
    // Sixteen distinct counts running from 1 to 16 leave no gap, so every size of offer occurs.
    EXPECT_EQ(offeredCounts.size(), 16u);
    EXPECT_EQ(*offeredCounts.begin(), 1u);
    EXPECT_EQ(*offeredCounts.rbegin(), 16u);
    EXPECT_EQ(defaults.size(), 16u);
}

TEST(SponsorOffers, HundredthsAreWrittenWithoutTrailingZerosOrPoint) {
    EXPECT_EQ(season::hundredthsText(660000), "6600");
    EXPECT_EQ(season::hundredthsText(24750), "247.5");
    EXPECT_EQ(season::hundredthsText(16625), "166.25");
    // The remainder 5 needs its leading zero, or 22.05 would read as 22.5.
    EXPECT_EQ(season::hundredthsText(2205), "22.05");
    EXPECT_EQ(season::hundredthsText(0), "0");
}

}  // namespace

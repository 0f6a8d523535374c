// The sponsor perks over plain values: which brands give a gain, in which place, and how large.
#include "season/sponsorPerk.h"

#include "season/sponsorPerk_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// Places in the perk rule's order: Major, Jumper, Shorts, Boots, Socks.
using Sponsors = std::array<std::string_view, season::kSponsorSlots>;

TEST(SponsorPerk, FiveBobsBakeriesTopUpStaminaByTheRoll) {
    const Sponsors bakery = {"Bob's Bakery", "Bob's Bakery", "Bob's Bakery", "Bob's Bakery", "Bob's Bakery"};
    EXPECT_EQ(season::sponsorPerks(bakery, 1), season::PerkGains{.stamina = 10});
    EXPECT_EQ(season::sponsorPerks(bakery, 6), season::PerkGains{.stamina = 5});
    EXPECT_EQ(season::sponsorPerks(bakery, 3), season::PerkGains{});
}

TEST(SponsorPerk, SportsGoodsBrandsRaiseTheGearOfTheirPlace) {
    EXPECT_EQ(season::sponsorPerks({"Nike", "", "", "", ""}, 1), season::PerkGains{.jumper = 3});
    EXPECT_EQ(season::sponsorPerks({"", "", "", "", "Nike"}, 1), season::PerkGains{.other = 3});
    EXPECT_EQ(season::sponsorPerks({"", "", "Not Just Tennis", "SportsWear", ""}, 1),
              (season::PerkGains{.boots = 2, .shorts = 2}));
    // Gains on one bar add up: tier 3 and tier 4 both give 2 at roll 7.
    EXPECT_EQ(season::sponsorPerks({"Nike", "Puma", "", "", ""}, 7), season::PerkGains{.jumper = 4});
}

TEST(SponsorPerk, TheFifthBrandCountsUnderBothItsTexts) {
    for (const char* text : {"APA", "Australia Physio Association"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(season::sponsorPerks({"", "", "", text, ""}, 5), season::PerkGains{});
        EXPECT_EQ(season::sponsorPerks({"", "", "", text, ""}, 4), season::PerkGains{.fitness = 2});
    }
}

TEST(SponsorPerk, FourBrandsNeverGiveAPerk) {
    for (int roll = 1; roll <= 10; ++roll) {
        const Sponsors none = {"Coca-Cola", "Coca Cola", "Commonwealth Bank", "Bendigo Bank", "Lightning Auto Repairs"};
        EXPECT_EQ(season::sponsorPerks(none, roll), season::PerkGains{}) << roll;
    }
}

TEST(SponsorPerk, EachTierGivesItsLargerGainFirstAndNothingBetweenItsBands) {
    // Tier 4: 3 for rolls 1 to 5, nothing at 6, 2 from 7; tier 2: nothing only at 5.
    EXPECT_EQ(season::perkGain(4, 5), 3);
    EXPECT_EQ(season::perkGain(4, 6), 0);
    EXPECT_EQ(season::perkGain(4, 7), 2);
    EXPECT_EQ(season::perkGain(2, 5), 0);
    EXPECT_EQ(season::perkGain(2, 10), 1);
    EXPECT_EQ(season::perkGain(3, 8), 2);
    EXPECT_EQ(season::perkGain(1, 9), 0);
}

}  // namespace

// The leagues: one row a league, found only by its exact text.
#include "app/league.h"

#include <gtest/gtest.h>

#include <set>

// The lookup runs both ways: text to league, then league back to row. Two rows sharing a text or a
// league would fail here, since only one of them could be found.
TEST(League, EveryLeagueIsFoundByItsOwnTextAndItsRowNamesIt) {
    for (const app::LeagueInfo& row : app::kLeagues) {
        EXPECT_EQ(app::leagueFromText(row.text), row.league) << row.text;
        // Addresses are compared, so leagueInfo must return a reference into kLeagues; an equal
        // copy would fail.
        EXPECT_EQ(&app::leagueInfo(row.league), &row);
        EXPECT_TRUE(row.awardScreen.starts_with("frm") && row.awardScreen.ends_with("Awards")) << row.text;
        EXPECT_TRUE(row.ladderTitle.ends_with(" Ladder")) << row.text;
        EXPECT_TRUE(row.offersTitle.ends_with(" CLUB OFFERS")) << row.text;
    }
    EXPECT_EQ(app::leagueInfo(app::League::LocalFirsts).recordsPrefix, "Regional");
    EXPECT_EQ(app::leagueInfo(app::League::LocalFirsts).awardScreen, "frmRegionalAwards");
}

TEST(League, OnlyTheExactTextIsALeague) {
    // Near misses in case, blanks, the enumerator's spelling and a bare prefix: the lookup may
    // neither trim, fold case nor match in part.
    for (std::string_view text : {"", "afl", "AFL ", " State", "Local reserves", "LocalFirsts", "Local"}) {
        EXPECT_FALSE(app::leagueFromText(text).has_value()) << '"' << text << '"';
    }
}

TEST(League, EachOfferScaleRisesFromCodeOneToFiveAndCodeSixIsTheLowest) {
    // Each league's amounts are whole dollars; every league pays at least the one below it, code by code.
    auto amount = [](std::string_view text) { return std::stoi(std::string(text)); };
    for (std::size_t row = 0; row < app::kLeagues.size(); ++row) {
        const app::OfferScale& scale = app::kLeagues[row].offerScale;
        // Code n stands at scale[n - 1], so this compares codes 1 to 5 pairwise; code 6, at
        // scale[5], breaks the rise and is checked apart.
        for (std::size_t code = 1; code < 5; ++code) {
            EXPECT_LT(amount(scale[code - 1]), amount(scale[code])) << app::kLeagues[row].text;
        }
        EXPECT_LT(amount(scale[5]), amount(scale[0])) << app::kLeagues[row].text;
        // Rows must stand from lowest-paying to highest; equal amounts in neighbouring rows fail
        // too.
        if (row > 0) {
            for (std::size_t code = 0; code < scale.size(); ++code) {
                EXPECT_GT(amount(scale[code]), amount(app::kLeagues[row - 1].offerScale[code]));
            }
        }
    }
}

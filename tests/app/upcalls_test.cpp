// The upward calls: filled in by the screens table, and Load Career safe while it has no load.
#include "app/upcalls.h"

#include "app/sharedFields.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "screens/screens.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

namespace {

using testgame::Game;

}  // namespace

TEST(Upcalls, TheScreensTableFillsInEveryCall) {
    app::upcalls() = {};
    Game game;
    // The binding names exactly as many members as the table has, so a call added to the table and not
    // here stops this test from compiling.
    const auto& [weekClose, copyPlayersMatchResult, loadCareer, openSponsorship, resumeContractReview,
                 loadedCareerGoesOn, startSeasonFixture, fixtureRefusal, forgetCareerFile,
                 resumeSponsorshipWindow, notedTemporary] =
        app::upcalls();
    EXPECT_NE(weekClose, nullptr);
    EXPECT_NE(copyPlayersMatchResult, nullptr);
    EXPECT_NE(loadCareer, nullptr);
    EXPECT_NE(openSponsorship, nullptr);
    EXPECT_NE(resumeContractReview, nullptr);
    EXPECT_NE(loadedCareerGoesOn, nullptr);
    EXPECT_NE(startSeasonFixture, nullptr);
    EXPECT_NE(fixtureRefusal, nullptr);
    EXPECT_NE(forgetCareerFile, nullptr);
    EXPECT_NE(resumeSponsorshipWindow, nullptr);
    EXPECT_NE(notedTemporary, nullptr);
}

TEST(Upcalls, LoadCareerWithNoLoadLeavesTheStartScreenAsItIs) {
    Game game;
    app::upcalls().loadCareer = nullptr;
    game.registry.show("frmStart");
    EXPECT_EQ(forms::input::click(game.registry, "frmStart", "cmdLoad"), "");
    EXPECT_TRUE(game.registry.find("frmStart")->shown());
    EXPECT_EQ(game.registry.liveForms().size(), 1u);
}

TEST(Upcalls, LoadCareerRunsTheRoutineFilledIn) {
    Game game;
    static int loads = 0;
    loads = 0;
    app::upcalls().loadCareer = [] { ++loads; };
    game.registry.show("frmStart");
    EXPECT_EQ(forms::input::click(game.registry, "frmStart", "cmdLoad"), "");
    EXPECT_EQ(loads, 1);
    app::fillUpcalls();
}


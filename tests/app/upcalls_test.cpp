// The upward calls: filled in by the screens table, and Load Career safe while it has no load.
#include "screens/screens.h"
#include "app/sharedFields.h"
#include "app/upcalls.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

namespace {

using testgame::Game;

}  // namespace

TEST(Upcalls, TheScreensTableFillsInEveryCallThatHasARoutine) {
    app::upcalls() = {};
    Game game;
    EXPECT_NE(app::upcalls().weekClose, nullptr);
    EXPECT_NE(app::upcalls().openSponsorship, nullptr);
    EXPECT_NE(app::upcalls().loadCareer, nullptr);
    EXPECT_NE(app::upcalls().resumeContractReview, nullptr);
    EXPECT_NE(app::upcalls().resumeSponsorshipWindow, nullptr);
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

TEST(SharedFields, TheSlotOrderIsReadFromTheSixteenSlotsInOrder) {
    Game game;
    for (int slot = 1; slot <= app::kClubs; ++slot) {
        app::slotField(slot).setCaption("Club " + std::to_string(slot));
    }
    const auto slots = app::slotOrder();
    EXPECT_EQ(slots.front(), "Club 1");
    EXPECT_EQ(slots.back(), "Club 16");
    EXPECT_EQ(&app::slotField(16), game.registry.findField("frmLadderStats.lblSixteenth"));
}

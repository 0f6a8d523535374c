// The fields every screen shares: the slot order read from the sixteen slots.
#include "app/sharedFields.h"

#include "app/shape.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <string>

TEST(SharedFields, TheSlotOrderIsReadFromTheSixteenSlotsInOrder) {
    testgame::Game game;
    for (int slot = 1; slot <= app::kClubs; ++slot) {
        app::slotField(slot).setCaption("Club " + std::to_string(slot));
    }
    const auto slots = app::slotOrder();
    EXPECT_EQ(slots.front(), "Club 1");
    EXPECT_EQ(slots.back(), "Club 16");
    EXPECT_EQ(&app::slotField(16), game.registry.findField("frmLadderStats.lblSixteenth"));
}

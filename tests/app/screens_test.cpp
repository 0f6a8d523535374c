// The table of the game's screens: every screen once, built under its own name, and which ones load.
#include "screens/screens.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <set>

TEST(Screens, ThereAreThirtyTwoEachOnceBuiltUnderItsOwnNameAndEightLoad) {
    testgame::Game game;
    std::set<std::string_view> names;
    int loading = 0;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        auto form = entry.make();
        EXPECT_EQ(form->name(), entry.name);
        loading += form->hasLoadHandler() ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(loading, 8);
}

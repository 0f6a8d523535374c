// The table of the game's screens: every screen once, its caption, and which ones load.
#include "screens/screens.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <set>

TEST(Screens, ThereAreThirtyTwoEachOnceAndEightLoad) {
    std::set<std::string_view> names;
    int loading = 0;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        loading += entry.hasLoadHandler ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(loading, 8);
}

TEST(Screens, EachScreenIsBuiltUnderItsOwnNameAndCaption) {
    testgame::Game game;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        if (entry.make == nullptr) {
            continue;
        }
        auto form = entry.make();
        EXPECT_EQ(form->name(), entry.name);
        EXPECT_EQ(form->hasLoadHandler(), entry.hasLoadHandler) << entry.name;
        if (!entry.hasLoadHandler) {
            EXPECT_EQ(form->caption(), entry.caption) << entry.name;
        }
    }
}

// The newspaper page's close.
#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "careerGame.h"
#include "forms/input.h"

#include <gtest/gtest.h>

using careertest::Game;

TEST(FrmNewspaper, AStoryClosedBeforeTheCareerScreenIsShownLeavesItEnabledAndHidden) {
    Game game;
    game.registry.dispatch([&game] {
        game.registry.create("frmMain");
        game.registry.disable("frmMain");
        game.registry.show("frmNewspaper");
    });
    EXPECT_EQ(forms::input::keyPress(game.registry, "frmNewspaper", 'q'), "");
    EXPECT_FALSE(game.registry.find("frmNewspaper")->shown());
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
    EXPECT_FALSE(game.registry.find("frmMain")->shown());
}

TEST(FrmNewspaper, TheDraftKeepsThePageUpAndTheCareerScreenAsItIs) {
    Game game;
    game.registry.dispatch([&game] {
        game.registry.show("frmMain");
        career::frmMain().lblDraft.setCaption("1");
        game.registry.disable("frmMain");
        game.registry.show("frmNewspaper");
    });
    forms::input::keyPress(game.registry, "frmNewspaper", 'q');
    forms::input::click(game.registry, "frmNewspaper", "Label1");
    EXPECT_TRUE(game.registry.find("frmNewspaper")->shown());
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
}

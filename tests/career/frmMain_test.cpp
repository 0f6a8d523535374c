// The career screen's load copy and its key shortcuts.
#include "career/frmMain.h"

#include "career/frmSetup.h"
#include "careerGame.h"
#include "forms/input.h"

#include <gtest/gtest.h>

using careertest::Game;

// Checks what the career screen takes over from the setup when it loads, and how it answers keys
// and clicks. The copy is made at load, so a test fills the setup first and names the career
// screen afterwards. Player input goes through forms::input, which returns an empty string when
// the input was taken and some text when the screen or control refused it. Direct changes to
// controls run inside registry.dispatch.
TEST(FrmMain, TheLoadCopiesTheSetupAsTextAndLeavesTheRestAtDesign) {
    Game game;
    game.registry.dispatch([] {
        auto& setup = career::frmSetup();
        setup.txtName.setText("Jack Smith");
        setup.txtCity.setText("Ballarat");
        setup.txtState.setText("Victoria");
        setup.lstHeight.setText("185");
        setup.lstWeight.setText("80");
        setup.lstPosition.setText("Wing");
        setup.hsbKicking.setValue(100);
        setup.hsbMarking.setValue(7);
        // The overall is copied, not recomputed.
        setup.lblOverall.setCaption("99");
    });
    const auto& main = career::frmMain();
    EXPECT_TRUE(main.keyPreview());
    EXPECT_EQ(main.lblName.caption(), "Jack Smith");
    EXPECT_EQ(main.lblState.caption(), "Victoria");
    EXPECT_EQ(main.lblHeight.caption(), "185");
    EXPECT_EQ(main.lblWeight.caption(), "80");
    EXPECT_EQ(main.lblPosition.caption(), "Wing");
    EXPECT_EQ(main.lblKicking.caption(), "100");
    // Handballing was never set above, so this 1 is the setup's design value coming through the
    // copy.
    EXPECT_EQ(main.lblHandballing.caption(), "1");
    EXPECT_EQ(main.lblMarking.caption(), "7");
    // With the weights that overallRating_test.cpp pins, kicking 100, marking 7 and ones elsewhere
    // come to 26.7494, shown as 27, so 99 can only be the setup's own caption.
    EXPECT_EQ(main.lblOverall.caption(), "99");
    EXPECT_EQ(main.lblTeam.caption(), "Club Here");
    EXPECT_EQ(main.lblBankBalance.caption(), "15000");
    // PLAY's own light grey, not the button face of the others.
    EXPECT_EQ(main.cmdPlay.backColour(), forms::Colour::rgb(224, 224, 224));
    EXPECT_EQ(main.cmdTraining.backColour(), forms::colours::kButtonFace);
}

// The test never touches the setup itself, yet it must be live afterwards, because the load reads
// its values from there.
TEST(FrmMain, ALoadBeforeAnySetupCopiesTheSetupsDesignValues) {
    Game game;
    game.showCareerScreen();
    EXPECT_TRUE(game.registry.isLive("frmSetup"));
    EXPECT_EQ(career::frmMain().lblName.caption(), "");
    EXPECT_EQ(career::frmMain().lblRunning.caption(), "1");
    EXPECT_EQ(career::frmMain().lblOverall.caption(), "1");
}

TEST(FrmMain, LetterKeysRunTheirCommands) {
    Game game;
    game.showCareerScreen();
    auto& screens = game.registry;

    EXPECT_EQ(forms::input::keyDown(screens, "frmMain", 'A', 0), "");
    EXPECT_TRUE(screens.find("frmAbout")->shown());
    EXPECT_FALSE(screens.find("frmMain")->enabled());
    // A disabled screen takes no keys.
    EXPECT_NE(forms::input::keyDown(screens, "frmMain", 'R', 0), "");
    EXPECT_FALSE(screens.isLive("frmRecords"));
    // About's OK is what enables the career screen again; without it the R below would be refused
    // like the one above.
    forms::input::click(screens, "frmAbout", "cmdOK");
    EXPECT_TRUE(screens.find("frmMain")->enabled());

    forms::input::keyDown(screens, "frmMain", 'R', 0);
    EXPECT_TRUE(screens.find("frmRecords")->shown());
    EXPECT_FALSE(screens.find("frmMain")->enabled());
    forms::input::click(screens, "frmRecords", "cmdOK");

    // The contract screen stands beside an enabled career screen, and a second C leaves it so.
    forms::input::keyDown(screens, "frmMain", 'C', 0);
    forms::input::keyDown(screens, "frmMain", 'C', 0);
    EXPECT_TRUE(screens.find("frmContracts")->shown());
    EXPECT_TRUE(screens.find("frmMain")->enabled());
}

// The key goes to the screen and not through the button, so only the screen's own enabled state
// can stop it.
TEST(FrmMain, AShortcutRunsEvenWhenItsButtonIsDisabled) {
    Game game;
    game.showCareerScreen();
    game.registry.dispatch([] { career::frmMain().cmdContract.setEnabled(false); });
    forms::input::keyDown(game.registry, "frmMain", 'C', 0);
    EXPECT_TRUE(game.registry.find("frmContracts")->shown());
}

TEST(FrmMain, OtherKeysDoNothing) {
    Game game;
    game.showCareerScreen();
    // Letters match by exact key code: the capitals A and C open screens, while 'a' and 'c' are
    // different codes and must open nothing.
    for (int key : {int{'P'}, int{'E'}, int{'X'}, int{'a'}, int{'c'}, int{'1'}, 13}) {
        forms::input::keyDown(game.registry, "frmMain", key, 0);
    }
    EXPECT_FALSE(game.registry.isLive("frmAbout"));
    EXPECT_FALSE(game.registry.isLive("frmRecords"));
    EXPECT_FALSE(game.registry.isLive("frmContracts"));
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
}

TEST(FrmMain, TheLeagueTallyButtonIsNeverShownButItsClickWouldShowTheTally) {
    Game game;
    game.showCareerScreen();
    const auto& button = career::frmMain().cmdLadderStats;
    EXPECT_EQ(button.caption(), "LS");
    EXPECT_FALSE(button.visible());
    // A player cannot press a hidden button.
    EXPECT_NE(forms::input::click(game.registry, "frmMain", "cmdLadderStats"), "");
    EXPECT_FALSE(game.registry.isLive("frmLadderStats"));
    // press() runs the button's handler directly, past the visibility check that made the click
    // above fail, so the handler stays covered although no player can reach it.
    game.registry.dispatch([] { career::frmMain().cmdLadderStats.press(); });
    EXPECT_TRUE(game.registry.find("frmLadderStats")->shown());
}

// The newspaper page's close.
#include "career/frmNewspaper.h"

#include "career/frmMain.h"
#include "careerGame.h"
#include "forms/input.h"

#include <gtest/gtest.h>

using careertest::Game;

// Covers how a story goes up on the newspaper page and what closing the page does to the career
// screen beneath it. career::showStory fills the page, tells a message if there is one and
// normally disables the career screen; a key press then hides the page and enables that screen
// again. A career screen that was created but not yet shown must come back enabled without being
// shown by the close. The draft is the exception, in which the page stays up.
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
        // A draft label reading 1 is what holds the page open; the key and the click below are
        // both tried against it, and neither may hide the page or enable the career screen.
        career::frmMain().lblDraft.setCaption("1");
        game.registry.disable("frmMain");
        game.registry.show("frmNewspaper");
    });
    forms::input::keyPress(game.registry, "frmNewspaper", 'q');
    forms::input::click(game.registry, "frmNewspaper", "Label1");
    EXPECT_TRUE(game.registry.find("frmNewspaper")->shown());
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
}

TEST(FrmNewspaper, AStoryWithAMessageTellsItThenShowsThePageOverTheDisabledCareerScreen) {
    Game game;
    game.registry.dispatch([&game] {
        game.registry.show("frmMain");
        // The story below names no masthead, so the name set here must still stand once the page
        // is up.
        career::frmNewspaper().lblNewspaperName.setCaption("The Herald");
        career::showStory({.message = "Well done!",
                            .headline = "Jack Smith Plays 50th Match",
                            .text = "Gisborne Rover, Jack Smith, played his 50th game."});
    });
    // This has to be an ASSERT, as the lines after it index the first record, which does not exist
    // if no prompt was made.
    ASSERT_EQ(game.prompts.records().size(), 1U);
    EXPECT_EQ(game.prompts.records()[0].kind, forms::ScriptedPrompts::Kind::Message);
    EXPECT_EQ(game.prompts.records()[0].text, "Well done!");
    EXPECT_EQ(game.prompts.records()[0].title, forms::kApplicationTitle);
    EXPECT_TRUE(game.registry.find("frmNewspaper")->shown());
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
    EXPECT_EQ(career::frmNewspaper().lblHeadline.caption(), "Jack Smith Plays 50th Match");
    EXPECT_EQ(career::frmNewspaper().lblText.caption(), "Gisborne Rover, Jack Smith, played his 50th game.");
    EXPECT_EQ(career::frmNewspaper().lblNewspaperName.caption(), "The Herald");
    // Closed with no round open, the page gives the career screen back.
    EXPECT_EQ(forms::input::keyPress(game.registry, "frmNewspaper", 'x'), "");
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
}

TEST(FrmNewspaper, AStoryWithoutAMessageNamesItsMastheadAndMayLeaveTheCareerScreenAsItIs) {
    Game game;
    game.registry.dispatch([&game] {
        game.registry.show("frmMain");
        // With no message given, no prompt may appear, and the second argument keeps the career
        // screen enabled, where the call in the test above left it disabled.
        career::showStory({.headline = "Premiers", .text = "They won.", .masthead = "The Age"},
                          career::UnderThePage::LeaveCareerScreen);
    });
    EXPECT_TRUE(game.prompts.records().empty());
    EXPECT_TRUE(game.registry.find("frmNewspaper")->shown());
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
    EXPECT_EQ(career::frmNewspaper().lblNewspaperName.caption(), "The Age");
    EXPECT_EQ(career::frmNewspaper().lblHeadline.caption(), "Premiers");
    EXPECT_EQ(career::frmNewspaper().lblText.caption(), "They won.");
}
